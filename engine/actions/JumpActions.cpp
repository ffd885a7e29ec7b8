#include "engine/actions/JumpActions.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Height above the straight line at progress t: each jump is the parabola 4·h·f·(1 − f) over
// its own fraction f, so every arc starts and ends on the line and peaks at h in its middle.
float arcHeight(float t, float height, int jumps) {
  const float f = std::fmod(t * static_cast<float>(jumps), 1.0f);
  return height * 4 * f * (1 - f);
}

int checkedJumps(int jumps, const char* actionName) {
  if (jumps >= 0) return jumps;
  log("%s: %d jumps is not a count; moving without jumping", actionName, jumps);
  return 0;
}

}  // namespace

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* action = new JumpTo(position, height, checkedJumps(jumps, "JumpTo"));
  action->initWithDuration(checkedDuration(duration, "JumpTo"));
  return autoreleased(action);
}

void JumpTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->position();
}

void JumpTo::update(float t) {
  if (!target_) return;
  target_->setPosition(Vec2(interpolate(start_.x, end_.x, t),
                            interpolate(start_.y, end_.y, t) + arcHeight(t, height_, jumps_)));
}

JumpBy* JumpBy::create(float duration, const Vec2& offset, float height, int jumps) {
  auto* action = new JumpBy(offset, height, checkedJumps(jumps, "JumpBy"));
  action->initWithDuration(checkedDuration(duration, "JumpBy"));
  return autoreleased(action);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  position_.start(target->position());
}

void JumpBy::update(float t) {
  if (!target_) return;
  const Vec2 change(offset_.x * t, offset_.y * t + arcHeight(t, height_, jumps_));
  target_->setPosition(position_.next(target_->position(), change));
}

}  // namespace engine
