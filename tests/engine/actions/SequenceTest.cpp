/*
 * Checks that a sequence runs its members in order, hands over from one to the next at the right
 * time and runs its instant members once per run. The table-driven part builds an action whose
 * instants append letters to a string, feeds it chosen frame deltas and compares the string after
 * each frame. The remaining tests read durations and node positions instead. As the first frame
 * after runAction counts as time 0 whatever its delta, the tables open with a plain frame that
 * only starts the action.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/CaseName.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

// An instant action that appends a letter to a shared trace.
FiniteTimeAction* mark(std::string& trace, char letter) {
  // The trace is held by reference and must outlive the action; the letter is copied.
  return CallFunc::create([&trace, letter] { trace += letter; });
}

// Each step is a frame delta and the trace expected after that frame.
struct TraceCase {
  const char* name;
  // Builds the action inside the test, because it has to be bound to that test's own trace.
  std::function<Action*(std::string&)> make;
  // The strings are cumulative: a letter that is missing, repeated or out of order shows up in the
  // frame where it happens.
  std::vector<std::pair<float, std::string>> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

const TraceCase kTraceCases[] = {
    {"InstantsOnly", [](std::string& t) { return Sequence::create({mark(t, 'a'), mark(t, 'b')}); },
     {{kFrame, "ab"}, {kFrame, "ab"}, {kFrame, "ab"}}},
    {"SingleMember", [](std::string& t) { return Sequence::create({mark(t, 'a')}); }, {{kFrame, "a"}, {kFrame, "a"}}},
    {"InstantsBetweenDelays",
     [](std::string& t) {
       // The steps reach 0, 0.05, 0.1, 0.15, 0.2 and 0.25 s, so a runs at the end of the first
       // delay, b at the end of the second, and the last step shows that neither runs again.
       return Sequence::create({DelayTime::create(0.1f), mark(t, 'a'), DelayTime::create(0.1f), mark(t, 'b')});
     },
     {{kFrame, ""}, {0.05f, ""}, {0.05f, "a"}, {0.05f, "a"}, {0.05f, "ab"}, {0.05f, "ab"}}},
    {"OneFrameJumpsOverSeveralMembers",
     [](std::string& t) {
       // The whole sequence lasts 0.1 s, so the 1 s frame crosses all of it. The delay of zero
       // length must not hold c back to a later frame.
       return Sequence::create({DelayTime::create(0.05f), mark(t, 'a'), mark(t, 'b'), DelayTime::create(0),
                                mark(t, 'c'), DelayTime::create(0.05f), mark(t, 'd')});
     },
     {{kFrame, ""}, {1.0f, "abcd"}, {1.0f, "abcd"}}},
    {"JumpStopsInTheMiddle",
     [](std::string& t) {
       // The first jump ends at 0.2 s, past a but inside the second delay; the next reaches the
       // full 0.4 s and runs b.
       return Sequence::create({DelayTime::create(0.1f), mark(t, 'a'), DelayTime::create(0.3f), mark(t, 'b')});
     },
     {{kFrame, ""}, {0.2f, "a"}, {0.2f, "ab"}}},
    {"NestedSequences",
     [](std::string& t) {
       // The inner sequence starts in the same frame as a, so b runs at time 0. At 0.1 s the inner
       // one ends with c and the outer one goes straight on to d.
       return Sequence::create({mark(t, 'a'), Sequence::create({mark(t, 'b'), DelayTime::create(0.1f), mark(t, 'c')}),
                                mark(t, 'd')});
     },
     {{kFrame, "ab"}, {0.05f, "ab"}, {0.05f, "abcd"}, {0.05f, "abcd"}}},
    {"RepeatedInstantRunsEachPass", [](std::string& t) { return Repeat::create(mark(t, 'a'), 3); },
     {{kFrame, "aaa"}, {kFrame, "aaa"}}},
    {"RepeatedSequenceInOneLongFrame",
     [](std::string& t) { return Repeat::create(Sequence::create({mark(t, 'a'), DelayTime::create(0.1f)}), 3); },
     {{kFrame, "a"}, {1.0f, "aaa"}, {1.0f, "aaa"}}},
    {"RepeatedSequenceFrameByFrame",
     [](std::string& t) { return Repeat::create(Sequence::create({DelayTime::create(0.1f), mark(t, 'a')}), 3); },
     {{kFrame, ""}, {0.1f, "a"}, {0.1f, "aa"}, {0.1f, "aaa"}, {0.1f, "aaa"}}},
    {"SpawnRunsInstantsOnce",
     [](std::string& t) { return Spawn::create({mark(t, 'a'), DelayTime::create(0.1f), mark(t, 'b')}); },
     {{kFrame, "ab"}, {0.05f, "ab"}, {0.1f, "ab"}}},
    {"SequenceInsideSpawn",
     [](std::string& t) {
       // The inner sequence is over at 0.1 s while the spawn lasts 0.3 s; the final step checks
       // that the spawn's own end does not run a again.
       return Spawn::create({Sequence::create({DelayTime::create(0.1f), mark(t, 'a')}), DelayTime::create(0.3f)});
     },
     {{kFrame, ""}, {0.05f, ""}, {0.05f, "a"}, {0.5f, "a"}}},
    {"ElasticEasingSwingsTimeBackAndForth",
     [](std::string& t) {
       return EaseElasticInOut::create(
           Sequence::create({DelayTime::create(0.5f), mark(t, 'a'), DelayTime::create(0.5f), mark(t, 'b')}));
     },
     // Eased time dips below 0 at 0.4 s and overshoots past the end at 0.6 s: both instants run
     // then, once, and never again while time swings back.
     {{kFrame, ""}, {0.2f, ""}, {0.2f, ""}, {0.2f, "ab"}, {0.2f, "ab"}, {0.2f, "ab"}, {0.2f, "ab"}}},
    {"BackEasingBeforeTheStart",
     [](std::string& t) {
       // Eased time falls below 0 after a has run, which must not run it a second time. The later
       // deltas add up to 1.1 s, so the last step passes the end and runs b.
       return EaseBackIn::create(Sequence::create({mark(t, 'a'), DelayTime::create(1), mark(t, 'b')}));
     },
     {{kFrame, "a"}, {0.3f, "a"}, {0.3f, "a"}, {0.5f, "ab"}}},
};

class SequenceTraceTest : public StageFixture, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(SequenceTraceTest, RunsEveryInstantMemberExactlyOnceInOrder) {
  const TraceCase& c = GetParam();
  std::string trace;
  Node* node = addNode();
  node->runAction(c.make(trace));
  for (size_t i = 0; i < c.steps.size(); ++i) {
    tick(1, c.steps[i].first);
    EXPECT_EQ(trace, c.steps[i].second) << "after frame " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, SequenceTraceTest, ::testing::ValuesIn(kTraceCases),
                         caseName<TraceCase>);

using SequenceTest = StageFixture;

TEST_F(SequenceTest, DurationIsTheSumOfItsMembers) {
  // Place is instant: it adds nothing to the duration but still counts as a member.
  Sequence* sequence = Sequence::create({MoveBy::create(0.25f, Vec2()), DelayTime::create(0.5f), Place::create(Vec2())});
  EXPECT_FLOAT_EQ(sequence->duration(), 0.75f);
  EXPECT_EQ(sequence->size(), 3u);
  Sequence* two = Sequence::createWithTwoActions(DelayTime::create(1), DelayTime::create(2));
  EXPECT_FLOAT_EQ(two->duration(), 3);
}

TEST_F(SequenceTest, AbsoluteMemberCapturesItsStartWhenTheOneBeforeEnds) {
  Node* node = addNode();
  node->runAction(Sequence::create({MoveTo::create(0.5f, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(100, 100))}));
  // Half way through the second move. Had that move captured its start at runAction, from (0, 0),
  // x would be 50 here and not 100.
  tick(46);  // 0.75 s
  EXPECT_NEAR(node->position().x, 100, 1e-3);
  EXPECT_NEAR(node->position().y, 50, 1e-3);
  tick(15);
  EXPECT_FLOAT_EQ(node->position().y, 100);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, LastMemberEndsWhenTheSequenceEnds) {
  Node* node = addNode();
  node->runAction(Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(10, 0))}));
  // 60 ticks make 59/60 s, one frame short of the end.
  tick(60);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  EXPECT_LT(node->position().x, 10);
  tick();
  EXPECT_FLOAT_EQ(node->position().x, 10);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, RunningItAgainStartsFromTheFirstMember) {
  std::string trace;
  Node* node = addNode();
  // The reference keeps the sequence alive once the node has let go of it after the first run.
  RefPtr<Sequence> sequence = Sequence::create({mark(trace, 'a'), DelayTime::create(0.1f), mark(trace, 'b')});
  node->runAction(sequence.get());
  tick(1);
  // 0.2 s is past the 0.1 s length, so the first run is over before the sequence is started again.
  tick(1, 0.2f);
  node->runAction(sequence.get());
  tick(1);
  tick(1, 0.2f);
  EXPECT_EQ(trace, "abab");
}

}  // namespace
}  // namespace engine::testing
