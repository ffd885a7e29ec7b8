#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionSupport.h"
#include "engine/base/Geometry.h"

namespace engine {

// Jumps the node to a position along `jumps` equal parabolic arcs that rise `height` points
// above the straight line from where the node is when the action starts.
class JumpTo : public ActionInterval {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  JumpTo(const Vec2& position, float height, int jumps) : end_(position), height_(height), jumps_(jumps) {}
  Vec2 start_;
  Vec2 end_;
  float height_;
  int jumps_;
};

// Jumps the node by an offset along `jumps` arcs of `height` points. Additive: it combines with
// anything else that moves the node.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& offset, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  JumpBy(const Vec2& offset, float height, int jumps) : offset_(offset), height_(height), jumps_(jumps) {}
  Vec2 offset_;
  float height_;
  int jumps_;
  AdditiveValue<Vec2> position_;
};

}  // namespace engine
