/*
 * Turns clock readings into frame deltas; last_ moves on at every call, so a gap that was replaced
 * by an ordinary frame is not charged to the next one.
 */
#include "engine/base/FrameTimer.h"

namespace engine {

double FrameTimer::nextDelta() {
  const double now = clock_.now();
  const double elapsed = now - last_;
  const bool measured = started_;
  last_ = now;
  started_ = true;
  if (!measured || elapsed > kLongestFrame) return kOrdinaryFrame;
  return elapsed > 0 ? elapsed : 0;
}

}  // namespace engine
