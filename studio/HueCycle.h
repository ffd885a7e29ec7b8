#pragma once

#include "studio/DesignLayout.h"

// One step of a walk around the colour wheel: from red through magenta, blue, cyan, green and
// yellow back to red. Each of the six phases (`state` 1 … 6) moves one channel by 1 and pins the
// other two, so a full turn is 6 × 255 = 1530 steps.
void stepHue(int& state, design::Rgb& colour);
