/*
 * Checks that actions with no length, and containers that are empty or hold only such actions,
 * reach their end state on the first frame and then leave the node. Each table row pairs an action
 * with a probe that reads some of the node's properties as floats and with the values expected
 * after one tick. One parameterised test runs all the rows.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/StageFixture.h"
#include "engine/actions/ActionProbes.h"

namespace engine::testing {
namespace {

struct ZeroCase {
  const char* name;
  // Called inside the test, so the action is created once the fixture is ready and not during
  // static initialisation.
  std::function<Action*()> make;
  Probe probe;
  // Must hold as many values as the probe returns, in the same order.
  std::vector<float> end;
};

// Lets GoogleTest show a failing row by its name.
void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

// A time of 0 must not lead to a division by the duration. Containers still apply every member:
// five repeats of a move by 1 end at x = 5, while zero repeats of a 1 s move end at once without
// moving.
const ZeroCase kZeroCases[] = {
    {"MoveTo", [] { return MoveTo::create(0, Vec2(5, 6)); }, positionOf, {5, 6}},
    {"MoveBy", [] { return MoveBy::create(0, Vec2(5, 6)); }, positionOf, {5, 6}},
    {"JumpBy", [] { return JumpBy::create(0, Vec2(5, 6), 30, 3); }, positionOf, {5, 6}},
    {"RotateBy", [] { return RotateBy::create(0, 30); }, rotationOf, {30}},
    {"RotateTo", [] { return RotateTo::create(0, 30); }, rotationOf, {30}},
    {"ScaleTo", [] { return ScaleTo::create(0, 2); }, scaleOf, {2, 2}},
    {"ScaleBy", [] { return ScaleBy::create(0, 2, 3); }, scaleOf, {2, 3}},
    {"FadeTo", [] { return FadeTo::create(0, 10); }, opacityOf, {10}},
    {"FadeOut", [] { return FadeOut::create(0); }, opacityOf, {0}},
    {"DelayTime", [] { return DelayTime::create(0); }, positionOf, {0, 0}},
    {"Place", [] { return Place::create(Vec2(-3, 4)); }, positionOf, {-3, 4}},
    {"Hide", [] { return Hide::create(); }, visibilityOf, {0}},
    {"SequenceOfZeroMoves",
     [] { return Sequence::create({MoveBy::create(0, Vec2(1, 0)), MoveBy::create(0, Vec2(0, 2))}); }, positionOf,
     {1, 2}},
    {"EmptySequence", [] { return Sequence::create({}); }, positionOf, {0, 0}},
    {"SpawnOfZeroMoves",
     [] { return Spawn::create({MoveBy::create(0, Vec2(1, 0)), MoveBy::create(0, Vec2(0, 2))}); }, positionOf,
     {1, 2}},
    {"RepeatOfZeroMove", [] { return Repeat::create(MoveBy::create(0, Vec2(1, 0)), 5); }, positionOf, {5, 0}},
    {"RepeatNoTimes", [] { return Repeat::create(MoveBy::create(1, Vec2(1, 0)), 0); }, positionOf, {0, 0}},
    {"EasedZeroMove", [] { return EaseBackOut::create(MoveTo::create(0, Vec2(7, 0))); }, positionOf, {7, 0}},
    {"AnimateWithoutFrames", [] { return Animate::create(Animation::create()); }, positionOf, {0, 0}},
};

class ZeroDurationTest : public StageFixture, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroDurationTest, FinishesOnTheFirstFrame) {
  const ZeroCase& c = GetParam();
  Node* node = addNode();
  node->runAction(c.make());
  // runAction only registers the action; even one without length stays listed until the next tick.
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  tick();
  const std::vector<float> actual = c.probe(*node);
  // Fatal on a mismatch, because the loop below indexes the expected values by the size of the
  // actual ones.
  ASSERT_EQ(actual.size(), c.end.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], c.end[i]) << "value " << i;
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, ZeroDurationTest, ::testing::ValuesIn(kZeroCases), caseName<ZeroCase>);

}  // namespace
}  // namespace engine::testing
