/*
 * Runs each transition kind through the same life: start, play, finish, and the ways it can be
 * interrupted. The fixture starts the transition and moves the director's clock in fixed frames,
 * while the event counters of the two probe scenes tell which callbacks came and whether the
 * scenes were released. Frame counts matter throughout: the first frame shows progress 0, full
 * progress is reached a whole duration later, and the incoming scene takes over on the tick after
 * that.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::Director;
using engine::TransitionKind;

// A frame's drawing reduced to what a viewer could tell apart.
std::vector<float> signatureOf(const RecordingRenderer& renderer) {
  std::vector<float> signature;
  for (const RecordedDraw& draw : renderer.draws) {
    // Draws into a snapshot are left out, since they reach the window only through the textured
    // draw that shows the snapshot.
    if (draw.target != renderer.windowBuffer()) continue;
    for (const Vec2& p : draw.worldPositions()) {
      signature.push_back(p.x);
      signature.push_back(p.y);
    }
    // Alpha and red are added up, so a fade shows in the signature even when no vertex moves.
    for (const Vertex& v : draw.vertices) signature.push_back(v.color.a + v.color.r);
  }
  return signature;
}

class EveryTransitionKind : public TransitionFixture, public ::testing::WithParamInterface<int> {
 protected:
  TransitionKind kind() const { return static_cast<TransitionKind>(GetParam()); }
};

TEST_P(EveryTransitionKind, EndsExactlyAfterItsDurationWithTheIncomingSceneInCharge) {
  constexpr float kDuration = 0.5f;
  // kDuration of 1/60 s frames after the first one, which counts as elapsed 0 as an action's does.
  constexpr int kFrames = 30 + 1;
  engine::TransitionScene* transition = begin(kind(), kDuration);
  ASSERT_NE(transition, nullptr);

  EXPECT_EQ(Director::shared().runningScene(), transition);
  EXPECT_FALSE(Director::shared().touchDispatcher().isDispatchingEvents());
  EXPECT_EQ(inEvents_->enters, 1);
  EXPECT_EQ(outEvents_->exitStarted, 1);
  EXPECT_EQ(outEvents_->exits, 0);
  drawFrame();

  // begin has already used one tick for elapsed 0, so these 30 bring the clock to exactly 0.5 s.
  // The transition must still be running then; the next tick hands over.
  tick(kFrames - 1);
  drawFrame();
  ASSERT_EQ(Director::shared().runningScene(), transition) << "ended before its time";
  EXPECT_FALSE(Director::shared().touchDispatcher().isDispatchingEvents());
  EXPECT_EQ(outEvents_->exits, 0);

  tick(1);
  EXPECT_EQ(Director::shared().runningScene(), in_);
  EXPECT_TRUE(Director::shared().touchDispatcher().isDispatchingEvents());
  EXPECT_EQ(inEvents_->enters, 1);
  EXPECT_EQ(inEvents_->enterFinished, 1);
  EXPECT_EQ(inEvents_->exits, 0);
  EXPECT_EQ(outEvents_->exits, 1);
  EXPECT_EQ(outEvents_->cleanups, 1);
  // The counters live in outEvents_, outside the scene, so they can still be read once out_ itself
  // is gone.
  EXPECT_TRUE(outEvents_->destroyed) << "the outgoing scene was not released";
  EXPECT_TRUE(outEvents_->markerDestroyed) << "the outgoing scene's nodes were not released";
  EXPECT_FALSE(inEvents_->destroyed);

  // Whatever the effect did to the incoming scene is undone.
  EXPECT_EQ(in_->position(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(in_->scaleX(), 1);
  EXPECT_FLOAT_EQ(in_->scaleY(), 1);
  EXPECT_FLOAT_EQ(in_->rotation(), 0);
  EXPECT_EQ(in_->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(in_->isVisible());
  drawFrame();
  const RecordedDraw* marker = directDrawOf(kInColor);
  ASSERT_NE(marker, nullptr);
  // The marker back at the origin in its full 10 points shows that no transform is left over,
  // neither on the scene nor around it.
  EXPECT_EQ(marker->bounds(), Rect(0, 0, 10, 10));
}

TEST_P(EveryTransitionKind, ShowsTheOutgoingSceneFirstThenChangesThenShowsTheIncomingOne) {
  ASSERT_NE(begin(kind(), 1), nullptr);
  drawFrame();
  EXPECT_TRUE(shows(kOutColor)) << "the first frame should show the outgoing scene";

  std::vector<std::vector<float>> frames;
  for (float progress : {0.2f, 0.4f, 0.6f, 0.8f}) {
    advanceTo(progress);
    drawFrame();
    frames.push_back(signatureOf(renderer_));
  }
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    EXPECT_NE(frames[i], frames[i + 1]) << "frames " << i << " and " << i + 1 << " look the same";
  }

  // With a duration of 1 this is the 60th frame, the last one before progress reaches 1.
  advanceTo(59.0f / 60);
  drawFrame();
  EXPECT_TRUE(shows(kInColor)) << "the last frame should show the incoming scene";
  // drawFrame resets both records, so this compares the pushes and pops of a single frame: each
  // snapshot target must have been left again.
  EXPECT_EQ(renderer_.pops, static_cast<int>(renderer_.pushes.size()));
}

TEST_P(EveryTransitionKind, GivesBackAKeptOutgoingSceneAsItWasPlaced) {
  // The extra reference keeps the outgoing scene alive past the end of the transition, so its
  // placement can be examined.
  engine::RefPtr<ProbeScene> kept(out_);
  begin(kind(), 0.5f);
  advanceTo(0.5f);
  // advanceTo stops at frame 16 of the half second; 15 more reach full progress and the 16th makes
  // the switch.
  tick(16);
  ASSERT_EQ(Director::shared().runningScene(), in_);
  ASSERT_FALSE(outEvents_->destroyed);
  EXPECT_FALSE(kept->isRunning());
  EXPECT_EQ(kept->position(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(kept->scaleX(), 1);
  EXPECT_FLOAT_EQ(kept->scaleY(), 1);
  EXPECT_FLOAT_EQ(kept->rotation(), 0);
  EXPECT_EQ(kept->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(kept->isVisible());
}

TEST_P(EveryTransitionKind, HoldsStillWhileTheDirectorIsPaused) {
  engine::TransitionScene* transition = begin(kind(), 1);
  advanceTo(0.5f);
  drawFrame();
  const std::vector<float> before = signatureOf(renderer_);

  Director::shared().pause();
  // 200 frames are far more than the 60 the transition lasts, so a clock that kept running would
  // have finished it.
  tick(200);
  drawFrame();
  EXPECT_EQ(Director::shared().runningScene(), transition);
  EXPECT_EQ(signatureOf(renderer_), before);

  Director::shared().resume();
  // From frame 31, 30 ticks complete the second and one more switches scenes. Time spent paused
  // must not shorten this.
  tick(31);
  EXPECT_EQ(Director::shared().runningScene(), in_);
}

TEST_P(EveryTransitionKind, ReplacedHalfWayLeavesBothScenesAsTheyWere) {
  begin(kind(), 1);
  advanceTo(0.5f);
  auto thirdEvents = std::make_shared<SceneEvents>();
  Director::shared().replaceScene(ProbeScene::create(thirdEvents, Color4B{0, 200, 0, 255}));
  // The replacement is checked after a tick, when the director has carried it out.
  tick(1);
  EXPECT_EQ(thirdEvents->enters, 1);
  EXPECT_TRUE(outEvents_->destroyed);
  EXPECT_TRUE(inEvents_->destroyed);
  // The incoming scene had entered when the transition began, so it is owed an exit and a cleanup
  // although it never took over.
  EXPECT_EQ(inEvents_->exits, 1);
  EXPECT_EQ(inEvents_->cleanups, 1);
  EXPECT_TRUE(Director::shared().touchDispatcher().isDispatchingEvents());
}

TEST_P(EveryTransitionKind, ZeroDurationEndsOnTheNextFrame) {
  // The tick inside begin is the frame with elapsed 0, so even an empty transition gets one frame
  // on screen.
  engine::TransitionScene* transition = begin(kind(), 0);
  drawFrame();
  EXPECT_EQ(Director::shared().runningScene(), transition);
  tick(1);
  EXPECT_EQ(Director::shared().runningScene(), in_);
}

TEST_P(EveryTransitionKind, CanStartWithNothingRunning) {
  // Removes the fixture's running scene, which leaves the factory with no outgoing scene to pick
  // up.
  Director::shared().reset();
  auto events = std::make_shared<SceneEvents>();
  ProbeScene* first = ProbeScene::create(events, kInColor);
  engine::TransitionScene* transition = engine::createTransition(kind(), 0.25f, first);
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(transition->outgoing(), nullptr);
  Director::shared().runWithScene(transition);
  // A quarter second is 15 frames. The loop's first tick counts as elapsed 0, so it ends at 14/60;
  // the 16th tick reaches 15/60 and the 17th switches scenes.
  for (int frame = 0; frame < 15; ++frame) {
    drawFrame();
    tick(1);
  }
  tick(1);
  EXPECT_EQ(Director::shared().runningScene(), transition) << "ended before its time";
  tick(1);
  EXPECT_EQ(Director::shared().runningScene(), first);
}

std::string kindName(const ::testing::TestParamInfo<int>& info) {
  return engine::transitionKindName(static_cast<TransitionKind>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EveryTransitionKind, ::testing::Range(0, engine::kTransitionKindCount), kindName);

class TransitionDurationTest : public TransitionFixture {};

TEST_F(TransitionDurationTest, ANegativeDurationIsLoggedAndTakenAsNone) {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  engine::TransitionScene* transition = engine::createTransition(TransitionKind::CrossFade, -2, in_);
  // Put back before the assertions, because the sink refers to the local lines and a failing
  // ASSERT leaves the test at once.
  engine::setLogSink(previous);
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(transition->duration(), 0);
}

}  // namespace
}  // namespace transition_test
