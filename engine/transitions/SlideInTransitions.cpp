/*
 * Slides two scenes together by setting their node positions from one shared offset, a full window
 * size towards the side the incoming scene comes from.
 */
#include "engine/transitions/SlideInTransitions.h"

namespace engine {

// From the left in a window 800 wide, t = 0.25 puts the incoming scene at x = -600 and the
// outgoing one at 200, where the first one ends. The outgoing scene may be null.
void SlideInTransition::place(float t) {
  const Vec2 start(side_.x * window().width, side_.y * window().height);
  incoming()->setPosition(start * (1 - t));
  if (outgoing()) outgoing()->setPosition(-start * t);
}

SlideInBottomTransition* SlideInBottomTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SlideInBottomTransition>(duration, incoming);
}
SlideInLeftTransition* SlideInLeftTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SlideInLeftTransition>(duration, incoming);
}
SlideInRightTransition* SlideInRightTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SlideInRightTransition>(duration, incoming);
}
SlideInTopTransition* SlideInTopTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SlideInTopTransition>(duration, incoming);
}

}  // namespace engine
