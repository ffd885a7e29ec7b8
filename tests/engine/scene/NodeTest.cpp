/*
 * Pins down the rules of the scene tree: how a node's transform is built, how children are sorted,
 * who holds references and when nodes count as running. Most checks work on loose nodes without a
 * stage; the lifecycle test hands a scene to the shared director, which is why the fixture resets
 * it after each test.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using engine::Node;
using engine::Vec2;

namespace {

class NodeTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Director::shared().reset(); }
};

// The tolerance absorbs float rounding from the sine and cosine of a rotation and from inverting
// the transform.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(NodeTest, TransformAppliesAnchorScaleRotationThenPosition) {
  Node* node = Node::create();
  node->setContentSize(engine::Size(100, 50));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setPosition(Vec2(200, 300));
  // The anchor of a 100 x 50 node is its point (50, 25), which lands on the position. The corner
  // lies (50, 25) before it: 200 - 50 = 150 and 300 - 25 = 275.
  expectNear(node->convertToWorldSpace(Vec2(50, 25)), Vec2(200, 300));
  expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(150, 275));

  node->setScale(2);
  // Scaling happens around the anchor, so the corner's distance doubles to (100, 50) and the
  // corner moves to (100, 250).
  expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 250));

  // Clockwise: the right edge's midpoint turns downwards.
  node->setScale(1);
  node->setRotation(90);
  // The point is (50, 0) from the anchor. A clockwise quarter turn makes that (0, -50), with y
  // upwards, giving (200, 250); the next line takes the same point back.
  expectNear(node->convertToWorldSpace(Vec2(100, 25)), Vec2(200, 250));
  expectNear(node->convertToNodeSpace(Vec2(200, 250)), Vec2(100, 25));
}

TEST_F(NodeTest, NodeThatIgnoresItsAnchorIsPlacedByItsLowerLeftCorner) {
  Node* node = Node::create();
  node->setContentSize(engine::Size(100, 50));
  node->setAnchorPoint(Vec2(0.5f, 0.5f));
  node->setIgnoreAnchorPointForPosition(true);
  node->setPosition(Vec2(10, 20));
  // With the anchor still counted, the corner would be at (10 - 50, 20 - 25) = (-40, -5).
  expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
  const engine::Rect box = node->boundingBox();
  EXPECT_FLOAT_EQ(box.origin.x, 10);
  EXPECT_FLOAT_EQ(box.size.width, 100);
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInParentSpace) {
  Node* node = Node::create();
  node->setContentSize(engine::Size(40, 20));
  node->setAnchorPoint(Vec2(0.5f, 0));
  node->setPosition(Vec2(100, 100));
  node->setScale(0.5f);
  const engine::Rect box = node->boundingBox();
  // At half scale the node is 20 x 10. Half the width lies left of the position, 100 - 10 = 90,
  // while the anchor's y of 0 keeps the bottom at 100.
  EXPECT_FLOAT_EQ(box.origin.x, 90);
  EXPECT_FLOAT_EQ(box.origin.y, 100);
  EXPECT_FLOAT_EQ(box.size.width, 20);
  EXPECT_FLOAT_EQ(box.size.height, 10);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, -1);
  parent->addChild(c, 1);
  parent->addChild(d, 0);
  EXPECT_EQ(parent->children(), (std::vector<Node*>{b, d, a, c}));
  parent->reorderChild(a, 1);  // a new arrival: after c among equals
  EXPECT_EQ(parent->children(), (std::vector<Node*>{b, d, c, a}));
}

TEST_F(NodeTest, AttachingRetainsAndRemovingReleases) {
  Node* parent = Node::create();
  Node* child = Node::create();
  // This extra reference keeps the child alive after the parent lets go, so its count can still be
  // read; the release at the end balances it.
  child->retain();
  const unsigned before = child->retainCount();
  parent->addChild(child, 0, 7);
  EXPECT_EQ(child->retainCount(), before + 1);
  EXPECT_EQ(parent->getChildByTag(7), child);
  EXPECT_EQ(child->parent(), parent);
  parent->removeChild(child, true);
  EXPECT_EQ(child->retainCount(), before);
  EXPECT_EQ(child->parent(), nullptr);
  child->release();
}

TEST_F(NodeTest, ANodeWithAParentIsNotAddedTwice) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->addChild(child);
  // The second call is refused and does not move the child: it has to leave its first parent
  // before another can take it.
  second->addChild(child);
  EXPECT_EQ(child->parent(), first);
  EXPECT_EQ(second->childrenCount(), 0u);
}

TEST_F(NodeTest, EnteringAndLeavingTheStageFollowsTheTree) {
  engine::Scene* scene = engine::Scene::create();
  Node* child = Node::create();
  scene->addChild(child);
  EXPECT_FALSE(child->isRunning());
  engine::Director::shared().runWithScene(scene);
  EXPECT_TRUE(child->isRunning());
  Node* late = Node::create();
  // A node added below a running one starts at once, without waiting for a new scene.
  child->addChild(late);
  EXPECT_TRUE(late->isRunning());
  // Leaving spreads downwards: the grandchild stops as well, though it stays attached to the
  // removed child.
  child->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, LayersAndScenesAreWindowSized) {
  engine::Layer* layer = engine::Layer::create();
  EXPECT_EQ(layer->contentSize(), engine::Director::shared().winSize());
  EXPECT_TRUE(layer->ignoresAnchorPointForPosition());
  EXPECT_EQ(layer->typeName(), "Layer");
}

}  // namespace
