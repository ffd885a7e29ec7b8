/*
 * Feeds touches to a gesture layer and checks which callbacks it makes, in what order and with
 * which points. A recording subclass turns each callback into a line of text in the fixture's log,
 * and the tests compare that log with the expected lines. Swipes and long taps are reported at the
 * release, while single and double taps come only after a wait that runs on frames. Touch length
 * is measured on the virtual clock, so the clock and the director have to move together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "gestures/XTLayer.h"
#include "support/GameHarness.h"

namespace {

using engine::Vec2;
using Log = std::vector<std::string>;

// %g drops trailing zeros, so whole coordinates read as "100,200" in the expected logs.
std::string pointText(Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", p.x, p.y);
  return text;
}

// A gesture layer that writes every callback it receives into a log the test owns, so the log
// outlives the layer.
class RecordingLayer : public XTLayer {
 public:
  static RecordingLayer* create(Log* log) {
    auto* layer = new RecordingLayer(log);
    layer->init();
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override { set("began-set", touches, event); }
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event) override { set("moved-set", touches, event); }
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event) override { set("ended-set", touches, event); }
  void xtTouchesBegan(Vec2 p) override { log_->push_back("began " + pointText(p)); }
  void xtTouchesMoved(Vec2 p) override { log_->push_back("moved " + pointText(p)); }
  void xtTouchesEnded(Vec2 p) override { log_->push_back("ended " + pointText(p)); }
  void xtTapGesture(Vec2 p) override { log_->push_back("tap " + pointText(p)); }
  void xtDoubleTapGesture(Vec2 p) override { log_->push_back("double " + pointText(p)); }
  void xtLongTapGesture(Vec2 p) override { log_->push_back("long " + pointText(p)); }
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override {
    char text[96];
    // The direction is logged as its enum number and the speed in points per millisecond: 97
    // points right in 400 ms gives "swipe 0 97 0.2425".
    std::snprintf(text, sizeof text, "swipe %d %g %.4f", static_cast<int>(direction), distance, speed);
    log_->push_back(text);
  }

  int tapCount() const { return xtTapCount; }
  XTTouchDirection swipeDirection() const { return xtSwipeDirection; }

 private:
  explicit RecordingLayer(Log* log) : log_(log) {}
  void set(const char* name, const engine::TouchSet& touches, engine::Ref* event) {
    // A non-null event adds a suffix, so an expected "began-set 1" also checks that the event was
    // null.
    log_->push_back(std::string(name) + " " + std::to_string(touches.size()) + (event ? " event" : ""));
  }
  Log* log_;
};

bool isGesture(const std::string& entry) {
  for (const char* kind : {"tap ", "double ", "long ", "swipe "}) {
    // rfind with position 0 matches only at the start of the entry, which makes this a prefix
    // test.
    if (entry.rfind(kind, 0) == 0) return true;
  }
  return false;
}

class XTLayerTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    engine::Director& director = engine::Director::shared();
    director.view().setDesignResolution(engine::Size(320, 480));
    // With the frame as large as the design resolution, one pixel is one point.
    director.view().setFrameSize(engine::Size(320, 480));
    engine::Scene* scene = engine::Scene::create();
    layer = RecordingLayer::create(&log);
    scene->addChild(layer);
    director.runWithScene(scene);
    frames(1);
  }

  // One frame that lasts `ms` milliseconds of game time.
  void hold(int ms) {
    // Moves the clock and the director by the same time, because touch length is read from the
    // clock and the double-tap wait runs on ticks. However long the time, it is a single frame.
    clock_.advance(ms / 1000.0);
    engine::Director::shared().tick(ms / 1000.0f);
  }
  Log gestures() const {
    Log only;
    for (const std::string& entry : log) {
      if (isGesture(entry)) only.push_back(entry);
    }
    return only;
  }

  Log log;
  // The scene keeps the layer alive, so this pointer must not be used after the scene is replaced.
  RecordingLayer* layer = nullptr;
};

TEST_F(XTLayerTest, StartsWithTheDocumentedThresholds) {
  // Reads the thresholds from inside a derived class. Its member initialisers run after the
  // XTLayer constructor, so they copy the starting values.
  struct Probe : XTLayer {
    float values[4] = {xtSwipeMinDistance, xtSwipeMaxTime, xtLongTapTime, xtDoubleTapWait};
    int taps = xtTapCount;
    Vec2 points[4] = {xtTouchStart, xtGestureStart, xtTouchMove, xtTouchEnd};
  };
  engine::RefPtr<Probe> probe(new Probe());
  // The RefPtr holds its own reference; releasing the one from new leaves it as the sole owner.
  probe->release();
  EXPECT_EQ(probe->values[0], 30);
  EXPECT_EQ(probe->values[1], 500);
  EXPECT_EQ(probe->values[2], 2000);
  EXPECT_EQ(probe->values[3], 250);
  EXPECT_EQ(probe->taps, 0);
  for (Vec2 p : probe->points) EXPECT_EQ(p, Vec2(0, 0));
  // The numbers are fixed here because the swipe entries in the logs show the direction as a
  // number.
  EXPECT_EQ(XTLayer::SwipeRight, 0);
  EXPECT_EQ(XTLayer::SwipeLeft, 1);
  EXPECT_EQ(XTLayer::SwipeDown, 2);
  EXPECT_EQ(XTLayer::SwipeUp, 3);
}

TEST_F(XTLayerTest, MillisecondsComeFromTheEngineClock) {
  struct Case {
    double seconds;
    long millis;
  };
  // The values fit a time rounded to microseconds and then cut to milliseconds: 0.9999996 s rounds
  // up to 1000 ms, while 12.3456 s is cut to 12345.
  const Case cases[] = {{0, 0}, {1.0005, 1000}, {12.3456, 12345}, {0.9999996, 1000}, {86400.25, 86400250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    clock_.set(c.seconds);
    EXPECT_EQ(XTLayer::millisecondNow(), c.millis);
  }
}

TEST_F(XTLayerTest, AllTouchesOfASetComeBackInOrder) {
  engine::RefPtr<engine::Touch> first(new engine::Touch(4));
  engine::RefPtr<engine::Touch> second(new engine::Touch(7));
  first->release();
  second->release();
  engine::Array* all = XTLayer::xtAllTouchextromSet({first.get(), second.get()});
  ASSERT_EQ(all->count(), 2u);
  EXPECT_EQ(all->objectAtIndex(0), first.get());
  EXPECT_EQ(all->objectAtIndex(1), second.get());
  // An empty set gives an empty array, not null.
  EXPECT_EQ(XTLayer::xtAllTouchextromSet({})->count(), 0u);
}

// Each touch goes down at `start`, makes the given moves in equal steps of its duration (or
// none), and is released at `end` after `ms` milliseconds. `now` is what the release itself
// reports (swipe or long tap); `later` what the double-tap wait reports once it is over.
struct GestureCase {
  const char* name;
  Vec2 start;
  std::vector<Vec2> moves;
  Vec2 end;
  int ms;
  const char* now;
  const char* later;
};

// A swipe must cover more than 30 % of the window along its longer axis (96 of 320 points across,
// 144 of 480 up or down) in less than 500 ms. A touch of 2000 ms or more is a long tap, moved or
// not. What remains is a tap if no move event came, and otherwise nothing.
TEST_F(XTLayerTest, EveryReleaseIsClassifiedByDistanceTimeAndMoves) {
  const GestureCase cases[] = {
      {"97 points right in 400 ms is a swipe (30.3 %)", {100, 200}, {{150, 200}}, {197, 200}, 400, "swipe 0 97 0.2425", ""},
      {"96 points right is exactly 30 %, no swipe", {100, 200}, {{150, 200}}, {196, 200}, 400, "", ""},
      {"97 points left in 400 ms", {200, 200}, {{150, 200}}, {103, 200}, 400, "swipe 1 97 0.2425", ""},
      {"150 points up in 499 ms", {100, 100}, {{100, 180}}, {100, 250}, 499, "swipe 3 150 0.3006", ""},
      {"150 points down in 499 ms", {100, 300}, {{100, 200}}, {100, 150}, 499, "swipe 2 150 0.3006", ""},
      {"150 points up in 500 ms is too slow", {100, 100}, {{100, 180}}, {100, 250}, 500, "", ""},
      {"144 of 480 points up is exactly 30 %", {100, 100}, {{100, 180}}, {100, 244}, 200, "", ""},
      {"145 points up", {100, 100}, {{100, 180}}, {100, 245}, 200, "swipe 3 145 0.7250", ""},
      {"the longer axis decides: 100 across, 150 up", {100, 100}, {{150, 170}}, {200, 250}, 300, "swipe 3 150 0.5000", ""},
      {"the longer axis decides: 140 across, 130 up", {100, 100}, {{150, 170}}, {240, 230}, 300, "swipe 0 140 0.4667", ""},
      {"the longer axis is short of its threshold", {100, 100}, {{150, 150}}, {190, 180}, 300, "", ""},
      {"equal distances with a move never swipe", {100, 100}, {{150, 150}}, {250, 250}, 100, "", ""},
      {"equal distances without a move are a tap", {100, 100}, {}, {250, 250}, 100, "", "tap 250,250"},
      {"a still touch of 1999 ms is a tap", {100, 200}, {}, {100, 200}, 1999, "", "tap 100,200"},
      {"a still touch of 2000 ms is a long tap", {100, 200}, {}, {100, 200}, 2000, "long 100,200", ""},
      {"a long tap may move", {100, 200}, {{105, 200}}, {110, 200}, 2500, "long 110,200", ""},
      {"a slow long drag is a long tap", {100, 100}, {{150, 100}}, {300, 100}, 2500, "long 300,100", ""},
      {"a short touch that moved gives nothing", {100, 200}, {{102, 201}}, {104, 202}, 150, "", ""},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    touchDown(c.start);
    const int steps = static_cast<int>(c.moves.size()) + 1;
    Log expected{"began " + pointText(c.start), "began-set 1"};
    for (Vec2 move : c.moves) {
      hold(c.ms / steps);
      touchMove(move);
      expected.push_back("moved " + pointText(move));
      expected.push_back("moved-set 1");
    }
    // The last step takes what integer division left over, so the touch lasts exactly the given
    // time: 499 ms with one move is held for 249 and then 250 ms.
    hold(c.ms - c.ms / steps * (steps - 1));
    touchUp(c.end);
    // The layer reports a swipe or long tap before it passes on the end of the touch, so the entry
    // goes in ahead of "ended".
    if (*c.now) expected.push_back(c.now);
    expected.push_back("ended " + pointText(c.end));
    expected.push_back("ended-set 1");
    // Compared once before the wait as well, to show that a tap is not reported at the release
    // itself.
    EXPECT_EQ(log, expected);
    // Outlasts the 250 ms wait, so the tap count is back at 0 before the next case begins.
    wait(0.5);
    if (*c.later) expected.push_back(c.later);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(layer->tapCount(), 0);
  }
}

TEST_F(XTLayerTest, TapsWithinTheWaitAreCountedTogether) {
  struct Case {
    const char* name;
    std::vector<Vec2> taps;
    // Frames from a release to the next touch. Each touch lasts one more frame, so releases lie
    // framesBetween + 1 frames apart: 14 gives 15 frames, or 0.25 s.
    int framesBetween;
    // Sends a move event during each tap after the first, which would rule out a lone tap.
    bool secondMoves;
    Log expected;
  };
  const Case cases[] = {
      {"one tap", {{100, 200}}, 0, false, {"tap 100,200"}},
      {"two taps 0.2 s apart are a double tap at the second", {{100, 200}, {130, 210}}, 12, false, {"double 130,210"}},
      {"a double tap does not care for moves", {{100, 200}, {130, 210}}, 12, true, {"double 130,210"}},
      {"three quick taps give nothing", {{100, 200}, {110, 200}, {120, 200}}, 3, false, {}},
      // The 0.25-s wait counts its first frame as elapsed 0 and ends 16 frames after the first
      // release: a second release 15 frames (0.25 s) later is still in time, 16 frames is not.
      {"a second release 0.25 s later is still a double tap", {{100, 200}, {130, 210}}, 14, false, {"double 130,210"}},
      {"a second release 16 frames later is two taps", {{100, 200}, {130, 210}}, 15, false, {"tap 100,200", "tap 130,210"}},
      {"two taps 0.3 s apart are two taps", {{100, 200}, {130, 210}}, 18, false, {"tap 100,200", "tap 130,210"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    for (size_t i = 0; i < c.taps.size(); ++i) {
      if (i > 0) frames(c.framesBetween);
      touchDown(c.taps[i]);
      frames(1);
      if (i > 0 && c.secondMoves) touchMove(c.taps[i] + Vec2(1, 0));
      touchUp(c.taps[i]);
    }
    wait(0.5);
    EXPECT_EQ(gestures(), c.expected);
    EXPECT_EQ(layer->tapCount(), 0);
  }
}

TEST_F(XTLayerTest, ALongTapIsNotCountedAsATap) {
  touchDown({100, 200});
  hold(2100);
  touchUp({100, 200});
  // Five frames keep the next touch inside the 250 ms wait, so a long tap counted as a tap would
  // turn the result into a double tap.
  frames(5);
  touchDown({50, 60});
  frames(1);
  touchUp({50, 60});
  wait(0.5);
  EXPECT_EQ(gestures(), (Log{"long 100,200", "tap 50,60"}));
}

// The first tap starts the wait and sets the count to 1. The swipe covers 150 points in 100 ms
// (speed 1.5) and leaves the count alone, so the wait still ends in a single tap, reported at the
// last release point, (250, 200), instead of (100, 200).
TEST_F(XTLayerTest, ASwipeDuringTheWaitKeepsTheTapCountAndLendsItsEndPoint) {
  tap({100, 200});
  frames(3);
  touchDown({100, 200});
  hold(100);
  touchUp({250, 200});  // no move event: the moved flag stays down
  wait(0.5);
  EXPECT_EQ(gestures(), (Log{"swipe 0 150 1.5000", "tap 250,200"}));
  EXPECT_EQ(layer->swipeDirection(), XTLayer::SwipeRight);
}

TEST_F(XTLayerTest, PointsAreInTheLayersOwnSpaceWhateverThePixelDensity) {
  // Doubles the pixels per point; the expected points below stay the same.
  engine::Director::shared().view().setFrameSize(engine::Size(640, 960));
  // The layer's offset is subtracted from each point: (120, 230) becomes (100, 200).
  layer->setPosition(Vec2(20, 30));
  touchDown({120, 230});
  frames(1);
  touchMove({125, 235});
  touchUp({121, 231});
  wait(0.5);
  // The whole log is compared after the wait, so this also shows that the moved touch gave no
  // gesture.
  EXPECT_EQ(log, (Log{"began 100,200", "began-set 1", "moved 105,205", "moved-set 1", "ended 101,201", "ended-set 1"}));
  log.clear();
  tap({120, 230});
  wait(0.5);
  EXPECT_EQ(gestures(), (Log{"tap 100,200"}));
}

TEST_F(XTLayerTest, TheWaitEndsWithTheLayerWhenTheSceneIsReplaced) {
  tap({100, 200});
  // Replaces the scene while the tap is still waiting to be reported; the log belongs to the
  // fixture and can still be read afterwards.
  engine::Director::shared().replaceScene(engine::Scene::create());
  wait(0.5);
  EXPECT_TRUE(gestures().empty());
  EXPECT_EQ(log.back(), "ended-set 1");
}

TEST_F(XTLayerTest, ALayerWithoutTouchesHearsNothing) {
  layer->setTouchEnabled(false);
  tap({100, 200});
  wait(0.5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
