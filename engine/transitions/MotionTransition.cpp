/*
 * Places both scenes for progress 0 at once, then lets a tween call place as progress advances.
 */
#include "engine/transitions/MotionTransition.h"

#include "engine/transitions/TransitionTween.h"

namespace engine {

void MotionTransition::startEffect() {
  TransitionScene::startEffect();
  place(0);
  runAction(TransitionTween::create(duration(), [this](float t) { place(t); }));
}

}  // namespace engine
