/*
 * Rotates a node to an angle or by an angle; startWithTarget reads the current rotation, which
 * update then builds on.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo(degrees);
  action->initWithDuration(checkedDuration(duration, "RotateTo"));
  return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Brings the turn into −180 to 180, then places the start that far before the end. From 350 to
  // 10 the difference is −340, which becomes 20, so the rotation runs from −10 to 10.
  float turn = std::fmod(end_ - target->rotation(), 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  start_ = end_ - turn;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(interpolate(start_, end_, t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy(degrees);
  action->initWithDuration(checkedDuration(duration, "RotateBy"));
  return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  rotation_.start(target->rotation());
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(rotation_.next(target_->rotation(), angle_ * t));
}

}  // namespace engine
