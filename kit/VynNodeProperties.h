#pragma once

#include <cmath>
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

// The setters and getters that every kit node shares, mixed into a kit class over its engine
// base. Setters are named apply…, getters fetch…; each reads or writes one property.
template <class Base>
class VynNodeProperties : public Base {
 public:
  // Keeps the low 8 bits of an integer colour or opacity value, as the kit's callers expect.
  static unsigned char lowByte(long long value) { return static_cast<unsigned char>(value & 0xFF); }
  // Truncates toward zero first; not-a-number counts as 0.
  static unsigned char lowByteOf(float value) {
    return std::isfinite(value) ? lowByte(static_cast<long long>(value)) : 0;
  }

  void applyHidden(bool hidden) { this->setVisible(!hidden); }
  // The visibility flag as it is: true when the node is shown.
  bool fetchHidden() const { return this->isVisible(); }
  void applyAlpha(float alpha) { this->setOpacity(lowByteOf(alpha)); }
  float fetchAlpha() const { return this->opacity(); }
  void applyIgnoreAnchorePoint(bool use) { this->setIgnoreAnchorPointForPosition(!use); }
  bool fetchIgnoreAnchorePoint() const { return this->ignoresAnchorPointForPosition(); }
  float fetchWidth() const { return this->contentSize().width; }
  float fetchHeight() const { return this->contentSize().height; }
  void applyAction(engine::Action* action) { this->runAction(action); }
  unsigned fetchRunAction() const { return this->numberOfRunningActions(); }
  void applyReorder(engine::Node* child, int z) { this->reorderChild(child, z); }
  void addObject(engine::Node* child) { this->addChild(child, 0); }

  void applyPosition(float x, float y) { this->setPosition(engine::Vec2(x, y)); }
  void applyPosition(const engine::Node* node) { this->setPosition(node->position()); }
  void applyPositionX(float x) { this->setPosition(engine::Vec2(x, this->position().y)); }
  void applyPositionY(float y) { this->setPosition(engine::Vec2(this->position().x, y)); }
  void applyRotation(float degrees) { this->setRotation(degrees); }
  void applyScale(float scale) { this->setScale(scale); }
  void applyScaleX(float scale) { this->setScaleX(scale); }
  void applyScaleY(float scale) { this->setScaleY(scale); }
  void applyTag(int tag) { this->setTag(tag); }
  void applyAnchorPoint(float ax, float ay) { this->setAnchorPoint(engine::Vec2(ax, ay)); }

  engine::Vec2 fetchPosition() const { return this->position(); }
  float fetchPositionX() const { return this->position().x; }
  float fetchPositionY() const { return this->position().y; }
  float fetchScale() const { return this->scale(); }
  float fetchScaleX() const { return this->scaleX(); }
  float fetchScaleY() const { return this->scaleY(); }
  float fetchRotation() const { return this->rotation(); }
  int fetchTag() const { return this->tag(); }
};
