/*
 * Runs each interval action for one second from a prepared node and compares what a probe reads at
 * the start, the middle and the end with a table. The table's functions build the action afresh
 * for each test, after the setup has given the node its starting state, because many end values
 * depend on that state. The middle is compared with a tolerance, the end almost to the last bit.
 * Two further tests cover uneven frame times and a node that joins the stage only later.
 */
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintActions.h"
#include "engine/support/StageFixture.h"
#include "engine/actions/ActionProbes.h"

namespace engine::testing {
namespace {

// Every case lasts one second: frame 1 applies progress 0, frame 31 progress 0.5, frame 61
// progress 1, and the action is gone after frame 61 but not after frame 60.
struct OneSecondCase {
  const char* name;
  // Has to run before runAction, so that relative actions start from the values it sets.
  std::function<void(Node&)> setup;
  std::function<Action*()> make;
  // Reads the node into a list of floats; the three lists below need the same length and order as
  // its result.
  Probe probe;
  std::vector<float> atStart;
  std::vector<float> atHalf;
  std::vector<float> atEnd;
  // Comes last with a default, so that only the two fades between 0 and 255 need to give it.
  float halfTolerance = 2e-3f;  // opacities are whole numbers: 127.5 may round either way
};

void PrintTo(const OneSecondCase& c, std::ostream* os) { *os << c.name; }

void placeAt(Node& n, float x, float y) { n.setPosition(x, y); }

// How some middles come about: JumpTo is at (50, 10) on its straight path and adds the full height
// of 40, giving y = 50, while two jumps touch the ground at half time. ScaleBy multiplies the
// starting scale, 1.5 · 2 = 3, so halfway is 2.25. TintBy takes blue from 100 to 200 by the
// middle, but 300 at the end is held at 255. The spawn's rotation is complete at 0.5 s and has to
// keep its 30 while the move goes on. FadeIn and FadeOut ignore the opacity of 100 set beforehand.
const OneSecondCase kOneSecondCases[] = {
    {"MoveTo", [](Node& n) { placeAt(n, 10, 20); }, [] { return MoveTo::create(1, Vec2(70, -40)); }, positionOf,
     {10, 20}, {40, -10}, {70, -40}},
    {"MoveBy", [](Node& n) { placeAt(n, 10, 20); }, [] { return MoveBy::create(1, Vec2(60, -60)); }, positionOf,
     {10, 20}, {40, -10}, {70, -40}},
    {"ScaleToUniform", [](Node&) {}, [] { return ScaleTo::create(1, 3); }, scaleOf, {1, 1}, {2, 2}, {3, 3}},
    {"ScaleToPerAxis", [](Node& n) { n.setScale(1, 2); }, [] { return ScaleTo::create(1, 2, 0.5f); }, scaleOf,
     {1, 2}, {1.5f, 1.25f}, {2, 0.5f}},
    {"ScaleByUniform", [](Node& n) { n.setScale(1.5f, 2); }, [] { return ScaleBy::create(1, 2); }, scaleOf,
     {1.5f, 2}, {2.25f, 3}, {3, 4}},
    {"ScaleByPerAxis", [](Node&) {}, [] { return ScaleBy::create(1, 2, 0.5f); }, scaleOf, {1, 1}, {1.5f, 0.75f},
     {2, 0.5f}},
    {"RotateTo", [](Node&) {}, [] { return RotateTo::create(1, 90); }, rotationOf, {0}, {45}, {90}},
    {"RotateToNegative", [](Node& n) { n.setRotation(30); }, [] { return RotateTo::create(1, -60); }, rotationOf,
     {30}, {-15}, {-60}},
    {"RotateByFromTen", [](Node& n) { n.setRotation(10); }, [] { return RotateBy::create(1, 10); }, rotationOf,
     {10}, {15}, {20}},
    {"RotateByMoreThanATurn", [](Node&) {}, [] { return RotateBy::create(1, -450); }, rotationOf, {0}, {-225},
     {-450}},
    {"JumpTo", [](Node&) {}, [] { return JumpTo::create(1, Vec2(100, 20), 40, 1); }, positionOf, {0, 0},
     {50, 50}, {100, 20}},
    {"JumpBy", [](Node& n) { placeAt(n, 10, 10); }, [] { return JumpBy::create(1, Vec2(100, 20), 40, 1); },
     positionOf, {10, 10}, {60, 60}, {110, 30}},
    {"JumpByTwoJumpsLandsBetween", [](Node&) {}, [] { return JumpBy::create(1, Vec2(100, 0), 40, 2); },
     positionOf, {0, 0}, {50, 0}, {100, 0}},
    {"FadeInStartsFromZero", [](Node& n) { n.setOpacity(100); }, [] { return FadeIn::create(1); }, opacityOf, {0},
     {127.5f}, {255}, 0.5f},
    {"FadeOutStartsFromFull", [](Node& n) { n.setOpacity(100); }, [] { return FadeOut::create(1); }, opacityOf,
     {255}, {127.5f}, {0}, 0.5f},
    {"FadeTo", [](Node&) {}, [] { return FadeTo::create(1, 55); }, opacityOf, {255}, {155}, {55}},
    {"TintTo", [](Node&) {}, [] { return TintTo::create(1, 55, 155, 255); }, colorOf, {255, 255, 255},
     {155, 205, 255}, {55, 155, 255}},
    {"TintByStopsAtChannelEnds", [](Node& n) { n.setColor(Color3B{100, 100, 100}); },
     [] { return TintBy::create(1, 100, -100, 200); }, colorOf, {100, 100, 100}, {150, 50, 200}, {200, 0, 255}},
    {"DelayTimeChangesNothing", [](Node& n) { placeAt(n, 5, 5); }, [] { return DelayTime::create(1); },
     positionOf, {5, 5}, {5, 5}, {5, 5}},
    {"SequenceOfMoves", [](Node&) {},
     [] { return Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10))}); },
     positionOf, {0, 0}, {10, 0}, {10, 10}},
    {"SpawnLastsForItsLongestMember", [](Node&) {},
     [] { return Spawn::create({MoveBy::create(1, Vec2(60, 0)), RotateBy::create(0.5f, 30)}); },
     [](const Node& n) { return std::vector<float>{n.position().x, n.rotation()}; }, {0, 0}, {30, 30}, {60, 30}},
    {"RepeatOfMove", [](Node&) {}, [] { return Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4); },
     positionOf, {0, 0}, {20, 0}, {40, 0}},
    {"EaseInOnMove", [](Node&) {}, [] { return EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2); }, positionOf,
     {0, 0}, {25, 0}, {100, 0}},
    {"EaseOutOnMove", [](Node&) {}, [] { return EaseOut::create(MoveTo::create(1, Vec2(100, 0)), 2); },
     positionOf, {0, 0}, {70.7107f, 0}, {100, 0}},
};

class OneSecondActionTest : public StageFixture, public ::testing::WithParamInterface<OneSecondCase> {};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* when,
                float tolerance = 2e-3f) {
  // ASSERT leaves only this helper, not the test that called it, but it does keep the loop from
  // reading past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << when << ", value " << i;
}

void expectExact(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  // EXPECT_FLOAT_EQ allows four units in the last place, so an end value that is merely close, as
  // from adding up many small steps, can fail here.
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "end value " << i;
}

TEST_P(OneSecondActionTest, StartsAtZeroPassesHalfwayAndEndsExactlyOnTime) {
  const OneSecondCase& c = GetParam();
  Node* node = addNode();
  c.setup(*node);
  node->runAction(c.make());

  tick();
  expectNear(c.probe(*node), c.atStart, "after the first frame");
  tick(30);
  expectNear(c.probe(*node), c.atHalf, "half way", c.halfTolerance);
  // Tick 60 shows 59 / 60 s, so the action must still be there.
  tick(29);
  EXPECT_EQ(node->numberOfRunningActions(), 1u) << "finished a frame early";
  // Sixty floating-point steps of 1/60 need not add up to exactly 1, yet the action has to finish
  // on this tick and not one later.
  tick();
  expectExact(c.probe(*node), c.atEnd);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  // More ticks must not move the node any further once the action is gone.
  tick(5);
  expectExact(c.probe(*node), c.atEnd);
}

INSTANTIATE_TEST_SUITE_P(Actions, OneSecondActionTest, ::testing::ValuesIn(kOneSecondCases),
                         caseName<OneSecondCase>);

// The end value must not depend on the frame rate, nor on frames that overshoot the end.
TEST_F(StageFixture, LongFramesStillEndOnTheExactValue) {
  Node* node = addNode();
  node->setPosition(3, 4);
  node->runAction(MoveBy::create(1, Vec2(0.1f, 0.7f)));
  // The first tick only starts the action at time 0. The three that follow reach 0.3, 0.6 and 1.3
  // s, so the last one oversteps the end by 0.3 s, which must not carry the node past its goal.
  tick(1);
  tick(1, 0.3f);
  tick(1, 0.3f);
  tick(1, 0.7f);
  EXPECT_FLOAT_EQ(node->position().x, 3 + 0.1f);
  EXPECT_FLOAT_EQ(node->position().y, 4 + 0.7f);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(StageFixture, ActionRunOnANodeOffStageWaitsUntilItEnters) {
  // Without a parent nothing else owns the node, so the test holds its own reference across the 40
  // ticks.
  RefPtr<Node> node = Node::create();
  node->runAction(MoveTo::create(0.5f, Vec2(30, 0)));
  // Longer than the whole move would take, so time spent off stage must not count.
  tick(40);
  EXPECT_EQ(node->position().x, 0);
  addNode(node.get());
  // 31 ticks after entering show 30 / 60 = 0.5 s: the action begins at its start and not somewhere
  // in the middle.
  tick(31);
  EXPECT_FLOAT_EQ(node->position().x, 30);
}

}  // namespace
}  // namespace engine::testing
