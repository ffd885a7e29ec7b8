#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionSupport.h"

namespace engine {

// Turns the node to an absolute angle (degrees, clockwise) the short way round: it never
// turns more than half a turn. It ends on exactly the angle given; on its first update the
// node's angle may be replaced by an equal one (350° by −10°) so that the path is continuous.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit RotateTo(float degrees) : end_(degrees) {}
  float start_ = 0;
  float end_;
};

// Turns the node by an angle (degrees, clockwise). Additive: two of them running together on
// one node turn it by the sum.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit RotateBy(float degrees) : angle_(degrees) {}
  float angle_;
  AdditiveValue<float> rotation_;
};

}  // namespace engine
