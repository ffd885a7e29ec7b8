/*
 * Takes the shared Director through scene changes, input and pausing, then reads counters kept by
 * a layer inside each scene. A test starts from a reset director, builds scenes with sceneWith and
 * moves time on through frames. A replace, push or pop is only a request until a later tick
 * carries it out, so the expectations before and after a call to frames differ on purpose. A scene
 * that is replaced takes its layer with it, so a test that still needs the counters holds that
 * layer in a RefPtr.
 */
#include <gtest/gtest.h>

#include "engine/actions/MoveActions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionScene.h"

using engine::Director;
using engine::Scene;

namespace {

// A layer that counts what reaches it.
class CountingLayer : public engine::Layer {
 public:
  // The result is autoreleased, so it needs an owner soon: sceneWith gives it one by adding it to
  // the scene.
  static CountingLayer* create() { return engine::createAutoreleased<CountingLayer>(); }
  void keyBackClicked() override { ++backs; }
  // Counts calls, not fingers, and keeps the position of the first touch only. The set must not be
  // empty, because front is read unchecked.
  void touchesBegan(const engine::TouchSet& touches) override {
    ++touchesSeen;
    lastPoint = touches.front()->location();
  }
  // The base call has to stay, or the layer would skip its own entering work. While the layer is
  // on stage, enters is one ahead of exits; once it has left they are equal.
  void onEnter() override {
    ++enters;
    engine::Layer::onEnter();
  }
  void onExit() override {
    ++exits;
    engine::Layer::onExit();
  }
  // A repeating timer that counts its calls and a long motion: what a scene keeps running.
  void startWork() {
    // An interval of 0 fires on every frame, which lets a test compare ticks with the number of
    // frames it ran.
    schedule(engine::timerSelector(&CountingLayer::count), 0);
    // The motion covers 100 points in 100 seconds, about one point a second, so it is still
    // running when a test of a few seconds looks at it.
    runAction(engine::MoveBy::create(100, engine::Vec2(100, 0)));
  }
  void count(float) { ++ticks; }
  int ticks = 0;
  int backs = 0;
  int touchesSeen = 0;
  int enters = 0;
  int exits = 0;
  engine::Vec2 lastPoint;
};

class DirectorTest : public ::testing::Test {
 protected:
  // The director is one shared object that outlives a test, so it is reset before and after each
  // one; otherwise scenes and input state would carry over.
  void SetUp() override {
    Director::shared().reset();
    Director::shared().view().setFrameSize(engine::Size(640, 960));
    Director::shared().view().setDesignResolution(engine::Size(320, 480));
  }
  void TearDown() override { Director::shared().reset(); }

  // Hands the layer back through the reference while the scene owns it, so the raw pointer is good
  // only as long as that scene lives. One flag switches touch and keypad input together.
  Scene* sceneWith(CountingLayer*& layer, bool input) {
    Scene* scene = Scene::create();
    layer = CountingLayer::create();
    layer->setTouchEnabled(input);
    layer->setKeypadEnabled(input);
    scene->addChild(layer);
    return scene;
  }
  // Each tick is a sixtieth of a second, so 30 frames make the 0.5 seconds used by several
  // transitions.
  void frames(int n) {
    for (int i = 0; i < n; ++i) Director::shared().tick(1.0f / 60);
  }
};

TEST_F(DirectorTest, ReplacingASceneTakesEffectAtTheNextFrame) {
  CountingLayer* first = nullptr;
  CountingLayer* second = nullptr;
  Director::shared().runWithScene(sceneWith(first, true));
  EXPECT_EQ(first->enters, 1);
  Scene* next = sceneWith(second, true);
  // The request changes the destination at once, but no layer enters or leaves before the tick.
  // The first scene, by contrast, was entered by runWithScene without any frame.
  Director::shared().replaceScene(next);
  EXPECT_EQ(Director::shared().destinationScene(), next);
  EXPECT_EQ(second->enters, 0);
  EXPECT_EQ(first->exits, 0);
  frames(1);
  EXPECT_EQ(Director::shared().runningScene(), next);
  EXPECT_EQ(second->enters, 1);
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
  CountingLayer* bottom = nullptr;
  CountingLayer* top = nullptr;
  Scene* first = sceneWith(bottom, false);
  Director::shared().runWithScene(first);
  Director::shared().pushScene(sceneWith(top, false));
  frames(1);
  EXPECT_EQ(Director::shared().sceneStackSize(), 2u);
  // The scene below has left the stage but stays on the stack, so its layer is still alive and can
  // be read without a RefPtr.
  EXPECT_EQ(bottom->exits, 1);
  Director::shared().popScene();
  frames(1);
  EXPECT_EQ(Director::shared().runningScene(), first);
  // One entry comes from runWithScene and the second from the pop.
  EXPECT_EQ(bottom->enters, 2);
}

TEST_F(DirectorTest, BackKeyReachesKeypadLayersOfTheRunningSceneOnly) {
  CountingLayer* first = nullptr;
  CountingLayer* second = nullptr;
  Director::shared().runWithScene(sceneWith(first, true));
  engine::RefPtr<CountingLayer> keepFirst(first);  // still read after its scene is gone
  EXPECT_TRUE(Director::shared().handleBackKey());
  Director::shared().replaceScene(sceneWith(second, true));
  frames(1);
  Director::shared().handleBackKey();
  // The first layer heard only the press made before the replacement; a key sent to both scenes
  // would make this 2.
  EXPECT_EQ(first->backs, 1);
  EXPECT_EQ(second->backs, 1);
}

TEST_F(DirectorTest, TouchesArriveInWindowPoints) {
  CountingLayer* layer = nullptr;
  Director::shared().runWithScene(sceneWith(layer, true));
  // 640 × 960 pixels show the 320 × 480 window at twice the size; pixel rows run downwards.
  Director::shared().handleTouch(engine::TouchPhase::Began, 3, engine::Vec2(100, 900));
  ASSERT_EQ(layer->touchesSeen, 1);
  // Two pixels make a point, so x is 100 / 2 = 50. The y axis is turned over first: (960 - 900) /
  // 2 = 30.
  EXPECT_FLOAT_EQ(layer->lastPoint.x, 50);
  EXPECT_FLOAT_EQ(layer->lastPoint.y, 30);
}

TEST_F(DirectorTest, ATransitionPutsTheIncomingSceneOnStageAndBlocksTouchesUntilItEnds) {
  CountingLayer* first = nullptr;
  CountingLayer* second = nullptr;
  Director::shared().runWithScene(sceneWith(first, true));
  engine::RefPtr<CountingLayer> keepFirst(first);  // still read after its scene is gone
  Scene* incoming = sceneWith(second, true);
  Director::shared().replaceScene(engine::TransitionScene::create(0.5f, incoming));
  frames(1);
  // Both scenes are on stage during the transition: the incoming one has entered and the outgoing
  // one has not yet left.
  EXPECT_EQ(second->enters, 1);
  EXPECT_EQ(first->exits, 0);
  // The destination is the wrapped scene, not the transition that is currently showing it.
  EXPECT_EQ(Director::shared().destinationScene(), incoming);
  Director::shared().handleTouch(engine::TouchPhase::Began, 0, engine::Vec2(10, 10));
  // Lifting the finger ends touch 0, so the later press with the same id begins a new touch.
  Director::shared().handleTouch(engine::TouchPhase::Ended, 0, engine::Vec2(10, 10));
  EXPECT_EQ(second->touchesSeen + first->touchesSeen, 0);
  // The transition needs 30 frames for its 0.5 seconds, and one of these 32 in total has already
  // run; the spare ones leave room for the swap to the incoming scene.
  frames(31);
  EXPECT_EQ(Director::shared().runningScene(), incoming);
  EXPECT_EQ(first->exits, 1);
  // Passing from the transition to the director must not enter the incoming scene a second time.
  EXPECT_EQ(second->enters, 1);
  Director::shared().handleTouch(engine::TouchPhase::Began, 0, engine::Vec2(10, 10));
  EXPECT_EQ(second->touchesSeen, 1);
}

TEST_F(DirectorTest, TheBackKeyReachesNeitherSceneWhileATransitionRuns) {
  CountingLayer* first = nullptr;
  CountingLayer* second = nullptr;
  Director::shared().runWithScene(sceneWith(first, true));
  engine::RefPtr<CountingLayer> keepFirst(first);
  Director::shared().replaceScene(engine::TransitionScene::create(0.5f, sceneWith(second, true)));
  frames(1);
  // Taken by the game (the platform must not act on it), but handed to no layer.
  EXPECT_TRUE(Director::shared().handleBackKey());
  EXPECT_EQ(first->backs + second->backs, 0);
  frames(31);
  Director::shared().handleBackKey();
  EXPECT_EQ(first->backs, 0);
  EXPECT_EQ(second->backs, 1);
}

// A scene change asked for while a transition runs ends on the scene asked for last, whether the
// newer change is plain or has a transition of its own, and whenever the older one would finish.
TEST_F(DirectorTest, ASceneChangeDuringATransitionEndsOnTheSceneAskedForLast) {
  struct Case {
    const char* name;
    float olderDuration;
    bool newerHasTransition;
  };
  const Case cases[] = {
      {"newer transition, older ends first", 1.5f, true},
      {"newer transition, older ends later", 0.5f, true},
      {"plain replacement", 1.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so each case has to drop the scenes of the one before
    // it.
    Director::shared().reset();
    CountingLayer* start = nullptr;
    CountingLayer* older = nullptr;
    CountingLayer* newer = nullptr;
    Director::shared().runWithScene(sceneWith(start, true));
    engine::RefPtr<CountingLayer> keepStart(start);
    Scene* olderScene = sceneWith(older, true);
    engine::RefPtr<CountingLayer> keepOlder(older);
    Director::shared().replaceScene(engine::TransitionScene::create(c.olderDuration, olderScene));
    frames(30);
    Scene* newerScene = sceneWith(newer, true);
    Director::shared().replaceScene(c.newerHasTransition ? engine::TransitionScene::create(1.0f, newerScene) : newerScene);
    // Three seconds outlast both the longest older transition, 1.5 seconds, and the newer one of 1
    // second.
    frames(3 * 60);
    EXPECT_EQ(Director::shared().runningScene(), newerScene);
    EXPECT_EQ(Director::shared().sceneStackSize(), 1u);
    EXPECT_EQ(newer->enters, 1);
    EXPECT_EQ(newer->exits, 0);
    // Equal counts mean the scene is off stage, however many times it was entered on the way.
    EXPECT_EQ(older->enters, older->exits) << "the older scene stayed on stage";
    EXPECT_EQ(start->enters, start->exits);
    // A transition blocks input while it runs. If one that is cut short left a dispatcher switched
    // off, the final scene would never receive touches or keys.
    EXPECT_TRUE(Director::shared().touchDispatcher().isDispatchingEvents());
    EXPECT_TRUE(Director::shared().keypadDispatcher().isDispatchingEvents());
  }
}

// The older transition had already finished, and its scene was due at the next frame, when the
// newer change came: the newer one wins, and the older scene leaves the stage it had entered.
TEST_F(DirectorTest, AChangeAskedForInTheFrameATransitionEndsStillWins) {
  CountingLayer* start = nullptr;
  CountingLayer* older = nullptr;
  CountingLayer* newer = nullptr;
  Director::shared().runWithScene(sceneWith(start, false));
  auto* transition = engine::TransitionScene::create(0.5f, sceneWith(older, false));
  engine::RefPtr<CountingLayer> keepOlder(older);
  Director::shared().replaceScene(transition);
  frames(1);
  // Ending it by hand after one frame fixes the moment, so the next request falls between the end
  // of the transition and the following tick.
  transition->finish();
  Scene* newerScene = sceneWith(newer, false);
  Director::shared().replaceScene(newerScene);
  frames(2);
  EXPECT_EQ(Director::shared().runningScene(), newerScene);
  EXPECT_EQ(older->enters, 1);
  EXPECT_EQ(older->exits, 1);
}

TEST_F(DirectorTest, APushWithATransitionKeepsTheSceneUnderneathWorkingAfterThePop) {
  CountingLayer* bottom = nullptr;
  CountingLayer* top = nullptr;
  Scene* first = sceneWith(bottom, false);
  Director::shared().runWithScene(first);
  bottom->startWork();
  frames(2);
  Director::shared().pushScene(engine::TransitionScene::create(0.5f, sceneWith(top, false)));
  // Forty frames take the 30-frame transition past its end, so the scene underneath has left
  // before its state is recorded.
  frames(40);
  ASSERT_EQ(Director::shared().sceneStackSize(), 2u);
  EXPECT_EQ(bottom->exits, 1);
  const float xWhenLeft = bottom->position().x;
  const int ticksWhenLeft = bottom->ticks;
  Director::shared().popScene();
  frames(10);
  ASSERT_EQ(Director::shared().runningScene(), first);
  // Ten frames have run; the one call of slack allows for the frame in which the pop takes effect.
  EXPECT_GE(bottom->ticks, ticksWhenLeft + 9) << "the timer underneath was dropped";
  EXPECT_EQ(bottom->numberOfRunningActions(), 1u) << "the action underneath was dropped";
  EXPECT_GT(bottom->position().x, xWhenLeft);
}

TEST_F(DirectorTest, PausingStopsTimeAndStoppingTheAnimationStopsFrames) {
  CountingLayer* layer = nullptr;
  Director::shared().runWithScene(sceneWith(layer, false));
  Director::shared().pause();
  EXPECT_TRUE(Director::shared().isPaused());
  Director::shared().resume();
  Director::shared().stopAnimation();
  // Read after the stop, so that the count can be compared exactly: three ticks add nothing now,
  // and three more add exactly 3 after the restart.
  const auto before = Director::shared().frameCount();
  frames(3);
  EXPECT_EQ(Director::shared().frameCount(), before);
  Director::shared().startAnimation();
  frames(3);
  EXPECT_EQ(Director::shared().frameCount(), before + 3);
}

}  // namespace
