/*
 * Screens the numbers that grid effects take when they are created, and computes the phase and
 * random offsets they use while running.
 */
#include "engine/grid/EffectSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace engine::grid_effects {

float cyclePhase(unsigned cycles, float t) { return 2 * static_cast<float>(M_PI) * static_cast<float>(cycles) * t; }

float checkedValue(float value, const char* name, const char* what, bool allowNegative) {
  if (!std::isfinite(value) || (!allowNegative && value < 0)) {
    log("%s: the %s must be a finite%s number; using 0", name, what, allowNegative ? "" : ", non-negative");
    return 0;
  }
  return value;
}

Vec2 checkedPoint(Vec2 point, const char* name, const char* what) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    log("%s: the %s must be a finite point; using the origin", name, what);
    return Vec2();
  }
  return point;
}

int checkedRange(int range, const char* name) {
  // Widening comes before the absolute value because the lowest int has no positive counterpart in
  // int.
  const int64_t size = std::llabs(static_cast<int64_t>(range));
  if (size > kMaxRange) {
    log("%s: range %d is too large; using %d", name, range, kMaxRange);
    return kMaxRange;
  }
  return static_cast<int>(size);
}

float jitter(int range) {
  if (range <= 0) return 0;
  // A range of 3 gives a span of 7, so the remainder runs from 0 to 6 and the result from -3 to 3;
  // the signed cast keeps the subtraction from wrapping below zero.
  const uint32_t span = static_cast<uint32_t>(range) * 2 + 1;
  return static_cast<float>(static_cast<int64_t>(engine::random() % span) - range);
}

}  // namespace engine::grid_effects
