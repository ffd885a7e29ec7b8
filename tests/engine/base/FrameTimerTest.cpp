/*
 * Moves a VirtualClock by hand so that each expected delta follows from the step just made:
 * ordinary steps come back unchanged, while an overlong step or a restart counts as one ordinary
 * frame.
 */
#include "engine/base/FrameTimer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameTimer, GivesTheRealElapsedTimeOfEachFrame) {
  VirtualClock clock;
  FrameTimer timer(clock);
  EXPECT_DOUBLE_EQ(timer.nextDelta(), FrameTimer::kOrdinaryFrame) << "the first frame has nothing to measure from";
  for (double rate : {120.0, 90.0, 30.0}) {
    clock.advance(1 / rate);
    EXPECT_NEAR(timer.nextDelta(), 1 / rate, 1e-9);
  }
  // A step of exactly the limit still counts as real elapsed time.
  clock.advance(FrameTimer::kLongestFrame);
  EXPECT_NEAR(timer.nextDelta(), FrameTimer::kLongestFrame, 1e-9);
}

TEST(FrameTimer, ALongGapOrAPauseCountsAsOneOrdinaryFrame) {
  VirtualClock clock;
  FrameTimer timer(clock);
  timer.nextDelta();
  clock.advance(12.0);
  EXPECT_DOUBLE_EQ(timer.nextDelta(), FrameTimer::kOrdinaryFrame);
  clock.advance(0.1);
  timer.restart();
  EXPECT_DOUBLE_EQ(timer.nextDelta(), FrameTimer::kOrdinaryFrame) << "after a resume";
  clock.advance(0.01);
  EXPECT_NEAR(timer.nextDelta(), 0.01, 1e-9);
  // The clock stood at 12.11 s, so this is a large negative step.
  clock.set(0);
  EXPECT_DOUBLE_EQ(timer.nextDelta(), 0) << "a clock that goes back gives no negative frame";
}

}  // namespace
}  // namespace engine
