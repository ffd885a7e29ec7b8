#pragma once

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

// A running scene on a freshly reset director; nodes added to it are on stage.
class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    scene_ = Scene::create();
    Director::shared().runWithScene(scene_);
  }
  void TearDown() override { Director::shared().reset(); }

  Scene* scene() const { return scene_; }

  // A plain node on stage.
  Node* addNode() { return addNode(Node::create()); }
  template <class T>
  T* addNode(T* node) {
    scene_->addChild(node);
    return node;
  }

  static void tick(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) Director::shared().tick(dt);
  }

 private:
  Scene* scene_ = nullptr;
};

}  // namespace engine::testing
