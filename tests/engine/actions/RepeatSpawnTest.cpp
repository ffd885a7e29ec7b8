/*
 * Steps a stage frame by frame and reads the node's position, rotation and count of running
 * actions to check how repeated and parallel actions spend their time. The first tick after
 * runAction counts as time 0, so n ticks of 1/60 s reach (n - 1)/60 s, and the tick counts below
 * allow for that. A finished action drops out of the node's running count, which tells a real end
 * from a member that is merely resting.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

using RepeatTest = StageFixture;

TEST_F(RepeatTest, LastsTimesTheInnerDurationAndAddsEachPass) {
  Node* node = addNode();
  Repeat* repeat = Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3);
  EXPECT_FLOAT_EQ(repeat->duration(), 0.3f);
  node->runAction(repeat);
  tick(7);
  EXPECT_FLOAT_EQ(node->position().x, 10);
  // Eighteen ticks so far make 17/60 s, just short of 0.3 s; the next one reaches the end.
  tick(11);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  tick();
  EXPECT_FLOAT_EQ(node->position().x, 30);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, EveryPassRecapturesTheStartOfAbsoluteActions) {
  Node* node = addNode();
  node->runAction(
      Repeat::create(Sequence::create({MoveTo::create(0.1f, Vec2(100, 0)), MoveBy::create(0.1f, Vec2(0, 50))}), 2));
  tick(16);  // 0.25 s: half way through the second pass's MoveTo, which starts at (100, 50)
  EXPECT_NEAR(node->position().x, 100, 1e-3);
  EXPECT_NEAR(node->position().y, 25, 1e-3);
  tick(15);
  EXPECT_FLOAT_EQ(node->position().x, 100);
  EXPECT_FLOAT_EQ(node->position().y, 50);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, RepeatForeverNeverEnds) {
  int calls = 0;
  Node* node = addNode();
  node->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.1f), CallFunc::create([&calls] { ++calls; })})));
  // 61 ticks make 1 s, which is ten passes of 0.1 s.
  tick(61);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  node->stopAllActions();
  tick(30);
  EXPECT_EQ(calls, 10);
}

TEST_F(RepeatTest, RepeatForeverCarriesTheOvershootIntoTheNextPass) {
  Node* node = addNode();
  node->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(10, 0))));
  tick();
  tick(10, 0.03f);  // passes end at 0.12 s, 0.21 s, ...: each leftover must count
  // Ten steps make 0.3 s, or three passes. If leftovers were dropped, a pass would take four steps
  // and the node would only reach 26.
  EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(RepeatTest, RepeatForeverRunsWholePassesInOneLongFrame) {
  Node* node = addNode();
  node->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(10, 0))));
  tick();
  // 3.5 passes in one frame: three whole ones add 30 and half of the fourth adds 5.
  tick(1, 0.35f);
  EXPECT_NEAR(node->position().x, 35, 1e-3);
  tick(1, 0.05f);
  EXPECT_NEAR(node->position().x, 40, 1e-3);
}

TEST_F(RepeatTest, RepeatForeverOfAnInstantSequenceRunsOncePerFrame) {
  int calls = 0;
  Node* node = addNode();
  node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&calls] { ++calls; })})));
  // A pass of no length uses up no time, so it must be held to one per frame or the first frame
  // would never finish.
  tick(5);
  EXPECT_EQ(calls, 5);
}

using SpawnTest = StageFixture;

TEST_F(SpawnTest, LastsAsLongAsItsLongestMember) {
  Node* node = addNode();
  Spawn* spawn = Spawn::create({MoveBy::create(0.2f, Vec2(10, 0)), RotateBy::create(0.5f, 50)});
  EXPECT_FLOAT_EQ(spawn->duration(), 0.5f);
  EXPECT_EQ(spawn->size(), 2u);
  node->runAction(spawn);
  tick(13);  // 0.2 s
  EXPECT_FLOAT_EQ(node->position().x, 10);
  // Turning 50 degrees in 0.5 s gives 20 degrees at 0.2 s.
  EXPECT_NEAR(node->rotation(), 20, 1e-3);
  tick(5);
  EXPECT_FLOAT_EQ(node->position().x, 10) << "a finished member must rest";
  tick(12);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  tick();
  EXPECT_FLOAT_EQ(node->rotation(), 50);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SpawnTest, TwoActionFormMatchesTheListForm) {
  Spawn* spawn = Spawn::createWithTwoActions(DelayTime::create(2), DelayTime::create(0.5f));
  EXPECT_FLOAT_EQ(spawn->duration(), 2);
}

}  // namespace
}  // namespace engine::testing
