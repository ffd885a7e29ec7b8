/*
 * Advances a colour by one unit within its current phase; phase and colour both belong to the
 * caller, who passes the same pair back for the next step.
 */
#include "studio/HueCycle.h"

void stepHue(int& state, design::Rgb& c) {
  switch (state) {
    case 1:
      c.r = 255, c.g = 0, ++c.b;
      if (c.b >= 255) c.b = 255, state = 2;
      break;
    case 2:
      --c.r, c.g = 0, c.b = 255;
      if (c.r <= 0) c.r = 0, state = 3;
      break;
    case 3:
      ++c.g, c.r = 0, c.b = 255;
      if (c.g >= 255) c.g = 255, state = 4;
      break;
    case 4:
      --c.b, c.g = 255, c.r = 0;
      if (c.b <= 0) c.b = 0, state = 5;
      break;
    case 5:
      ++c.r, c.g = 255, c.b = 0;
      if (c.r >= 255) c.r = 255, state = 6;
      break;
    // Phase 6, and also any state outside 1 to 6, which rejoins the cycle at 1.
    default:
      --c.g, c.r = 255, c.b = 0;
      if (c.g <= 0) c.g = 0, state = 1;
      break;
  }
}
