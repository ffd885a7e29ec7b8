#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionSupport.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the node in a straight line to a position, from where it is when the action starts.
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit MoveTo(const Vec2& position) : end_(position) {}
  Vec2 start_;
  Vec2 end_;
};

// Moves the node by an offset. Additive: it combines with anything else that moves the node.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& offset);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit MoveBy(const Vec2& offset) : offset_(offset) {}
  Vec2 offset_;
  AdditiveValue<Vec2> position_;
};

}  // namespace engine
