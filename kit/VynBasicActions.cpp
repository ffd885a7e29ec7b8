/*
 * Defines the two wrappers that are not inline in the header; the pause is a DelayTime.
 */
#include "kit/VynBasicActions.h"

engine::Action* VynAction::create() {
  auto* action = new engine::Action();
  action->autorelease();
  return action;
}

engine::ActionInterval* VynActionInterval::applyActionInterval(float duration) {
  return engine::DelayTime::create(duration);
}
