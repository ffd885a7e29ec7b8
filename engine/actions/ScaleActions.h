#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionSupport.h"
#include "engine/base/Geometry.h"

namespace engine {

// Scales the node to given x and y scales, from its scales when the action starts.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo(float scaleX, float scaleY) : endX_(scaleX), endY_(scaleY) {}
  float startX_ = 1;
  float startY_ = 1;
  float endX_;
  float endY_;
};

// Multiplies the node's scales by factors over time. Additive: each update adds
// start × (factor − 1) × (progress since the previous update) per axis, so it combines with
// anything else that scales the node.
class ScaleBy : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleBy(float factorX, float factorY) : factorX_(factorX), factorY_(factorY) {}
  float factorX_;
  float factorY_;
  Vec2 totalChange_;  // x and y scale change at the end
  AdditiveValue<Vec2> scale_;
};

}  // namespace engine
