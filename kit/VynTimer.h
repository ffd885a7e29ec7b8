#pragma once

#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

// Selector timers on a node. A timer belongs to its node: it stops when the node leaves the
// stage, and scheduling the same selector again replaces its interval.
class VynTimer {
 public:
  template <class T>
  static void VynSchedule(T* node, void (T::*selector)(float)) {
    node->schedule(engine::timerSelector(selector));
  }
  template <class T>
  static void VynSchedule(T* node, void (T::*selector)(float), float interval) {
    node->schedule(engine::timerSelector(selector), interval);
  }
  // First call after `delay` seconds, then every `interval` seconds, `repeat` further times.
  template <class T>
  static void VynSchedule(T* node, void (T::*selector)(float), float interval, unsigned repeat, float delay) {
    node->schedule(engine::timerSelector(selector), interval, repeat, delay);
  }
  template <class T>
  static void VynScheduleOnce(T* node, void (T::*selector)(float), float delay) {
    node->scheduleOnce(engine::timerSelector(selector), delay);
  }
  template <class T>
  static void VynUnschedule(T* node, void (T::*selector)(float)) {
    node->unschedule(engine::timerSelector(selector));
  }
  static void VynUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllSelectors(); }
  static void VynScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
  static void VynUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
  static void VynUpdate(engine::Node* node, float dt) { node->update(dt); }
  static void VynPauseSchedulerAndActions(engine::Node* node) { node->pauseSchedulerAndActions(); }
  static void VynResumeSchedulerAndActions(engine::Node* node) { node->resumeSchedulerAndActions(); }
};
