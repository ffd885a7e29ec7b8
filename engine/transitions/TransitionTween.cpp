/*
 * Wraps a caller's function in an autoreleased interval action; update() passes progress on and
 * skips an empty function.
 */
#include "engine/transitions/TransitionTween.h"

#include <utility>

namespace engine {

TransitionTween* TransitionTween::create(float duration, Apply apply) {
  auto* tween = new TransitionTween();
  tween->initWithDuration(duration);
  tween->apply_ = std::move(apply);
  tween->autorelease();
  return tween;
}

void TransitionTween::update(float t) {
  if (apply_) apply_(t);
}

}  // namespace engine
