/*
 * Moves a node in a straight line, either to a point or by an offset. Both actions read the node's
 * position in startWithTarget, so that has to run before update. The absolute move recomputes the
 * position from its two ends, while the relative one adds to wherever the node is now.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo(position);
  action->initWithDuration(checkedDuration(duration, "MoveTo"));
  return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->position();
}

void MoveTo::update(float t) {
  if (!target_) return;
  target_->setPosition(Vec2(interpolate(start_.x, end_.x, t), interpolate(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
  auto* action = new MoveBy(offset);
  action->initWithDuration(checkedDuration(duration, "MoveBy"));
  return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  position_.start(target->position());
}

void MoveBy::update(float t) {
  if (!target_) return;
  target_->setPosition(position_.next(target_->position(), offset_ * t));
}

}  // namespace engine
