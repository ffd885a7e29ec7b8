#include "engine/actions/Repeat.h"

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    log("Repeat: no action to repeat; no action made");
    return nullptr;
  }
  auto* repeat = new Repeat(action, times);
  repeat->initWithDuration(static_cast<float>(static_cast<double>(action->duration()) * times));
  return autoreleased(repeat);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  pass_ = 0;
  passRunning_ = false;
}

void Repeat::stop() {
  if (passRunning_) inner_->stop();
  passRunning_ = false;
  ActionInterval::stop();
}

void Repeat::startPass() {
  inner_->startWithTarget(target_);
  passRunning_ = true;
}

void Repeat::endPass() {
  inner_->update(1);
  inner_->stop();
  passRunning_ = false;
  ++pass_;
}

void Repeat::update(float t) {
  if (!target_ || times_ == 0) return;
  const double passLength = inner_->duration();
  if (passLength <= 0) {
    while (target_ && pass_ < times_) {
      startPass();
      endPass();
    }
    return;
  }
  const double now = static_cast<double>(t) * duration_;
  // An inner callback may stop this repeat (its node removed, say): stop() clears target_.
  while (target_ && pass_ < times_) {
    if (!passRunning_) startPass();
    const bool last = pass_ + 1 == times_;
    // The last pass is ended by the repeat's own end (stop): easing may carry it past 1 and back.
    if (!last && now + kActionTimeEpsilon >= (pass_ + 1) * passLength) {
      endPass();
      continue;
    }
    // Exactly 1 at the end, so the end value does not carry rounding from the sums of times.
    const double local = (last && t == 1) ? 1.0 : (now - pass_ * passLength) / passLength;
    inner_->update(static_cast<float>(local));
    return;
  }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) {
    log("RepeatForever: no action to repeat; no action made");
    return nullptr;
  }
  return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::restartInner() {
  inner_->stop();
  inner_->startWithTarget(target_);
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  inner_->step(dt);
  if (!target_ || !inner_->isDone()) return;
  if (inner_->duration() <= 0) {
    restartInner();
    return;
  }
  // Start the next pass with what was left of this frame; a frame longer than a pass runs
  // whole passes until the leftover fits.
  double leftover = static_cast<double>(inner_->elapsed()) - inner_->duration();
  while (true) {
    restartInner();
    inner_->step(0);  // a fresh interval's first step applies progress 0
    if (!target_ || leftover <= 0) return;
    inner_->step(static_cast<float>(leftover));
    if (!target_ || !inner_->isDone()) return;
    leftover -= inner_->duration();
  }
}

}  // namespace engine
