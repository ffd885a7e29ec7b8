/*
 * Feeds null, negative, infinite and not-a-number arguments to the action factories and checks
 * both the log and what is left to run. Input falls into two groups: some calls are refused with a
 * null action, others are repaired, for example by reading a bad duration as zero or leaving out a
 * null member. The tests open a LogCapture before the faulty call so that its line is counted,
 * then run the result on a node. The last test checks instead that an easing curve leaving the
 * range 0 to 1 cannot wrap an opacity.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/CaseName.h"
#include "engine/support/Journal.h"
#include "engine/support/LogCapture.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

// Creations that must be refused: one log line naming the action, and no action.
struct RefusedCase {
  // Ends up in the test's name through caseName, so it has to be unique in its table and use only
  // characters googletest accepts there.
  const char* name;
  // A function rather than a finished action: the creation has to happen inside the test, while
  // its LogCapture is listening.
  std::function<Action*()> make;
  const char* logged;
};

// googletest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const RefusedCase kRefusedCases[] = {
    {"RepeatOfNothing", [] { return Repeat::create(nullptr, 3); }, "Repeat"},
    {"RepeatForeverOfNothing", [] { return RepeatForever::create(nullptr); }, "RepeatForever"},
    {"EaseOfNothing", [] { return EaseBackOut::create(nullptr); }, "easing"},
    {"RateEaseOfNothing", [] { return EaseIn::create(nullptr, 2); }, "easing"},
    {"AnimateWithoutAnimation", [] { return Animate::create(nullptr); }, "Animate"},
    {"CallFuncWithoutTarget", [] { return CallFunc::create(nullptr, callSelector(&Journal::ping)); }, "CallFunc"},
    {"CallFuncWithoutSelector", [] { return CallFunc::create(Journal::create(), nullptr); }, "CallFunc"},
    {"CallFuncWithEmptyFunction", [] { return CallFunc::create(std::function<void()>()); }, "CallFunc"},
    {"CallFuncNWithoutTarget", [] { return CallFuncN::create(nullptr, nodeSelector(&Journal::pingNode)); },
     "CallFuncN"},
    {"CallFuncNDWithoutSelector", [] { return CallFuncND::create(Journal::create(), nullptr, nullptr); },
     "CallFuncND"},
};

class RefusedActionTest : public StageFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedActionTest, LogsOneLineAndMakesNothing) {
  const RefusedCase& c = GetParam();
  LogCapture logs;
  Action* action = c.make();
  EXPECT_EQ(action, nullptr);
  // ASSERT, because the next line reads element 0 and an empty log would make that invalid.
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.lines()[0].find(c.logged), std::string::npos) << logs.lines()[0];
  Node* node = addNode();
  // The null result goes straight on to the node, as it would in a caller that does not check:
  // runAction has to hand back null and the next tick has to survive it.
  EXPECT_EQ(node->runAction(action), nullptr);
  tick();
}

INSTANTIATE_TEST_SUITE_P(Actions, RefusedActionTest, ::testing::ValuesIn(kRefusedCases),
                         caseName<RefusedCase>);

struct BadDurationCase {
  const char* name;
  float duration;
};

void PrintTo(const BadDurationCase& c, std::ostream* os) { *os << c.name; }

class BadDurationTest : public StageFixture, public ::testing::WithParamInterface<BadDurationCase> {};

TEST_P(BadDurationTest, IsLoggedAndReadAsZero) {
  LogCapture logs;
  MoveBy* move = MoveBy::create(GetParam().duration, Vec2(4, 0));
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.lines()[0].find("MoveBy"), std::string::npos);
  // With no duration left, the whole offset of 4 has to arrive on the first tick, after which the
  // action is gone.
  EXPECT_EQ(move->duration(), 0);
  Node* node = addNode();
  node->runAction(move);
  tick();
  EXPECT_FLOAT_EQ(node->position().x, 4);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// NaN compares false with everything, so a plain "less than zero" test would let it through;
// infinity passes such a test as well.
INSTANTIATE_TEST_SUITE_P(Actions, BadDurationTest,
                         ::testing::Values(BadDurationCase{"Negative", -1},
                                           BadDurationCase{"NotANumber", std::nanf("")},
                                           BadDurationCase{"Infinite", std::numeric_limits<float>::infinity()}),
                         caseName<BadDurationCase>);

using BadInputTest = StageFixture;

TEST_F(BadInputTest, NullMembersOfASequenceOrSpawnAreSkipped) {
  LogCapture logs;
  std::string trace;
  Sequence* sequence = Sequence::create({CallFunc::create([&trace] { trace += 'a'; }), nullptr,
                                         CallFunc::create([&trace] { trace += 'b'; })});
  Spawn* spawn = Spawn::create({nullptr, DelayTime::create(0.5f)});
  // One line for each of the two lists, since each holds one null.
  EXPECT_EQ(logs.lines().size(), 2u);
  EXPECT_EQ(sequence->size(), 2u);
  EXPECT_EQ(spawn->size(), 1u);
  EXPECT_FLOAT_EQ(spawn->duration(), 0.5f);
  addNode()->runAction(sequence);
  // Both callbacks are instant and fit into one tick; "ab" shows that closing the gap kept the
  // order.
  tick();
  EXPECT_EQ(trace, "ab");
}

TEST_F(BadInputTest, NegativeJumpCountJumpsNotAtAll) {
  LogCapture logs;
  Node* node = addNode();
  node->runAction(JumpBy::create(1, Vec2(60, 0), 50, -2));
  EXPECT_EQ(logs.lines().size(), 1u);
  // Tick 31 is 0.5 s, half of the 60 units: the bad count costs the jump its height but not its
  // travel.
  tick(31);
  EXPECT_NEAR(node->position().y, 0, 1e-4);
  EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(BadInputTest, EasingPastTheEndsKeepsOpacityInRange) {
  Node* node = addNode();
  node->setOpacity(200);
  // The fade covers 55 steps from 200. The curve swings about 10 % past both ends, so it asks for
  // roughly 194.5 at the lowest and 260.5 at the highest. The latter does not fit into eight bits
  // and would wrap to about 4, which the bound of 190 catches.
  node->runAction(EaseBackInOut::create(FadeTo::create(1, 255)));
  for (int i = 0; i < 61; ++i) {
    tick();
    ASSERT_GE(node->opacity(), 190) << "a dip below the start is fine, a wrap-around is not";
  }
  EXPECT_EQ(node->opacity(), 255);
}

}  // namespace
}  // namespace engine::testing
