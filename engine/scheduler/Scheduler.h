#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Selectors.h"

namespace engine {

// Runs everything that happens once per frame: first the actions, then the selector timers in
// the order they were scheduled, then work posted for the main thread.
//
// A timer scheduled during a frame is first seen on the next frame, so a once-timer with delay 0
// fires on the next frame. A timer that waits (a delay or an interval above 0) counts that first
// frame as elapsed 0 and adds each frame's delta from the frame after, exactly as an action does:
// a 1-s timer armed together with a 1-s action fires on the frame the action ends, after it.
// Per-frame timers (interval 0, no delay) receive every frame's delta, the first one included. Scheduling a selector that is already scheduled only updates
// its interval. Timers may unschedule themselves or others from inside their callbacks.
class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = UINT_MAX - 1;

  void schedule(TimerSelector selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
  void schedule(TimerSelector selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0, paused);
  }
  void unschedule(TimerSelector selector, Ref* target);
  void unscheduleAllForTarget(Ref* target);
  void unscheduleAll();
  bool isScheduled(TimerSelector selector, Ref* target) const;

  // Timers of a paused target keep their state but do not count time.
  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(Ref* target) const;
  // Called when a target is destroyed: drops everything that refers to it.
  void forgetTarget(Ref* target);

  // Runs `task` on the main thread at the end of the next frame. Safe from any thread.
  void performInMainThread(std::function<void()> task);

  // Advances one frame.
  void update(float dt);

  ActionManager& actionManager() { return actionManager_; }

  // Scales every frame's delta (1 = real speed).
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

 private:
  struct Timer {
    Ref* target;
    TimerSelector selector;
    double interval;
    double delay;
    unsigned repeat;
    unsigned timesExecuted;
    double elapsed;
    bool useDelay;
    bool counting;  // has had its first frame, which a waiting timer counts as elapsed 0
    bool fresh;  // scheduled during the current frame
    bool dead;
  };

  Timer* find(TimerSelector selector, Ref* target);
  const Timer* find(TimerSelector selector, Ref* target) const;
  void advance(Timer& timer, double dt);
  void fire(size_t index, double elapsed);
  void sweep();

  std::vector<Timer> timers_;
  std::unordered_set<Ref*> pausedTargets_;
  ActionManager actionManager_;
  bool updating_ = false;
  float timeScale_ = 1;

  std::mutex tasksMutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
