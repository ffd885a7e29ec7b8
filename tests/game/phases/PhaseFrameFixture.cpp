/*
 * Gives each phase test a freshly launched game with its own temporary writable directory, and the
 * helpers that stage a layer, touch nodes and check positions, scales and scene changes. Set-up
 * redirects the writable path before launch, and tear-down puts the old path back before deleting
 * the directory. An ASSERT in one of these helpers ends only the helper, not the test that called
 * it.
 */
#include "game/phases/PhaseFrameFixture.h"

#include <cstdlib>
#include <filesystem>

void PhaseFrameFixture::SetUp() {
  GameHarness::SetUp();
  previousWritable_ = engine::FileUtils::shared().writablePath();
  // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not a
  // string literal.
  char pattern[] = "/tmp/pelliwig-phase-XXXXXX";
  const char* made = mkdtemp(pattern);
  ASSERT_NE(made, nullptr);
  writableDir_ = std::string(made) + "/";
  ASSERT_TRUE(engine::FileUtils::shared().setWritablePath(writableDir_));
  launch();
}

void PhaseFrameFixture::TearDown() {
  GameHarness::TearDown();
  engine::FileUtils::shared().setWritablePath(previousWritable_);
  // Given an error code, remove_all reports a failure instead of throwing, so a leftover directory
  // does not fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(writableDir_, ignored);
}

void PhaseFrameFixture::putOnStage(engine::Node* layer) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer, 0);
  engine::Director::shared().replaceScene(scene);
  frames(1);
}

engine::Vec2 PhaseFrameFixture::centreOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void PhaseFrameFixture::touchOn(const engine::Node* node) {
  const engine::Vec2 at = centreOf(node);
  touchDown(at);
  touchUp(at);
}

engine::TransitionScene* PhaseFrameFixture::transitionOnStage() {
  frames(1);
  return dynamic_cast<engine::TransitionScene*>(engine::Director::shared().runningScene());
}

void PhaseFrameFixture::expectSceneChange(int kind, float duration, const std::string& target) {
  engine::TransitionScene* transition = transitionOnStage();
  ASSERT_NE(transition, nullptr) << "no transition started";
  // The model exists only to supply the type name that belongs to this kind, so its own duration
  // plays no part in the check.
  const engine::TransitionScene* model =
      engine::createTransition(static_cast<engine::TransitionKind>(kind), 1.0f, engine::Scene::create());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(transition->typeName(), model->typeName());
  EXPECT_FLOAT_EQ(transition->duration(), duration);
  ASSERT_NE(transition->incoming()->mainLayer(), nullptr);
  EXPECT_EQ(transition->incoming()->mainLayer()->typeName(), target);
}

void PhaseFrameFixture::expectAt(const engine::Node* node, engine::Vec2 ref, float tolerance) {
  ASSERT_NE(node, nullptr);
  EXPECT_NEAR(node->position().x, layout::refX(ref.x), tolerance) << "reference x " << ref.x;
  EXPECT_NEAR(node->position().y, layout::refY(ref.y), tolerance) << "reference y " << ref.y;
}

void PhaseFrameFixture::expectScale(const engine::Node* node, const PhaseScale& scale, float tolerance) {
  ASSERT_NE(node, nullptr);
  EXPECT_NEAR(node->scaleX(), scale.scaleX(), tolerance);
  EXPECT_NEAR(node->scaleY(), scale.scaleY(), tolerance);
}
