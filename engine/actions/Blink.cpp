/*
 * Switches visibility from the fractional part of progress × times, and puts the starting
 * visibility back at the end or on stop().
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) {
  auto* action = new Blink(times);
  action->initWithDuration(checkedDuration(duration, "Blink"));
  return autoreleased(action);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originallyVisible_ = target->isVisible();
}

void Blink::stop() {
  if (target_) target_->setVisible(originallyVisible_);
  ActionInterval::stop();
}

void Blink::update(float t) {
  if (!target_) return;
  // At t = 1 the fraction would be 0, which means shown, even for a node that started hidden.
  if (times_ == 0 || t >= 1) {
    target_->setVisible(originallyVisible_);
    return;
  }
  // With 2 blinks, t = 0.3 gives 0.6, hidden; t = 0.6 gives 1.2, so 0.2, shown.
  const float blink = std::fmod(t * static_cast<float>(times_), 1.0f);
  target_->setVisible(blink < 0.5f);
}

}  // namespace engine
