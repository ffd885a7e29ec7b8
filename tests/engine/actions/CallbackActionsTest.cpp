/*
 * Checks actions that take effect at one moment, above all callbacks that change the very node
 * whose action is calling them. Callbacks come as selectors on a target or as function objects,
 * mostly inside sequences whose delays fix the tick on which they fire. Since the first tick shows
 * time 0, a delay of 0.1 s ends on tick 7 and one of 0.05 s on tick 4. Journal records selector
 * calls, and WatchedNode reports its own destruction, so the tests can tell when the last
 * reference went. Visibility, placing and blinking follow at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/support/Journal.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

// A node that says when it is destroyed.
class WatchedNode : public Node {
 public:
  // The node starts with the reference from new, which autorelease hands to the pool. Once that is
  // given back, only owners such as the parent keep the node alive.
  static WatchedNode* create(bool* destroyed) {
    auto* node = new WatchedNode(destroyed);
    node->autorelease();
    return node;
  }
  // Writes through the pointer it was given, so the flag has to outlive the node.
  ~WatchedNode() override { *destroyed_ = true; }
  // Takes a Node* only to fit nodeSelector. When the parent holds the last reference, this call
  // destroys the object it runs on, so no member may be touched after it.
  void leave(Node*) { removeFromParentAndCleanup(true); }

 private:
  explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
  bool* destroyed_;
};

using CallbackTest = StageFixture;

TEST_F(CallbackTest, SelectorFormsCallTheTargetWithTheNodeAndData) {
  RefPtr<Journal> journal = Journal::create();
  Node* node = addNode();
  int data = 7;
  node->runAction(Sequence::create({CallFunc::create(journal.get(), callSelector(&Journal::ping)),
                                    CallFuncN::create(journal.get(), nodeSelector(&Journal::pingNode)),
                                    CallFuncND::create(journal.get(), nodeDataSelector(&Journal::pingNodeData), &data)}));
  // All three calls are instant, so one tick reaches them all, in list order.
  tick();
  ASSERT_EQ(journal->entries().size(), 3u);
  EXPECT_EQ(journal->entries()[0].what, "ping");
  EXPECT_EQ(journal->entries()[1].what, "pingNode");
  EXPECT_EQ(journal->entries()[1].node, node);
  EXPECT_EQ(journal->entries()[2].what, "pingNodeData");
  EXPECT_EQ(journal->entries()[2].node, node);
  // Compares the address: the pointer has to come through unchanged, whatever it points to.
  EXPECT_EQ(journal->entries()[2].data, &data);
}

TEST_F(CallbackTest, FunctionFormsAreCalledOnceWhenReached) {
  Node* node = addNode();
  Node* seen = nullptr;
  int calls = 0;
  node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&calls] { ++calls; }),
                                    CallFuncN::create([&seen](Node* n) { seen = n; })}));
  // Tick 6 shows 5 / 60 = 0.083 s, just short of the delay; the next tick shows 0.1 s and runs
  // both callbacks.
  tick(6);
  EXPECT_EQ(calls, 0);
  tick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, node);
  tick(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(CallbackTest, TheTargetStaysAliveUntilTheActionIsGone) {
  bool destroyed = false;
  auto* journal = new Journal(&destroyed);
  Node* node = addNode();
  node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(journal, callSelector(&Journal::ping))}));
  // Gives up the reference from new. From here on the action's own reference is what keeps the
  // journal alive.
  journal->release();
  tick(3);
  EXPECT_FALSE(destroyed);
  // Tick 8 in all, one past the ping at 0.1 s, so the sequence is finished and has let go of its
  // target.
  tick(5);
  EXPECT_TRUE(destroyed) << "released with the finished action";
}

// Run under AddressSanitizer: the node's last owner lets go inside its own action's callback.
TEST_F(CallbackTest, CallbackThatRemovesItsOwnNodeDuringASequence) {
  bool destroyed = false;
  WatchedNode* node = addNode(WatchedNode::create(&destroyed));
  int after = 0;
  // The move and the second callback come after the removal, so any progress past it would show up
  // in after.
  node->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create(node, nodeSelector(&WatchedNode::leave)),
                                    MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&after] { ++after; })}));
  // A second action on the same node, so the removal also happens while another entry is still
  // running.
  node->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(0, 1))));
  tick(3);
  EXPECT_FALSE(destroyed);
  tick();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(scene()->childrenCount(), 0u);
  tick(20);
  EXPECT_EQ(after, 0) << "a removed node's actions must stop";
}

TEST_F(CallbackTest, CallbackThatRemovesItsNodeInsideASpawnOrARepeat) {
  bool spawnNodeGone = false;
  bool repeatNodeGone = false;
  Node* bystander = addNode();
  auto leave = [](Node* n) { n->removeFromParentAndCleanup(true); };
  // Leaves on the first tick, while its sibling in the spawn still has 0.2 s to go.
  addNode(WatchedNode::create(&spawnNodeGone))
      ->runAction(Spawn::create({CallFuncN::create(leave), MoveBy::create(0.2f, Vec2(5, 0))}));
  addNode(WatchedNode::create(&repeatNodeGone))
      ->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFuncN::create(leave)})));
  bystander->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
  // The repeated sequence reaches its callback on tick 7, so both nodes are gone by tick 8.
  tick(8);
  EXPECT_TRUE(spawnNodeGone);
  EXPECT_TRUE(repeatNodeGone);
  tick(30);
  // An unrelated node has to be served to the end, even though others vanished in the middle of a
  // tick.
  EXPECT_FLOAT_EQ(bystander->position().x, 50);
}

TEST_F(CallbackTest, CallbackMayReplaceTheActionsOfItsNode) {
  Node* node = addNode();
  auto restart = [](Node* n) {
    // Stops the sequence that is calling right now. It must not go on to its move to 99
    // afterwards, and the new move must not be swept away with it.
    n->stopAllActions();
    n->runAction(MoveTo::create(0.1f, Vec2(-5, 0)));
  };
  node->runAction(Sequence::create({DelayTime::create(0.05f), CallFuncN::create(restart),
                                    MoveTo::create(0.1f, Vec2(99, 0))}));
  tick(4);
  // Just the replacement: the sequence is gone although it had a member left.
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  tick(8);
  EXPECT_FLOAT_EQ(node->position().x, -5);
}

using InstantActionTest = StageFixture;

TEST_F(InstantActionTest, VisibilityActionsInASequence) {
  Node* node = addNode();
  std::string seen;
  auto note = [&seen](Node* n) { seen += n->isVisible() ? 'v' : 'h'; };
  node->runAction(Sequence::create({Hide::create(), CallFuncN::create(note), Show::create(), CallFuncN::create(note),
                                    ToggleVisibility::create(), CallFuncN::create(note), ToggleVisibility::create(),
                                    CallFuncN::create(note)}));
  tick();
  // Hide gives h, Show v, and the two toggles h and v again.
  EXPECT_EQ(seen, "hvhv");
}

TEST_F(InstantActionTest, PlaceInASequenceHappensWhenReached) {
  Node* node = addNode();
  node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), Place::create(Vec2(-1, -1))}));
  // 5 / 60 s puts the node at about 8.3. On the next tick the move ends and the placement
  // overrides its end value within the same tick.
  tick(6);
  EXPECT_GT(node->position().x, 0);
  tick();
  EXPECT_EQ(node->position(), Vec2(-1, -1));
}

using BlinkTest = StageFixture;

TEST_F(BlinkTest, HidesInTheSecondHalfOfEachBlinkAndRestoresVisibility) {
  Node* node = addNode();
  node->runAction(Blink::create(1, 2));
  std::string pattern;
  for (int k = 0; k < 61; ++k) {
    tick();
    if (k % 8 == 0) pattern += node->isVisible() ? 'v' : 'h';
  }
  // Samples at 0, 8/60, 16/60, ... s: blinks are 0.5 s long, hidden from 0.25 to 0.5 and 0.75 to 1.
  EXPECT_EQ(pattern, "vvhhvvhh");
  EXPECT_TRUE(node->isVisible());
}

TEST_F(BlinkTest, StoppedHalfWayGivesBackTheFormerVisibility) {
  Node* node = addNode();
  node->runAction(Blink::create(1, 2));
  // Tick 20 shows 19 / 60 = 0.32 s, inside the first hidden stretch from 0.25 to 0.5 s.
  tick(20);
  ASSERT_FALSE(node->isVisible());
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace engine::testing
