/*
 * Slides the incoming scene from one side of the window to its resting position; the subclasses
 * differ just in the side they pass to the base.
 */
#include "engine/transitions/MoveInTransitions.h"

namespace engine {

void MoveInTransition::place(float t) {
  const Vec2 start(side_.x * window().width, side_.y * window().height);
  // In a window 400 wide with side (-1, 0), x goes from -400 through -200 at t = 0.5 to 0.
  incoming()->setPosition(start * (1 - t));
}

MoveInBottomTransition* MoveInBottomTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<MoveInBottomTransition>(duration, incoming);
}
MoveInLeftTransition* MoveInLeftTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<MoveInLeftTransition>(duration, incoming);
}
MoveInRightTransition* MoveInRightTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<MoveInRightTransition>(duration, incoming);
}
MoveInTopTransition* MoveInTopTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<MoveInTopTransition>(duration, incoming);
}

}  // namespace engine
