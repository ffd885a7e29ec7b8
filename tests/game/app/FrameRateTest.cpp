#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "gestures/XTLayer.h"
#include "kit/VynButton.h"
#include "screens/CharSelectionScreen.h"
#include "screens/HomeScreen.h"
#include "support/GameHarness.h"

using layout::refPoint;

namespace {

// The game at the screen's own frame rate: each frame hands the director 1 / rate s, as
// nativeRender does with the real elapsed time on a 30, 60 or 120 Hz screen. The times below are
// real seconds and hold at every rate.
class FrameRateTest : public GameHarness, public ::testing::WithParamInterface<int> {
 protected:
  double frame() const { return 1.0 / GetParam(); }
  void step() {
    clock_.advance(frame());
    engine::Director::shared().tick(static_cast<float>(frame()));
  }
  // Frames until `seconds` of real time have passed since the last play().
  void play(double seconds) {
    for (double t = 0; t + frame() / 2 < seconds; t += frame()) step();
  }
  void tapAt(engine::Vec2 point) {
    touchDown(point);
    step();
    touchUp(point);
  }
};

TEST_P(FrameRateTest, PlayIsLockedForTheFirstThreeSeconds) {
  launch();
  auto* home = layerAs<HomeScreen>();
  ASSERT_NE(home, nullptr);
  // The button falls into place first: it is touched where it is at the time.
  auto button = [home] { return home->playbtn->position() - engine::Vec2(0, 10); };
  play(2.85);
  tapAt(button());
  play(0.05);
  EXPECT_EQ(sceneName(), "HomeScreen") << "still locked at 2.9 s";
  play(0.2);
  tapAt(button());
  EXPECT_EQ(sceneName(), "CharSelectionScreen") << "open at 3.1 s";
}

TEST_P(FrameRateTest, TheChosenPatientIsTreatedOneSecondAfterTheTouch) {
  launch();
  engine::Director::shared().replaceScene(CharSelectionScreen::scene());
  step();
  play(4.0);
  touchDown(refPoint(266, 508));
  touchUp(refPoint(266, 508));
  play(0.9);
  EXPECT_EQ(sceneName(), "CharSelectionScreen") << "0.9 s after the touch";
  play(0.2);
  EXPECT_EQ(sceneName(), "HelloWorld") << "1.1 s after the touch";
  EXPECT_EQ(char_selected, 4);
}

// Counts the gestures a plain gesture layer reports.
class GestureCounter : public XTLayer {
 public:
  static GestureCounter* make() {
    auto* layer = new GestureCounter();
    layer->init();
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }
  void xtTapGesture(engine::Vec2) override { gestures.push_back("tap"); }
  void xtDoubleTapGesture(engine::Vec2) override { gestures.push_back("double"); }
  std::vector<std::string> gestures;
};

TEST_P(FrameRateTest, TwoTapsMakeADoubleTapWithinAQuarterOfASecond) {
  const struct {
    double apart;
    std::vector<std::string> seen;
  } cases[] = {{0.2, {"double"}}, {0.32, {"tap", "tap"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apart);
    engine::Director& director = engine::Director::shared();
    director.view().setDesignResolution(engine::Size(320, 480));
    director.view().setFrameSize(engine::Size(320, 480));
    engine::Scene* scene = engine::Scene::create();
    GestureCounter* layer = GestureCounter::make();
    scene->addChild(layer);
    director.runWithScene(scene);
    step();
    const engine::Vec2 at(100, 200);
    touchDown(at);
    touchUp(at);
    play(c.apart);
    touchDown(at);
    touchUp(at);
    play(0.5);
    EXPECT_EQ(layer->gestures, c.seen);
    director.reset();
  }
}

std::string rateName(const ::testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Hz"; }

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, ::testing::Values(60, 120, 30), rateName);

}  // namespace
