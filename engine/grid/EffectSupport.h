#pragma once

#include "engine/base/Geometry.h"

namespace engine::grid_effects {

// Helpers shared by the grid effects.

// The phase of something that goes round `cycles` times over the action, at progress t.
float cyclePhase(unsigned cycles, float t);

// A finite amplitude, radius or the like; anything else is logged and read as 0. Negative
// values are allowed where `allowNegative` says so, else logged and read as 0.
float checkedValue(float value, const char* name, const char* what, bool allowNegative);
// A finite point; anything else is logged and read as the origin.
Vec2 checkedPoint(Vec2 point, const char* name, const char* what);
// A jitter range: its size (a negative range is the same range), at most kMaxRange points.
int checkedRange(int range, const char* name);
constexpr int kMaxRange = 1000;

// A random whole number from -range to +range, from engine::random().
float jitter(int range);

}  // namespace engine::grid_effects
