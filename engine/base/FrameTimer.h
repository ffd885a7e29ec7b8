#pragma once

#include "engine/base/Clock.h"

namespace engine {

// The delta of each frame from a clock's readings: the real elapsed time, so the game keeps
// the same pace at 60, 90 or 120 frames a second. A gap longer than kLongestFrame (the app was
// paused, the thread stalled) counts as one ordinary frame instead of a jump.
class FrameTimer {
 public:
  static constexpr double kOrdinaryFrame = 1.0 / 60;
  static constexpr double kLongestFrame = 0.25;

  explicit FrameTimer(const Clock& clock) : clock_(clock) {}

  // Seconds since the previous call; kOrdinaryFrame on the first call and after restart().
  double nextDelta();
  // The next frame follows a pause: it is not measured from the frame before.
  void restart() { started_ = false; }

 private:
  const Clock& clock_;
  double last_ = 0;
  bool started_ = false;
};

}  // namespace engine
