/*
 * Sets up a stage root that takes the window's size once, at init; its main layer is the first
 * child in drawing order.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::shared().winSize());
  return true;
}

Node* Scene::mainLayer() const {
  const auto& kids = children();
  return kids.empty() ? nullptr : kids.front();
}

}  // namespace engine
