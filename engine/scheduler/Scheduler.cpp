#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frame deltas are rounded; a run of them that adds up to an interval must fire on time.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Scheduler::Timer* Scheduler::find(TimerSelector selector, Ref* target) {
  for (Timer& t : timers_) {
    if (!t.dead && t.target == target && t.selector == selector) return &t;
  }
  return nullptr;
}

const Scheduler::Timer* Scheduler::find(TimerSelector selector, Ref* target) const {
  for (const Timer& t : timers_) {
    if (!t.dead && t.target == target && t.selector == selector) return &t;
  }
  return nullptr;
}

void Scheduler::schedule(TimerSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (!selector || !target) return;
  if (paused) {
    pausedTargets_.insert(target);
  }
  if (Timer* existing = find(selector, target)) {
    existing->interval = interval;
    return;
  }
  target->retain();
  timers_.push_back(Timer{target, selector, interval, delay, repeat, 0, 0.0, delay > 0, false, updating_, false});
}

void Scheduler::unschedule(TimerSelector selector, Ref* target) {
  if (Timer* t = find(selector, target)) {
    t->dead = true;
    sweep();
  }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  for (Timer& t : timers_) {
    if (t.target == target) t.dead = true;
  }
  sweep();
}

void Scheduler::unscheduleAll() {
  for (Timer& t : timers_) t.dead = true;
  sweep();
}

bool Scheduler::isScheduled(TimerSelector selector, Ref* target) const { return find(selector, target) != nullptr; }

void Scheduler::pauseTarget(Ref* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(Ref* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(Ref* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::forgetTarget(Ref* target) {
  pausedTargets_.erase(target);
  unscheduleAllForTarget(target);
}

void Scheduler::performInMainThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(tasksMutex_);
  tasks_.push_back(std::move(task));
}

void Scheduler::update(float rawDt) {
  const float dt = rawDt * timeScale_;
  updating_ = true;
  actionManager_.update(dt);
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (timers_[i].dead || timers_[i].fresh || isTargetPaused(timers_[i].target)) continue;
    advance(timers_[i], dt);
  }
  for (Timer& t : timers_) t.fresh = false;
  updating_ = false;
  sweep();

  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task();
}

void Scheduler::advance(Timer& timer, double dt) {
  const size_t index = static_cast<size_t>(&timer - timers_.data());
  // A waiting timer's first frame counts as elapsed 0, like an action's first step, so a timer
  // and an action of the same length armed together end on the same frame, the action first.
  const bool waits = timer.useDelay || timer.interval > 0;
  if (timer.counting || !waits) timer.elapsed += dt;
  timer.counting = true;
  if (timer.useDelay) {
    if (timer.elapsed + kTimeEpsilon < timer.delay) return;
    const double elapsed = timer.elapsed;
    timer.elapsed -= timer.delay;
    timer.useDelay = false;
    fire(index, elapsed);
    return;
  }
  if (timer.interval > 0 && timer.elapsed + kTimeEpsilon < timer.interval) return;
  const double elapsed = timer.elapsed;
  timer.elapsed = timer.interval > 0 ? std::max(0.0, timer.elapsed - timer.interval) : 0.0;
  fire(index, elapsed);
}

// Calls the selector, then retires the timer when it has used up its repeats. The callback
// may grow the timer list, so the timer is found again by index afterwards.
void Scheduler::fire(size_t index, double elapsed) {
  Ref* target = timers_[index].target;
  const TimerSelector selector = timers_[index].selector;
  timers_[index].timesExecuted += 1;
  target->retain();
  (target->*selector)(static_cast<float>(elapsed));
  Timer& timer = timers_[index];
  if (!timer.dead && timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) {
    timer.dead = true;
  }
  target->release();
}

void Scheduler::sweep() {
  if (updating_) return;
  std::vector<Ref*> released;
  for (const Timer& t : timers_) {
    if (t.dead) released.push_back(t.target);
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                timers_.end());
  for (Ref* target : released) target->release();
}

}  // namespace engine
