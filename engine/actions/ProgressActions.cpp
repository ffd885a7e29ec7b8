/*
 * Animates the percentage of a progress timer by interpolating between two values on each update.
 * The node's type is checked with a cast both at the start and in update, so a node of another
 * type is left untouched.
 */
#include "engine/actions/ProgressActions.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {
namespace {

// A null target gives null without a log line; the message is for a node of the wrong type.
ProgressTimer* timerOf(Node* target, const char* name) {
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  if (target && !timer) log("%s: the node is not a progress timer; nothing to do", name);
  return timer;
}

// NaN and infinities become 0 here, because one would otherwise spread through the interpolation
// into the timer.
float checkedPercentage(float value, const char* name) {
  if (std::isfinite(value)) return value;
  log("%s: the percentage must be a finite number; using 0", name);
  return 0;
}

}  // namespace

ProgressTo* ProgressTo::create(float duration, float percentage) {
  auto* action = new ProgressTo(checkedPercentage(percentage, "ProgressTo"));
  action->initWithDuration(checkedDuration(duration, "ProgressTo"));
  return autoreleased(action);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (ProgressTimer* timer = timerOf(target, "ProgressTo")) from_ = timer->percentage();
}

void ProgressTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(interpolate(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  auto* action = new ProgressFromTo(checkedPercentage(fromPercentage, "ProgressFromTo"),
                                    checkedPercentage(toPercentage, "ProgressFromTo"));
  action->initWithDuration(checkedDuration(duration, "ProgressFromTo"));
  return autoreleased(action);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Called just for its log line: both ends are already known, and update casts again without
  // logging, so the message does not repeat each frame.
  timerOf(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(interpolate(from_, to_, t));
}

}  // namespace engine
