#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// An area cut into `count` strips that slide apart in alternate directions: columns (from the
// left) go up and down, rows (from the bottom) go left and right, each by the area's full
// height or width over the whole time.

// Strip `index` of `count` as a rectangle of the area.
Rect splitStrip(Size area, int count, int index, bool columns);
// How far strip `index` has slid at progress t: even columns go up, odd ones down; even rows go
// left, odd ones right.
Vec2 splitStripShift(Size area, int index, bool columns, float t);

}  // namespace engine
