/*
 * Scales a node to given values or by factors, with x and y handled separately. Both actions read
 * the node's scales in startWithTarget, so update depends on it having run. ScaleTo interpolates
 * between fixed ends, while ScaleBy turns its factors into a total change that update applies in
 * portions.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo(scaleX, scaleY);
  action->initWithDuration(checkedDuration(duration, "ScaleTo"));
  return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScale(interpolate(startX_, endX_, t), interpolate(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  auto* action = new ScaleBy(factorX, factorY);
  action->initWithDuration(checkedDuration(duration, "ScaleBy"));
  return autoreleased(action);
}

void ScaleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const Vec2 start(target->scaleX(), target->scaleY());
  // The factor becomes an amount to add: a scale of 2 with factor 3 gives 2 × (3 − 1) = 4 and ends
  // at 6, if nothing else scales the node.
  totalChange_ = Vec2(start.x * (factorX_ - 1), start.y * (factorY_ - 1));
  scale_.start(start);
}

void ScaleBy::update(float t) {
  if (!target_) return;
  const Vec2 scale = scale_.next(Vec2(target_->scaleX(), target_->scaleY()), totalChange_ * t);
  target_->setScale(scale.x, scale.y);
}

}  // namespace engine
