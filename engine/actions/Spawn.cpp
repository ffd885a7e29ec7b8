/*
 * Drives several actions on one node from a single clock. Creation takes the longest member
 * duration as the spawn's own, starting begins all members together, and update turns the shared
 * progress into seconds and then into each member's own progress. The finished flag ties update to
 * stop: a member whose time is over is stopped during update, and neither method touches it again
 * until a restart.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn();
  double longest = 0;
  for (FiniteTimeAction* action : actions) {
    if (!action) {
      log("Spawn: a member is null; skipped");
      continue;
    }
    const double length = std::max(0.0f, action->duration());
    spawn->members_.push_back(Member{action, length, false});
    longest = std::max(longest, length);
  }
  spawn->initWithDuration(static_cast<float>(longest));
  return autoreleased(spawn);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Member& member : members_) {
    member.finished = false;
    member.action->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (Member& member : members_) {
    if (!member.finished) member.action->stop();
    member.finished = true;
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  if (!target_) return;
  const double now = static_cast<double>(t) * duration_;
  for (Member& member : members_) {
    if (!target_) return;  // a member's callback stopped this spawn
    if (member.finished) continue;
    const bool longest = member.duration > 0 && member.duration >= duration_;
    if (longest) {
      // Gets the spawn's own progress, so easing past either end reaches it unchanged.
      member.action->update(t);
    } else if (member.duration <= 0 || now + kActionTimeEpsilon >= member.duration) {
      member.action->update(1);
      member.action->stop();
      member.finished = true;
    } else {
      // In a spawn of 4 s, a member of 2 s gets progress 0.5 at t = 0.25, since now is 1 s; at t =
      // 0.5 it takes the branch above and finishes.
      member.action->update(static_cast<float>(now / member.duration));
    }
  }
}

}  // namespace engine
