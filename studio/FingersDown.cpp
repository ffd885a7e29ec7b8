/*
 * Keeps the touches that are down, each through a counted reference, so that an event naming just
 * some fingers can be completed with the resting ones. down and up must be told of every touch
 * that begins or ends.
 */
#include "studio/FingersDown.h"

#include <algorithm>

void FingersDown::down(engine::Touch* touch) {
  up(touch);
  fingers_.emplace_back(touch);
}

void FingersDown::up(engine::Touch* touch) {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [touch](const engine::RefPtr<engine::Touch>& f) { return f.get() == touch; }),
                 fingers_.end());
}

engine::TouchSet FingersDown::of(const engine::TouchSet& touches) const {
  engine::TouchSet fingers(touches.begin(), touches.end());
  // Resting fingers are appended after the event's own, without duplicates.
  for (const auto& finger : fingers_) {
    if (std::find(fingers.begin(), fingers.end(), finger.get()) == fingers.end()) fingers.push_back(finger.get());
  }
  return fingers;
}

engine::Vec2 FingersDown::previousOf(engine::Touch* finger, const engine::TouchSet& touches) {
  const bool moved = std::find(touches.begin(), touches.end(), finger) != touches.end();
  return moved ? finger->previousLocation() : finger->location();
}
