/*
 * Tests easing twice: first the bare curves as functions of progress, then the actions that feed a
 * curve's output to an inner action. A table gives each curve its known value at one half, and
 * separate tests pin down swings, bounces and turning points. For actions, track() records a
 * node's x over 61 ticks, so index i holds the position at i / 60 s, index 30 the middle and the
 * last index the end. Curves may leave the range 0 to 1 on the way, and inner actions have to
 * follow them there.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/CaseName.h"
#include "engine/support/LogCapture.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

using Curve = std::function<float(float)>;

struct CurveCase {
  const char* name;
  Curve curve;
  // The curve's value at t = 0.5, worked out apart from the code under test.
  float atHalf;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

// The expected values settle which formula is meant. Power-out takes the root, 0.5^(1/2) = 0.7071,
// and not 1 − 0.5² = 0.75. Each In and Out pair mirrors the other for back, elastic and bounce: 1
// − 0.765625 = 0.234375. Elastic-out with period 0.4 is exactly 1 because its sine is at a full
// turn there, while period 0.3 gives 1 + 2^−5 · 0.5 = 1.015625.
const CurveCase kCurveCases[] = {
    {"PowerInRate2", [](float t) { return easing::powerIn(t, 2); }, 0.25f},
    {"PowerInRate3", [](float t) { return easing::powerIn(t, 3); }, 0.125f},
    {"PowerOutRate2", [](float t) { return easing::powerOut(t, 2); }, 0.70710678f},
    {"PowerInOutRate2", [](float t) { return easing::powerInOut(t, 2); }, 0.5f},
    {"BackIn", easing::backIn, -0.0876975f},
    {"BackOut", easing::backOut, 1.0876975f},
    {"BackInOut", easing::backInOut, 0.5f},
    {"ElasticIn", [](float t) { return easing::elasticIn(t, 0.3f); }, -0.015625f},
    {"ElasticOut", [](float t) { return easing::elasticOut(t, 0.3f); }, 1.015625f},
    {"ElasticOutPeriod04", [](float t) { return easing::elasticOut(t, 0.4f); }, 1.0f},
    {"ElasticInOut", [](float t) { return easing::elasticInOut(t, 0.3f); }, 0.5f},
    {"BounceIn", easing::bounceIn, 0.234375f},
    {"BounceOut", easing::bounceOut, 0.765625f},
    {"BounceInOut", easing::bounceInOut, 0.5f},
    {"SineIn", easing::sineIn, 0.29289322f},
    {"SineOut", easing::sineOut, 0.70710678f},
    {"SineInOut", easing::sineInOut, 0.5f},
    {"ExponentialIn", easing::exponentialIn, 0.03125f},
    {"ExponentialOut", easing::exponentialOut, 0.96875f},
    {"ExponentialInOut", easing::exponentialInOut, 0.5f},
};

class EasingCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurveTest, StartsAtZeroEndsAtOneAndPassesTheKnownMiddle) {
  const CurveCase& c = GetParam();
  // Exact on purpose: an eased action has to start and finish on its precise values. The usual
  // exponential formula 2^(10(t − 1)) gives about 0.001 at t = 0, so it does not meet this by
  // itself.
  EXPECT_EQ(c.curve(0), 0.0f);
  EXPECT_EQ(c.curve(1), 1.0f);
  EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-5);
}

TEST_P(EasingCurveTest, IsContinuous) {
  const CurveCase& c = GetParam();
  // Steps of 0.0005 leave room for steep but unbroken curves: the square root of power-out climbs
  // 0.022 in its first step, under the bound of 0.05. A break between two branches of a formula
  // would exceed it if it were larger than that.
  const int steps = 2000;
  for (int i = 0; i < steps; ++i) {
    const float a = static_cast<float>(i) / steps;
    const float b = static_cast<float>(i + 1) / steps;
    ASSERT_LT(std::fabs(c.curve(b) - c.curve(a)), 0.05f) << "jump between " << a << " and " << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Easing, EasingCurveTest, ::testing::ValuesIn(kCurveCases),
                         caseName<CurveCase>);

// The lowest (or highest) value of a curve over [0, 1].
float extreme(const Curve& curve, bool lowest) {
  // Starts from the value at 0, so the loop begins at 1 and includes t = 1. The grid is fine
  // enough for the tolerance of 1e-6 used below.
  float best = curve(0);
  for (int i = 1; i <= 100000; ++i) {
    const float v = curve(static_cast<float>(i) / 100000);
    best = lowest ? std::fmin(best, v) : std::fmax(best, v);
  }
  return best;
}

TEST(BackEasing, OvershootsByTenPercent) {
  // With overshoot s the dip is −s·u²/3 at u = 2s / (3(s + 1)): −0.1000041 for s = 1.70158.
  EXPECT_NEAR(extreme(easing::backIn, true), -0.1000041f, 1e-6);
  // Back-out is back-in turned around, 1 − backIn(1 − t), so the dip below 0 becomes an equal rise
  // above 1.
  EXPECT_NEAR(extreme(easing::backOut, false), 1.1000041f, 1e-6);
  // In-out squeezes the curve for s' = 1.525 s into each half, at half the height: −0.100151.
  EXPECT_NEAR(extreme(easing::backInOut, true), -0.100151f, 1e-5);
  EXPECT_NEAR(extreme(easing::backInOut, false), 1.100151f, 1e-5);
}

TEST(ElasticEasing, PeriodSetsTheSwing) {
  // 2^−2.5 = 0.176777 times sin 210° = −0.5 gives −0.088388, added to 1. Elastic-in at 0.75 is the
  // mirror image, 1 − 0.911612.
  EXPECT_NEAR(easing::elasticOut(0.25f, 0.3f), 0.911612f, 1e-5);
  EXPECT_NEAR(easing::elasticIn(0.75f, 0.3f), 0.088388f, 1e-5);
}

TEST(BounceEasing, TouchesOneAtEachBounce) {
  // The arcs meet where the curve touches 1, so these points also check the seams between
  // branches. The last line takes the bottom of the second arc, halfway between 1 / 2.75 and 2 /
  // 2.75.
  EXPECT_NEAR(easing::bounceOut(1 / 2.75f), 1, 1e-5);
  EXPECT_NEAR(easing::bounceOut(2 / 2.75f), 1, 1e-5);
  EXPECT_NEAR(easing::bounceOut(2.5f / 2.75f), 1, 1e-5);
  EXPECT_NEAR(easing::bounceOut(1.5f / 2.75f), 0.75f, 1e-5);
}

using EaseActionTest = StageFixture;

// The x position after each frame of a one-second eased move from 0 to 100.
std::vector<float> track(Node* node, Action* action) {
  node->runAction(action);
  std::vector<float> xs;
  for (int i = 0; i < 61; ++i) {
    Director::shared().tick(kFrame);
    xs.push_back(node->position().x);
  }
  return xs;
}

TEST_F(EaseActionTest, BackOutPassesTheTargetAndEndsOnIt) {
  const std::vector<float> xs = track(addNode(), EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
  // The tolerance covers sampling: the true peak lies between two of the 61 positions.
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 110.0f, 0.05f);
  EXPECT_FLOAT_EQ(xs.back(), 100);
}

TEST_F(EaseActionTest, BackInBacksUpFirst) {
  const std::vector<float> xs = track(addNode(), EaseBackIn::create(MoveTo::create(1, Vec2(100, 0))));
  EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), -10.0f, 0.05f);
  EXPECT_FLOAT_EQ(xs.back(), 100);
}

TEST_F(EaseActionTest, ElasticWithoutAPeriodUsesTheDefault) {
  const std::vector<float> plain = track(addNode(), EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0))));
  const std::vector<float> explicitPeriod =
      track(addNode(), EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0)), 0.3f));
  const std::vector<float> otherPeriod =
      track(addNode(), EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0)), 0.45f));
  // Compares whole tracks for equality, so the default has to be exactly 0.3. The third track
  // shows that the period matters at all.
  EXPECT_EQ(plain, explicitPeriod);
  EXPECT_NE(plain, otherPeriod);
}

// Back-out easing overshoots by 10 %: a compound action must hand that on to the member that
// is running at the end, not cut it at 1.
struct OvershootCase {
  const char* name;
  std::function<ActionInterval*()> make;
  // The highest x the move should reach, given that the outer curve peaks at 1.1.
  float peak;
};

void PrintTo(const OvershootCase& c, std::ostream* os) { *os << c.name; }

// The same peak means different things to different members. In the sequence, 1.1 of one second is
// 0.6 s into a member lasting 0.5 s, so progress 1.2 and x = 120. In the repeat, the second pass
// also gets 1.2, but over 50 units that start at 50, so 50 + 60 = 110. The spawn's move spans the
// full second and peaks at 110.
const OvershootCase kOvershootCases[] = {
    {"Spawn", [] { return Spawn::create({MoveTo::create(1, Vec2(100, 0)), DelayTime::create(0.5f)}); }, 110},
    {"SequenceLastMember",
     [] { return Sequence::create({DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(100, 0))}); }, 120},
    {"RepeatLastPass", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(50, 0)), 2); }, 110},
};

class EasedCompoundTest : public StageFixture, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(EasedCompoundTest, OvershootReachesTheRunningMember) {
  const std::vector<float> xs = track(addNode(), EaseBackOut::create(GetParam().make()));
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), GetParam().peak, 0.05f);
  EXPECT_NEAR(xs.back(), 100, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Easing, EasedCompoundTest, ::testing::ValuesIn(kOvershootCases), caseName<OvershootCase>);

TEST_F(EaseActionTest, EaseKeepsTheInnerDuration) {
  EXPECT_FLOAT_EQ(EaseSineInOut::create(MoveTo::create(0.7f, Vec2()))->duration(), 0.7f);
  EXPECT_FLOAT_EQ(EaseIn::create(MoveTo::create(0.4f, Vec2()), 3)->duration(), 0.4f);
}

TEST_F(EaseActionTest, RelativeInnerActionsFollowTheCurveToo) {
  const std::vector<float> xs = track(addNode(), EaseBounceOut::create(MoveBy::create(1, Vec2(100, 0))));
  // Index 30 is t = 0.5, where bounce-out is 0.765625.
  EXPECT_NEAR(xs[30], 76.5625f, 1e-3);
  EXPECT_NEAR(xs.back(), 100, 1e-4);
}

TEST_F(EaseActionTest, PlainEasePassesProgressThrough) {
  const std::vector<float> xs = track(addNode(), ActionEase::create(MoveTo::create(1, Vec2(100, 0))));
  EXPECT_NEAR(xs[30], 50, 1e-3);
}

TEST_F(EaseActionTest, RateOfZeroIsLoggedAndReadAsLinear) {
  LogCapture logs;
  EaseIn* eased = EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 0);
  ASSERT_EQ(logs.lines().size(), 1u);
  // A rate of 0 would make t^0 = 1 and put the node at its target at once; with 1 the curve is a
  // straight line and the middle is 50.
  EXPECT_FLOAT_EQ(eased->parameter(), 1);
  const std::vector<float> xs = track(addNode(), eased);
  EXPECT_NEAR(xs[30], 50, 1e-3);
}

}  // namespace
}  // namespace engine::testing
