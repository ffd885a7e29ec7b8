/*
 * Checks what happens when several actions, or an action and other code, change one node at the
 * same time: relative actions must add their share to the current value rather than overwrite it.
 * The later tests cover absolute actions, which take their start when they are reached and turn by
 * the shorter way. The tests advance time with tick in frames of 1/60 second. An action's first
 * frame passes no time, so one second needs 61 ticks.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/support/CaseName.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

using AdditiveActionTest = StageFixture;

TEST_F(AdditiveActionTest, TwoConcurrentRotationsAddUp) {
  Node* node = addNode();
  node->runAction(RotateBy::create(1, 10));
  node->runAction(RotateBy::create(1, 10));
  // 31 ticks are half a second, so each action has turned the node by 5.
  tick(31);
  EXPECT_NEAR(node->rotation(), 10, 1e-3);
  tick(30);
  EXPECT_NEAR(node->rotation(), 20, 1e-4);
  // Finished actions must leave the node by themselves.
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(AdditiveActionTest, RotationsOfDifferentLengthsAddUp) {
  Node* node = addNode();
  node->setRotation(5);
  node->runAction(RotateBy::create(1, 10));
  node->runAction(RotateBy::create(0.5f, -30));
  tick(31);
  // The shorter action ends on this very frame with its full -30, while the longer one has added
  // 5. What the finished one added must stay when the other goes on.
  EXPECT_NEAR(node->rotation(), 5 + 5 - 30, 1e-3);
  tick(30);
  EXPECT_NEAR(node->rotation(), 5 + 10 - 30, 1e-4);
}

// The node's method that moves it every frame stands for any other code moving it.
class DriftingNode : public Node {
 public:
  static DriftingNode* create() {
    auto* node = new DriftingNode();
    node->autorelease();
    return node;
  }
  // Moves by one point a call and ignores the elapsed time, so the distance equals the number of
  // frames.
  void drift(float) { setPosition(position() + Vec2(1, 0)); }
};

TEST_F(AdditiveActionTest, MoveByAddsToWhateverElseMovesTheNode) {
  DriftingNode* node = addNode(DriftingNode::create());
  node->schedule(timerSelector(&DriftingNode::drift));
  node->runAction(MoveBy::create(1, Vec2(60, 30)));
  tick(61);
  // The drift acts on all 61 frames, the first included, and the move adds its 60. An action
  // writing start plus offset would wipe out the drift.
  EXPECT_NEAR(node->position().x, 61 + 60, 1e-3);
  EXPECT_NEAR(node->position().y, 30, 1e-4);
}

TEST_F(AdditiveActionTest, ConcurrentScaleBysAddTheirChanges) {
  Node* node = addNode();
  // If the factors were multiplied, x would end at 2 × 3 = 6 and not at 4.
  node->runAction(ScaleBy::create(1, 2));
  node->runAction(ScaleBy::create(1, 3, 1));
  tick(61);
  // Each adds start × (factor − 1): 1 + 1 + 2 on x, 1 + 1 + 0 on y.
  EXPECT_NEAR(node->scaleX(), 4, 1e-4);
  EXPECT_NEAR(node->scaleY(), 2, 1e-4);
}

TEST_F(AdditiveActionTest, JumpByAndMoveByTogetherLandOnTheSumOfTheirOffsets) {
  Node* node = addNode();
  node->runAction(JumpBy::create(1, Vec2(100, 0), 20, 2));
  node->runAction(MoveBy::create(1, Vec2(0, 50)));
  tick(16);  // a quarter: top of the first arc
  EXPECT_NEAR(node->position().x, 25, 1e-3);
  // The jump is at its full height of 20 while the move has done a quarter of its 50, which is
  // 12.5.
  EXPECT_NEAR(node->position().y, 20 + 12.5f, 1e-3);
  tick(45);
  EXPECT_NEAR(node->position().x, 100, 1e-4);
  EXPECT_NEAR(node->position().y, 50, 1e-4);
}

TEST_F(AdditiveActionTest, MoveToInASequenceStartsFromWhereTheNodeIsWhenItIsReached) {
  Node* node = addNode();
  node->runAction(Sequence::create({DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(100, 0))}));
  tick(11);
  node->setPosition(0, 40);  // moved during the delay
  tick(35);                  // 0.75 s: half way through the move
  // 11 + 35 ticks are 45/60 second. The move starts from (0, 40), so half way is (50, 20); a start
  // stored when the action was created would give y = 0.
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  EXPECT_NEAR(node->position().y, 20, 1e-3);
  tick(15);
  EXPECT_FLOAT_EQ(node->position().x, 100);
  EXPECT_FLOAT_EQ(node->position().y, 0);
}

// Where the node points, in [0, 360).
float heading(float degrees) {
  // fmod keeps the sign of its argument: -170 stays -170 and needs a full turn added to become
  // 190.
  const float h = std::fmod(degrees, 360.0f);
  return h < 0 ? h + 360 : h;
}

// The smaller angle between two headings.
float angleBetween(float a, float b) {
  // Headings 350 and 10 differ by 340, but the way across zero is only 20.
  const float d = std::fabs(heading(a) - heading(b));
  return std::fmin(d, 360 - d);
}

struct RotateToCase {
  const char* name;
  float from;
  float to;
  float headingHalfWay;
};

void PrintTo(const RotateToCase& c, std::ostream* os) { *os << c.name; }

class RotateToShortWayTest : public StageFixture, public ::testing::WithParamInterface<RotateToCase> {};

TEST_P(RotateToShortWayTest, TurnsLessThanHalfATurnAndEndsOnTheAngle) {
  const RotateToCase& c = GetParam();
  Node* node = addNode();
  node->setRotation(c.from);
  node->runAction(RotateTo::create(1, c.to));
  tick();
  EXPECT_LT(angleBetween(node->rotation(), c.from), 1e-3) << "the first frame must not turn the node";
  tick(30);
  // Compared as headings, because the rotation on the way may be off by whole turns.
  EXPECT_LT(angleBetween(node->rotation(), c.headingHalfWay), 1e-3) << "rotation " << node->rotation();
  tick(30);
  // The rotation must be the very number asked for, not just the same heading: the case from 45 to
  // 405 ends at 405.
  EXPECT_FLOAT_EQ(node->rotation(), c.to);
}

// The last number is the heading in the middle of the shorter way. From 0 to 270 that way is 90
// back, so half of it points to -45, which is 315. From 720, which points to 0, a turn to 90
// passes 45.
const RotateToCase kRotateToCases[] = {
    {"AcrossZeroClockwise", 350, 10, 0},
    {"AcrossZeroCounterClockwise", 10, 350, 0},
    {"ThreeQuartersIsAQuarterBack", 0, 270, 315},
    {"FromSeveralTurns", 720, 90, 45},
    {"AcrossTheBottom", -170, 170, 180},
    {"AlreadyThere", 45, 405, 45},
};

INSTANTIATE_TEST_SUITE_P(Actions, RotateToShortWayTest, ::testing::ValuesIn(kRotateToCases),
                         caseName<RotateToCase>);

}  // namespace
}  // namespace engine::testing
