#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// The part of `bounds` inside the angular sector from `fromDegrees` to `toDegrees`, measured
// clockwise from twelve o'clock around `centre` (a point of `bounds`), as the points of its
// outline on the boundary, in clockwise order: fanned out from `centre` they cover the region.
// The corners of `bounds` inside the sector are among them, so the fan follows the boundary.
// Empty when the sector is empty; a span above 360 degrees is taken as a full turn.
std::vector<Vec2> sectorOutline(const Rect& bounds, Vec2 centre, float fromDegrees, float toDegrees);

}  // namespace engine
