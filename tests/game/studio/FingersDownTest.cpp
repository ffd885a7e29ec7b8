/*
 * Checks the order and membership of the touch list that FingersDown::of builds, and which
 * location previousOf reports for a finger. Each test gets fresh touches and an empty FingersDown
 * from the fixture, feeds it down and up calls, then asks for the list an event would carry.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "studio/FingersDown.h"

namespace {

engine::RefPtr<engine::Touch> finger(int id, engine::Vec2 from, engine::Vec2 to) {
  engine::RefPtr<engine::Touch> touch(new engine::Touch(id));
  touch->release();
  touch->moveTo(from);
  // The second move gives the touch a previous location different from its current one, which the
  // last test relies on.
  touch->moveTo(to);
  return touch;
}

class FingersDownTest : public ::testing::Test {
 protected:
  engine::RefPtr<engine::Touch> first = finger(1, {10, 10}, {20, 10});
  engine::RefPtr<engine::Touch> second = finger(2, {100, 50}, {100, 80});
  FingersDown down;
};

TEST_F(FingersDownTest, AnEventsFingersAreThoseInItThenTheOthersDownOldestFirst) {
  engine::RefPtr<engine::Touch> third = finger(3, {5, 5}, {5, 5});
  down.down(first.get());
  down.down(second.get());
  down.down(third.get());
  const engine::TouchSet fingers = down.of({second.get()});
  ASSERT_EQ(fingers.size(), 3u);
  EXPECT_EQ(fingers[0], second.get());
  EXPECT_EQ(fingers[1], first.get());
  EXPECT_EQ(fingers[2], third.get());
}

TEST_F(FingersDownTest, AFingerCountsOnceAndNotAfterItIsLifted) {
  down.down(first.get());
  down.down(first.get());
  down.down(second.get());
  // An empty event leaves just the held fingers, so three down calls for two fingers must count 2.
  EXPECT_EQ(down.of({}).size(), 2u);
  down.up(first.get());
  const engine::TouchSet left = down.of({});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], second.get());
  down.up(first.get());  // lifting it again changes nothing
  EXPECT_EQ(down.of({}).size(), 1u);
  down.up(second.get());
  EXPECT_TRUE(down.of({}).empty());
}

TEST_F(FingersDownTest, AFingerThatDidNotMoveInTheEventStandsWhereItIs) {
  EXPECT_EQ(FingersDown::previousOf(first.get(), {first.get()}), first->previousLocation());
  EXPECT_EQ(FingersDown::previousOf(first.get(), {second.get()}), first->location());
  // Were the two locations equal, both checks above would pass whichever one previousOf returned.
  EXPECT_NE(first->location(), first->previousLocation());
}

}  // namespace
