/*
 * Wraps an interval action and feeds it bent progress: update() passes ease(t) to the inner
 * action's update(), so the inner action is never stepped on its own clock. Start and stop are
 * passed on as well, so both actions run on the same node. Derived easings replace ease() and
 * build on initWithAction(), which must succeed before the action is used.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

ActionEase* ActionEase::create(ActionInterval* action) {
  auto* eased = new ActionEase();
  if (!eased->initWithAction(action, "ActionEase")) {
    // Not in the autorelease pool yet, so it is deleted directly.
    delete eased;
    return nullptr;
  }
  eased->autorelease();
  return eased;
}

bool ActionEase::initWithAction(ActionInterval* action, const char* easeName) {
  if (!action) {
    log("%s: no action to ease; no action made", easeName);
    return false;
  }
  inner_ = action;
  return initWithDuration(action->duration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

bool ParameterEase::initWithParameter(ActionInterval* action, float parameter, float fallback, const char* easeName) {
  if (!initWithAction(action, easeName)) return false;
  // Infinity would pass the > 0 test alone, hence isfinite(). The fallback is stored unchecked, so
  // callers must pass a positive one.
  if (std::isfinite(parameter) && parameter > 0) {
    parameter_ = parameter;
  } else {
    log("%s: parameter %f must be above zero; using %g", easeName, static_cast<double>(parameter),
        static_cast<double>(fallback));
    parameter_ = fallback;
  }
  return true;
}

}  // namespace engine
