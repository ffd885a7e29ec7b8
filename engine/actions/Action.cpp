#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float seconds) {
  duration_ = seconds;
  elapsed_ = 0;
  firstTick_ = true;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

namespace {
// Frame deltas are rounded; this keeps a run of them that adds up to the duration from
// needing one extra frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ + kTimeEpsilon >= duration_; }

void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0;
  } else {
    elapsed_ += dt;
  }
  double progress = 1.0;
  if (duration_ > 0) {
    progress = elapsed_ + kTimeEpsilon >= duration_ ? 1.0 : std::max(0.0, elapsed_ / duration_);
  }
  update(static_cast<float>(progress));
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

}  // namespace engine
