#include "engine/render/DepthProjection.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps a point that comes up to the viewer's eye from dividing by zero or turning inside out.
constexpr float kNearestDepth = 1.0f;

}  // namespace

DepthProjection::DepthProjection(Vec2 centre, float eyeDistance)
    : centre_(centre), eye_(std::isfinite(eyeDistance) && eyeDistance > kNearestDepth ? eyeDistance : kNearestDepth) {}

Vec2 DepthProjection::project(const Vec3& point) const {
  const float scale = eye_ / std::max(eye_ - point.z, kNearestDepth);
  return centre_ + (point.xy() - centre_) * scale;
}

Vec3 turnAboutAxis(Vec2 offset, Vec2 axis, float radians) {
  // Rodrigues' rotation about an axis that lies in the plane.
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  const float along = axis.x * offset.x + axis.y * offset.y;
  return Vec3(offset.x * cosine + axis.x * along * (1 - cosine), offset.y * cosine + axis.y * along * (1 - cosine),
              (axis.x * offset.y - axis.y * offset.x) * sine);
}

}  // namespace engine
