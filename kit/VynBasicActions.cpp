#include "kit/VynBasicActions.h"

namespace {

// An action that only takes time.
class IdleInterval : public engine::ActionInterval {};

}  // namespace

engine::Action* VynAction::create() {
  auto* action = new engine::Action();
  action->autorelease();
  return action;
}

engine::ActionInterval* VynActionInterval::applyActionInterval(float duration) {
  auto* action = new IdleInterval();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}
