/*
 * Computes where each strip of a split area lies and how far it has slid.
 */
#include "engine/grid/SplitStrips.h"

#include <algorithm>

namespace engine {

Rect splitStrip(Size area, int count, int index, bool columns) {
  const int strips = std::max(1, count);
  // An area 480 wide in 3 columns puts strip 1 at x = 160, 160 wide.
  if (columns) return Rect(area.width * index / strips, 0, area.width / strips, area.height);
  return Rect(0, area.height * index / strips, area.width, area.height / strips);
}

Vec2 splitStripShift(Size area, int index, bool columns, float t) {
  const float sign = index % 2 == 0 ? 1.0f : -1.0f;
  if (columns) return Vec2(0, sign * area.height * t);
  return Vec2(-sign * area.width * t, 0);
}

}  // namespace engine
