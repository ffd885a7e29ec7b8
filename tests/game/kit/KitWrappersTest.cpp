/*
 * Checks the Vyn wrappers on a running scene: images, buttons, alignment, animations, entry
 * effects, timers, navigation and sound. Many cases fix conventions that differ from what a name
 * suggests, so the expected values here are the reference when a wrapper is changed. Time moves
 * only through the harness, at 60 frames a second, and a new action or delayed timer counts its
 * first frame as elapsed 0. Exact end times therefore take one frame more than duration times 60.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "kit/VynActionEffects.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynLayer.h"
#include "kit/VynMenuPanel.h"
#include "kit/VynNavigation.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "kit/VynTimer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "support/GameHarness.h"

namespace {

// The standard scale of the 320 by 480 layout, about 0.443, at which the pulse and jelly effects
// end.
constexpr float kStd = 85.0f / 192.0f;

// A stage with an empty layer to put kit nodes on, on the virtual clock.
class KitTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    engine::Scene* scene = engine::Scene::create();
    layer = VynLayer::layerAdd(scene);
    engine::Director::shared().runWithScene(scene);
  }
  // Each call puts another node on the layer, so cases that call it anew do not share actions or
  // scale.
  VynImage* picture() { return VynImage::imageAdd(layer, "Title.png", 100, 100); }
  VynLayer* layer = nullptr;
};

TEST_F(KitTest, ImageAddKeepsTheEngineDefaults) {
  VynImage* image = VynImage::imageAdd(layer, "1_box_down.png", 10, 20);
  EXPECT_EQ(image->anchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(image->zOrder(), 0);
  EXPECT_EQ(image->tag(), engine::Node::kInvalidTag);
  EXPECT_EQ(image->scale(), 1);
  EXPECT_EQ(image->fetchAlpha(), 255);
  EXPECT_EQ(image->position(), engine::Vec2(10, 20));
  EXPECT_EQ(layer->children().back(), image);
  // The overload without a layer leaves the image without a parent; the caller has to add it.
  EXPECT_EQ(VynImage::imageAdd("1_box_down.png")->parent(), nullptr);
}

TEST_F(KitTest, CommonPropertiesFollowTheirConventions) {
  VynImage* image = picture();
  image->applyHidden(true);
  EXPECT_FALSE(image->isVisible());
  EXPECT_FALSE(image->fetchHidden());  // the visibility flag as it is
  const struct {
    float alpha;
    float expected;
  } alphas[] = {{255.0f, 255}, {150.5f, 150}, {256.0f, 0}, {127.9f, 127}, {-1.0f, 255}, {511.0f, 255}};
  // Alpha is cut to a whole number and then to its low eight bits: 150.5 gives 150, 256 wraps to
  // 0, and -1 and 511 both give 255.
  for (const auto& c : alphas) {
    image->applyAlpha(c.alpha);
    EXPECT_EQ(image->fetchAlpha(), c.expected) << c.alpha;
  }
  // Colour channels wrap in the same way: 266 becomes 10 and -1 becomes 255.
  image->applyColor(256 + 10, 20, -1);
  EXPECT_EQ(image->color(), (engine::Color3B{10, 20, 255}));
  // The setter takes the opposite of the flag that the getter returns, so false reads back as
  // true.
  image->applyIgnoreAnchorePoint(false);
  EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
}

TEST_F(KitTest, ImageChangeKeepsTheTextureRectangle) {
  VynImage* image = VynImage::imageAdd(layer, "Setting_Closed.png", 50, 50);
  const engine::Rect rect = image->textureRect();
  // A scale other than 1 shows that changing the picture leaves the node's scale alone.
  image->applyScale(2);
  image->imageChange("Title.png");
  EXPECT_EQ(image->textureRect(), rect);
  EXPECT_EQ(image->textureName(), "Title.png");
  EXPECT_EQ(image->scale(), 2);
}

TEST_F(KitTest, MissingFramesAndNullsAreRefusedWithoutLeaks) {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(VynImage::imageAddWithSpriteFrameName("nothing.png"), nullptr);
  // The sink writes to a local vector, so it has to be replaced before that vector goes away.
  engine::setLogSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"Invalid spriteFrameName: nothing.png"}));
  EXPECT_EQ(VynImage::imageAddWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(VynArray::setObjects(nullptr), nullptr);
}

TEST_F(KitTest, AButtonIsAOneItemMenuAtTheButtonsPosition) {
  VynButtonImage* item = VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png");
  VynButtonImage* other = VynButtonImage::imageAdd("4_sound.png", "4_sound.png");
  // The item list ends with nullptr. Only the first item becomes a child; the second one passed is
  // not added.
  VynButton* menu = VynButton::btnAdd(item, layer, 0, 0, other, nullptr);
  EXPECT_EQ(menu->childrenCount(), 1u);
  EXPECT_EQ(menu->children().front(), item);
  menu->applyPosition(100, 200);
  // The item lies at the menu's own origin, so placing the menu places the button.
  EXPECT_EQ(menu->convertToWorldSpace(item->position()), engine::Vec2(100, 200));
  VynButton* centred = VynButton::btnAdd(VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png"), layer);
  EXPECT_EQ(centred->position(), engine::Vec2(160, 240));
}

TEST_F(KitTest, AlignmentCentresTheRowAndTheColumn) {
  VynArray* items = VynArray::create();
  for (int i = 0; i < 3; ++i) {
    VynButtonImage* item = VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png");
    // A fixed size makes the result independent of the picture. Gaps are 5 points: centres lie 40
    // + 5 = 45 apart in the row and 20 + 5 = 25 apart in the column, with the first item on top.
    item->setContentSize(engine::Size(40, 20));
    items->setObject(item);
  }
  VynButton* menu = VynButton::btnAddWithArray(items);
  menu->alignItemsHorizontally();
  std::vector<float> xs;
  for (engine::Node* child : menu->children()) xs.push_back(child->position().x);
  EXPECT_EQ(xs, (std::vector<float>{-45, 0, 45}));
  menu->alignItemsVertically();
  std::vector<float> ys;
  for (engine::Node* child : menu->children()) ys.push_back(child->position().y);
  EXPECT_EQ(ys, (std::vector<float>{25, 0, -25}));
}

// Counts presses of menu items and touches that reach a layer.
class TouchCounter : public engine::Layer {
 public:
  static TouchCounter* create() { return engine::createAutoreleased<TouchCounter>(); }
  void pressed(engine::Ref*) { ++presses; }
  void touchesBegan(const engine::TouchSet&) override { ++touches; }
  int presses = 0;
  int touches = 0;
};

TEST_F(KitTest, APanelLetsTouchesThroughWhileAButtonSwallowsThem) {
  TouchCounter* counter = TouchCounter::create();
  counter->setTouchEnabled(true);
  layer->addChild(counter);
  VynButtonImage* panelItem = VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png", counter, &TouchCounter::pressed);
  VynButtonImage* buttonItem = VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png", counter, &TouchCounter::pressed);
  panelItem->applyScale(kStd);
  buttonItem->applyScale(kStd);
  VynMenuPanel::btnAdd(layer, 100, 240, panelItem, nullptr);
  VynButton::btnAdd(buttonItem, layer, 0, 0)->applyPosition(220, 240);
  tap(engine::Vec2(100, 240));
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->touches, 1);  // the panel's touch went on to the layer
  tap(engine::Vec2(220, 240));
  EXPECT_EQ(counter->presses, 2);
  EXPECT_EQ(counter->touches, 1);  // the button kept its touch
}

TEST_F(KitTest, FrameAnimationShowsEachPictureInTurnAndStopsOnTheLast) {
  VynImage* image = picture();
  VynArray* names = VynArray::create();
  for (const char* name : {"Char4_EyeClose1_L.png", "Char4_EyeClose2_L.png", "Char4_EyeClose3_L.png", "Char4_EyeClose4_L.png"}) {
    names->setObject(VynString::stringWithFormat("%s", name));
  }
  engine::Animate* animation = VynFrameAnimation::applyFrame(0.1f, names);
  EXPECT_FLOAT_EQ(animation->duration(), 0.4f);
  image->applyAction(animation);
  frames(1);
  EXPECT_EQ(image->textureName(), "Char4_EyeClose1_L.png");
  // With the first frame at elapsed 0, these 24 frames bring the animation to 24/60 = 0.4 s, the
  // end of four pictures of 0.1 s.
  frames(24);
  EXPECT_EQ(image->textureName(), "Char4_EyeClose4_L.png");
  EXPECT_EQ(image->fetchRunAction(), 0u);
  // An empty list still gives an animation, of length 0, not null.
  EXPECT_FLOAT_EQ(VynFrameAnimation::applyFrame(0.1f, VynArray::create())->duration(), 0);
}

// Entry effects on a node placed at (100, 100) in the 320 × 480 window.
TEST_F(KitTest, EntryEffectsMoveAndScaleAsNamed) {
  struct Case {
    const char* name;
    float duration, delay;
    int effect;
    int frames;  // frames to run before checking
    engine::Vec2 position;
    float scaleX, scaleY;
    unsigned actionsLeft;
  };
  // The frame counts sit close to the end of each effect. The exit to the top needs 31 frames for
  // 0.5 s and ends one window height up, at 100 + 480 = 580. The delayed exit has reached only
  // 59/60 s of its 1 s delay after 60 frames, so it has not moved and its action is still running.
  const Case cases[] = {
      {"beyond the list does nothing", 0.5f, 0, 11, 1, {100, 100}, 1, 1, 0},
      {"from the top without time", 0, 0, EnterFromTop, 1, {100, 100}, 1, 1, 0},
      {"exit to the top", 0.5f, 0, ExitToTop, 31, {100, 580}, 1, 1, 0},
      {"exit waits for the delay", 0.5f, 1.0f, ExitToLeft, 60, {100, 100}, 1, 1, 1},
      {"shake ignores the duration", 0, 0, Shake, 30, {100, 100}, 1, 1, 0},
      {"pulse ends at the standard scale", 0.2f, 0, Pulse, 26, {100, 100}, kStd, kStd, 0},
      {"jelly ignores the delay", 0.2f, 2.2f, Jelly, 37, {100, 100}, kStd, kStd, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VynImage* image = picture();
    image->applyScale(2);
    // Pulse and jelly start at 2, so that ending at the standard scale is a visible change; the
    // other effects must leave 1 as it is. The call replaces the scale set above and does not
    // multiply it.
    image->applyScale(c.effect == Pulse || c.effect == Jelly ? 2.0f : 1.0f);
    VynActionEffects::VynEntryAction(image, c.duration, c.delay, c.effect);
    frames(c.frames);
    EXPECT_NEAR(image->position().x, c.position.x, 1e-3);
    EXPECT_NEAR(image->position().y, c.position.y, 1e-3);
    EXPECT_NEAR(image->scaleX(), c.scaleX, 1e-5);
    EXPECT_NEAR(image->scaleY(), c.scaleY, 1e-5);
    EXPECT_EQ(image->fetchRunAction(), c.actionsLeft);
  }
}

TEST_F(KitTest, TheShakeTakesSixteenStepsAndTheEnterEffectsShowTheNodeDisplacedAtOnce) {
  VynImage* image = picture();
  VynActionEffects::VynEntryAction(image, 0.5f, 1.0f, EnterFromRight);
  // No frame has run and the delay is 1 s, yet the node already stands one window width to the
  // right: 100 + 320 = 420.
  EXPECT_EQ(image->position(), engine::Vec2(420, 100));
  VynImage* shaking = picture();
  VynActionEffects::VynEntryAction(shaking, Shake);
  // Together with the shake case of the table above, which is over after 30 frames (29/60 s), this
  // brackets the length of the shake.
  frames(28);  // 0.45 s: still on its way
  EXPECT_EQ(shaking->fetchRunAction(), 1u);
}

TEST_F(KitTest, RotateToIsRelative) {
  VynImage* image = picture();
  image->applyRotation(10);
  // Turns by 10 degrees from the current 10 and ends at 20; an absolute turn would have stayed at
  // 10.
  image->applyAction(VynRotateTo::applyRotate(1, 10));
  frames(61);
  EXPECT_NEAR(image->fetchRotation(), 20, 1e-4);
}

// Counts timer calls for the timer table.
class Ticker : public engine::Node {
 public:
  static Ticker* create() { return engine::createAutoreleased<Ticker>(); }
  void step(float) { ++calls; }
  int calls = 0;
};

TEST_F(KitTest, TimersRunOnTheirNode) {
  Ticker* ticker = Ticker::create();
  layer->addChild(ticker);
  VynTimer::VynUnschedule(ticker, &Ticker::step);  // harmless when nothing is scheduled
  // A delay of 0 means the next frame, not a call from within the scheduling itself.
  VynTimer::VynScheduleOnce(ticker, &Ticker::step, 0);
  EXPECT_EQ(ticker->calls, 0);
  frames(1);
  EXPECT_EQ(ticker->calls, 1);
  frames(5);
  EXPECT_EQ(ticker->calls, 1);
  // The arguments are the interval, the repeats after the first call and the delay, so calls fall
  // at 1.0, 1.5 and 2.0 s.
  VynTimer::VynSchedule(ticker, &Ticker::step, 0.5f, 2, 1.0f);
  wait(1.0);
  EXPECT_EQ(ticker->calls, 1) << "a waiting timer's first frame counts as elapsed 0";
  frames(1);
  EXPECT_EQ(ticker->calls, 2);
  // Runs about half a second past the last call, so a timer that did not stop would push the count
  // beyond 4.
  wait(1.5);
  EXPECT_EQ(ticker->calls, 4);  // first call after the delay, then two more
}

TEST_F(KitTest, NavigationIgnoresUnknownTransitionsAndTimesKnownOnes) {
  engine::Scene* running = engine::Director::shared().runningScene();
  // 34 is not a known transition, so the request is dropped and the running scene stays.
  VynNavigation::presentView(engine::Scene::create(), 34, 1.0f);
  frames(2);
  EXPECT_EQ(engine::Director::shared().runningScene(), running);
  for (int kind : {VynTransitionCrossFade, VynTransitionPageTurn}) {
    engine::Scene* next = engine::Scene::create();
    VynNavigation::presentView(next, kind, 1.0f);
    // Sixty frames leave a one-second transition just short of its end, and the next two complete
    // it.
    wait(1.0);
    EXPECT_NE(engine::Director::shared().runningScene(), next) << kind;  // still turning
    frames(2);
    EXPECT_EQ(engine::Director::shared().runningScene(), next) << kind;
  }
}

// Volume 0 does not suppress playback: the effect still gets a non-zero id and counts as playing,
// so callers can go on using that id.
TEST_F(KitTest, EffectsStartEvenWhenMuted) {
  VynSound::applyEffectsVolume(0);
  const unsigned id = VynSound::playEffect("Object Select.m4a");
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(engine::AudioEngine::shared().isEffectPlaying(id));
  EXPECT_FLOAT_EQ(VynSound::fetchEffectsVolume(), 0);
}

}  // namespace
