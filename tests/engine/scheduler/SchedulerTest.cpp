/*
 * Checks when timers fire, in which order, and how they relate to actions, pausing and leaving the
 * stage. Nodes of a test class append each firing, with its director frame, to one list in the
 * fixture; a test arms timers, advances whole frames with tick and compares the list with exact
 * frame numbers. Hooks run from inside a firing, so changes to the schedule while timers are being
 * walked are covered too.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/support/CaseName.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

// A node whose timers write down when they fire; hooks let a test act from inside a callback.
class TimerNode : public Node {
 public:
  struct Firing {
    std::string timer;
    unsigned long long frame;
    float dt;
  };

  // The list is borrowed, not owned, so it has to outlive the last firing. The private constructor
  // makes this the way to get a node, already autoreleased.
  static TimerNode* create(std::string name, std::vector<Firing>* firings) {
    auto* node = new TimerNode(std::move(name), firings);
    node->autorelease();
    return node;
  }

  void first(float dt) { fired("first", dt, onFirst); }
  void second(float dt) { fired("second", dt, onSecond); }
  void third(float dt) { fired("third", dt, onThird); }
  // Takes no argument, so that it fits a call action's selector as well.
  void armOnce() { scheduleOnce(timerSelector(&TimerNode::second), 0); }

  std::function<void(TimerNode&)> onFirst;
  std::function<void(TimerNode&)> onSecond;
  std::function<void(TimerNode&)> onThird;

 private:
  TimerNode(std::string name, std::vector<Firing>* firings) : name_(std::move(name)), firings_(firings) {}
  // The firing is recorded before the hook runs, so a hook that unschedules its own timer still
  // leaves its entry.
  void fired(const char* timer, float dt, const std::function<void(TimerNode&)>& hook) {
    firings_->push_back(Firing{name_ + "." + timer, Director::shared().frameCount(), dt});
    if (hook) hook(*this);
  }

  std::string name_;
  std::vector<Firing>* firings_;
};

// A selector together with its node identifies a timer: the same constant on two nodes means two
// separate timers.
const TimerSelector kFirst = timerSelector(&TimerNode::first);
const TimerSelector kSecond = timerSelector(&TimerNode::second);
const TimerSelector kThird = timerSelector(&TimerNode::third);

class SchedulerTest : public StageFixture {
 protected:
  TimerNode* addTimerNode(const std::string& name = "n") { return addNode(TimerNode::create(name, &firings_)); }

  // The director frames in which `timer` fired.
  std::vector<unsigned long long> framesOf(const std::string& timer) const {
    std::vector<unsigned long long> frames;
    for (const auto& f : firings_) {
      if (f.timer == timer) frames.push_back(f.frame);
    }
    return frames;
  }

  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (const auto& f : firings_) names.push_back(f.timer);
    return names;
  }

  // Shared by the test's nodes, so its order is the firing order across all of them; the node's
  // name tells the entries apart.
  std::vector<TimerNode::Firing> firings_;
};

using Frames = std::vector<unsigned long long>;

// The timers are armed before frame 1. A timer that waits counts frame 1 as elapsed 0, as an
// action counts its first step, so a wait of n frames ends on frame n + 1; a per-frame timer
// (interval 0, no delay) fires from frame 1 on.
struct TimingCase {
  const char* name;
  float interval;
  // Counts the firings after the first, so 2 means three in total and 0 means once.
  unsigned repeat;
  // Takes the place of the first interval and is not added to it.
  float delay;
  int frames;
  Frames expected;
};

// Found by the test framework through the type's namespace; failures then show the case's name and
// not its raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

// At 60 frames a second 0.1 s is 6 frames, so the first firing is on frame 7 and the next on 13.
// With a delay of 0.05 s, 3 frames, the first comes on frame 4, and the intervals then lead to 10
// and 16.
const TimingCase kTimingCases[] = {
    {"IntervalZeroFiresEveryFrame", 0, Scheduler::kRepeatForever, 0, 5, {1, 2, 3, 4, 5}},
    {"IntervalOfFiveFrames", 5 * kFrame, Scheduler::kRepeatForever, 0, 16, {6, 11, 16}},
    {"IntervalOfATenth", 0.1f, Scheduler::kRepeatForever, 0, 25, {7, 13, 19, 25}},
    {"RepeatTwiceFiresThreeTimes", 0.1f, 2, 0, 60, {7, 13, 19}},
    {"DelayThenInterval", 0.1f, 2, 0.05f, 60, {4, 10, 16}},
    {"OnceAfterADelay", 0, 0, 0.5f, 60, {31}},
    {"OnceWithoutDelayFiresOnTheNextFrame", 0, 0, 0, 10, {1}},
    {"RepeatedEveryFrameAfterADelay", 0, 2, 0.05f, 10, {4, 5, 6}},
};

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTimingTest, FiresOnTheExpectedFrames) {
  const TimingCase& c = GetParam();
  TimerNode* node = addTimerNode();
  node->schedule(kFirst, c.interval, c.repeat, c.delay);
  tick(c.frames);
  EXPECT_EQ(framesOf("n.first"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scheduler, SchedulerTimingTest, ::testing::ValuesIn(kTimingCases),
                         caseName<TimingCase>);

TEST_F(SchedulerTest, CallbackReceivesTheTimeSinceItLastFired) {
  TimerNode* node = addTimerNode();
  node->schedule(kFirst, 0.1f);
  // Frame 13 is the second firing after frame 7, so exactly two entries are expected.
  tick(13);
  ASSERT_EQ(firings_.size(), 2u);
  EXPECT_NEAR(firings_[0].dt, 0.1f, 1e-5);
  EXPECT_NEAR(firings_[1].dt, 0.1f, 1e-5);
}

TEST_F(SchedulerTest, OnceTimerScheduledInsideACallbackFiresOnTheNextFrame) {
  TimerNode* node = addTimerNode();
  node->onFirst = [](TimerNode& n) {
    // The timer is added while the timers of frame 2 are being walked; it has to wait for frame 3
    // and not join the walk under way.
    if (Director::shared().frameCount() == 2) n.scheduleOnce(kSecond, 0);
  };
  node->schedule(kFirst);
  tick(5);
  EXPECT_EQ(framesOf("n.second"), Frames{3});
}

// Actions run before timers in the same update, so this timer already exists when the
// timers of that frame are walked.
TEST_F(SchedulerTest, OnceTimerScheduledFromAnActionCallbackFiresOnTheNextFrame) {
  TimerNode* node = addTimerNode();
  node->runAction(CallFunc::create(node, callSelector(&TimerNode::armOnce)));
  tick(3);
  EXPECT_EQ(framesOf("n.second"), Frames{2});
}

TEST_F(SchedulerTest, ReschedulingOnlyUpdatesTheInterval) {
  TimerNode* node = addTimerNode();
  node->schedule(kFirst, 1.0f);
  // Three frames are counted by now, as the first is 0. With the interval cut to 6 frames, three
  // more are needed, so it fires on frame 7. Had the repeat count of 0 been taken over, there
  // would be one firing.
  tick(4);
  // A new repeat count and delay are ignored; the time already counted stays.
  node->schedule(kFirst, 0.1f, 0, 5);
  tick(27);
  EXPECT_EQ(framesOf("n.first"), (Frames{7, 13, 19, 25, 31}));
  EXPECT_TRUE(Director::shared().scheduler().isScheduled(kFirst, node));
}

TEST_F(SchedulerTest, UnschedulingAnUnknownSelectorIsHarmless) {
  TimerNode* node = addTimerNode();
  node->schedule(kFirst);
  node->unschedule(kSecond);
  // The other node never had this timer, and the call must not touch the first node's timer of the
  // same selector.
  addTimerNode("other")->unschedule(kFirst);
  tick(3);
  EXPECT_EQ(framesOf("n.first"), (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, TimerUnschedulesItselfAndALaterOneFromItsCallback) {
  TimerNode* node = addTimerNode();
  // Removing the running timer and the one after it must not make the walk skip the third, which
  // still fires on frame 1.
  node->onFirst = [](TimerNode& n) {
    n.unschedule(kFirst);
    n.unschedule(kSecond);
  };
  node->schedule(kFirst);
  node->schedule(kSecond);
  node->schedule(kThird);
  tick(3);
  EXPECT_EQ(framesOf("n.first"), Frames{1});
  EXPECT_TRUE(framesOf("n.second").empty()) << "unscheduled before its turn in the same frame";
  EXPECT_EQ(framesOf("n.third"), (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, TimerUnschedulesAnEarlierOneFromItsCallback) {
  TimerNode* node = addTimerNode();
  // The first timer has already fired in frame 1, so its removal shows from frame 2. Taking out an
  // earlier entry must not shift the walk, or the second timer would miss a turn.
  node->onSecond = [](TimerNode& n) { n.unschedule(kFirst); };
  node->schedule(kFirst);
  node->schedule(kSecond);
  tick(3);
  EXPECT_EQ(framesOf("n.first"), Frames{1});
  EXPECT_EQ(framesOf("n.second"), (Frames{1, 2, 3}));
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereScheduled) {
  TimerNode* a = addTimerNode("a");
  TimerNode* b = addTimerNode("b");
  b->schedule(kSecond);
  a->schedule(kThird);
  b->schedule(kFirst);
  a->schedule(kFirst);
  tick(2);
  // The order is that of the schedule calls over both nodes, neither grouped by node nor by when
  // the nodes were added.
  const std::vector<std::string> once = {"b.second", "a.third", "b.first", "a.first"};
  std::vector<std::string> expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(order(), expected);
}

TEST_F(SchedulerTest, ActionsAdvanceBeforeTimers) {
  TimerNode* node = addTimerNode();
  std::vector<float> seenByTimer;
  node->onFirst = [&seenByTimer](TimerNode& n) { seenByTimer.push_back(n.position().x); };
  node->schedule(kFirst);  // scheduled before the action is run, still fires after it
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  tick(3);
  ASSERT_EQ(seenByTimer.size(), 3u);
  // The move covers 60 points in 60 frames, one a frame, and its first step counts as 0. If timers
  // ran first, the third value would be 1, not 2.
  EXPECT_NEAR(seenByTimer[0], 0, 1e-4);
  EXPECT_NEAR(seenByTimer[1], 1, 1e-4);
  EXPECT_NEAR(seenByTimer[2], 2, 1e-4);
}

// A timer and a move of the same length armed in the same frame end together: the timer fires
// on the frame the move reaches its end, and after it, so stopping the move from the timer is
// harmless.
TEST_F(SchedulerTest, TimerArmedWithAMoveOfTheSameLengthFiresWhenTheMoveHasEnded) {
  TimerNode* node = addTimerNode();
  std::vector<float> seenByTimer;
  node->onFirst = [&seenByTimer](TimerNode& n) {
    seenByTimer.push_back(n.position().x);
    n.stopAllActions();
  };
  node->scheduleOnce(kFirst, 1.0f);
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  // After 60 ticks the move has counted 59 frames, so it stands at 59 and the one-second timer is
  // still waiting.
  tick(60);
  EXPECT_TRUE(seenByTimer.empty()) << "the move still has a frame to go";
  EXPECT_NEAR(node->position().x, 59, 1e-4);
  tick(5);
  EXPECT_EQ(framesOf("n.first"), Frames{61});
  ASSERT_EQ(seenByTimer.size(), 1u);
  EXPECT_FLOAT_EQ(seenByTimer[0], 60);
  EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(SchedulerTest, ActionCallbackRunsBeforeTimersOfTheSameFrame) {
  TimerNode* node = addTimerNode();
  std::string trace;
  node->onFirst = [&trace](TimerNode&) { trace += 't'; };
  node->schedule(kFirst);
  node->runAction(CallFunc::create([&trace] { trace += 'a'; }));
  tick(2);
  // The call action runs once, ahead of the timer in frame 1; frame 2 adds the second t.
  EXPECT_EQ(trace, "att");
}

TEST_F(SchedulerTest, NodeLeavingTheStagePausesAndReenteringResumes) {
  TimerNode* node = addTimerNode();
  // The scene's reference goes when the node is removed, so this one keeps the node alive until it
  // is added again.
  RefPtr<Node> keep = node;
  node->schedule(kFirst, 0.1f);
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  tick(4);  // the timer and the action have both counted 3 frames (their first one counts as 0)
  // Passing false leaves timers and actions in place but paused; true would drop them, as the
  // cleanup test shows.
  node->removeFromParentAndCleanup(false);
  tick(100);
  EXPECT_TRUE(firings_.empty());
  EXPECT_NEAR(node->position().x, 3, 1e-4);
  scene()->addChild(node);
  tick(3);
  // Three frames were counted before leaving, and frames 105, 106 and 107 bring the count to the 6
  // that make 0.1 s. The 100 frames away count for nothing.
  EXPECT_EQ(framesOf("n.first"), Frames{107}) << "the frames before leaving still count";
  EXPECT_NEAR(node->position().x, 6, 1e-4);
  tick(54);
  EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(SchedulerTest, CleanupStopsTimersAndActions) {
  TimerNode* node = addTimerNode();
  RefPtr<Node> keep = node;
  node->schedule(kFirst);
  node->schedule(kSecond, 0.5f);
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  tick(2);
  node->removeFromParentAndCleanup(true);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_FALSE(Director::shared().scheduler().isScheduled(kFirst, node));
  EXPECT_FALSE(Director::shared().scheduler().isScheduled(kSecond, node));
  // Going back on the stage would resume anything that was merely paused, so the 60 frames that
  // follow show that it is really gone.
  scene()->addChild(node);
  const float x = node->position().x;
  tick(60);
  EXPECT_EQ(framesOf("n.first"), (Frames{1, 2}));
  EXPECT_EQ(node->position().x, x);
}

TEST_F(SchedulerTest, PausedDirectorAdvancesNothing) {
  TimerNode* node = addTimerNode();
  node->schedule(kFirst);
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  tick(2);
  Director::shared().pause();
  // These ticks pass while the director is paused. The move has counted one frame by then, so its
  // position must still be 1.
  tick(10);
  Director::shared().resume();
  EXPECT_EQ(framesOf("n.first"), (Frames{1, 2}));
  EXPECT_NEAR(node->position().x, 1, 1e-4);
}

}  // namespace
}  // namespace engine::testing
