#pragma once

#include "kit/VynProgressTimerMulti.h"

class VynProgressBar {
 public:
  // A bar timer at `position` with one state (low to high, the picture from `file`), turned
  // by 90 degrees, growing from its right edge (midpoint (1, 1), rate (1, 0)), at the given
  // percentage and the uniform layout scale. It is returned unattached.
  static VynProgressTimerMulti* addProgressBar(const char* file, float low, float high, float percentage,
                                               engine::Vec2 position);
};
