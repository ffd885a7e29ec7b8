/*
 * Takes up time through its duration alone; the empty update() leaves the node as it is.
 */
#include "engine/actions/DelayTime.h"

#include "engine/actions/ActionSupport.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->initWithDuration(checkedDuration(duration, "DelayTime"));
  return autoreleased(action);
}

void DelayTime::update(float) {}

}  // namespace engine
