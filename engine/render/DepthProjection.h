#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// A viewer in front of the window plane, looking straight at `centre` from `eyeDistance`
// points away. Points lifted towards the viewer (z > 0) look larger and further from the
// centre; points pushed behind the plane look smaller. Computed per vertex on the CPU.
class DepthProjection {
 public:
  DepthProjection(Vec2 centre, float eyeDistance);

  // Where a point appears on the window plane.
  Vec2 project(const Vec3& point) const;

  Vec2 centre() const { return centre_; }
  float eyeDistance() const { return eye_; }

 private:
  Vec2 centre_;
  float eye_;
};

// `offset` (a point of the window plane, relative to a pivot) turned by `radians` about the
// axis through the pivot along the unit in-plane vector `axis`: a card turning on that axis.
// A positive angle about the vertical axis (0, 1) takes the right-hand side away from the viewer.
Vec3 turnAboutAxis(Vec2 offset, Vec2 axis, float radians);

}  // namespace engine
