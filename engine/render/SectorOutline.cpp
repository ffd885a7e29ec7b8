/*
 * Turns a sector into cut angles (its start, the corners strictly inside it, its end) and casts a
 * ray from the centre at each to find the outline's points.
 */
#include "engine/render/SectorOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / static_cast<float>(M_PI);

float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// Where the ray from `centre` at `degrees` (clockwise from straight up) leaves `bounds`.
Vec2 boundaryPoint(const Rect& bounds, Vec2 centre, float degrees) {
  const Vec2 direction(std::sin(degrees / kDegrees), std::cos(degrees / kDegrees));
  // The nearest side the ray heads towards wins; near-zero components are skipped because they
  // would divide by almost nothing.
  float reach = std::numeric_limits<float>::max();
  if (direction.x > 1e-6f) reach = std::min(reach, (bounds.maxX() - centre.x) / direction.x);
  if (direction.x < -1e-6f) reach = std::min(reach, (bounds.minX() - centre.x) / direction.x);
  if (direction.y > 1e-6f) reach = std::min(reach, (bounds.maxY() - centre.y) / direction.y);
  if (direction.y < -1e-6f) reach = std::min(reach, (bounds.minY() - centre.y) / direction.y);
  return centre + direction * std::max(reach, 0.0f);
}

}  // namespace

std::vector<Vec2> sectorOutline(const Rect& bounds, Vec2 centre, float fromDegrees, float toDegrees) {
  const float span = std::min(toDegrees - fromDegrees, 360.0f);
  // Negated so that a NaN span also yields an empty outline.
  if (!(span > 0)) return {};
  const float from = wrapDegrees(fromDegrees);
  const float to = from + span;

  std::vector<float> cuts{from};
  const Vec2 corners[4] = {Vec2(bounds.maxX(), bounds.maxY()), Vec2(bounds.maxX(), bounds.minY()),
                           Vec2(bounds.minX(), bounds.minY()), Vec2(bounds.minX(), bounds.maxY())};
  for (const Vec2& corner : corners) {
    const Vec2 offset = corner - centre;
    // A corner lying on the centre has no direction to measure.
    if (offset.length() < 1e-6f) continue;
    const float angle = wrapDegrees(std::atan2(offset.x, offset.y) * kDegrees);
    // The end may pass 360, so each corner is also tried a turn later: from 300 to 420, a corner
    // at 45 is found as 405.
    for (float candidate : {angle, angle + 360.0f}) {
      if (candidate > from && candidate < to) cuts.push_back(candidate);
    }
  }
  // The start is already the smallest, so only the corners need sorting before the end is
  // appended.
  std::sort(cuts.begin() + 1, cuts.end());
  cuts.push_back(to);

  std::vector<Vec2> outline;
  outline.reserve(cuts.size());
  for (float cut : cuts) outline.push_back(boundaryPoint(bounds, centre, cut));
  return outline;
}

}  // namespace engine
