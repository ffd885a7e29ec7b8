#include "engine/grid/DistortEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/grid/EffectSupport.h"
#include "engine/grid/Grid3D.h"

namespace engine {

Twirl* Twirl::create(float duration, Size gridSize, Vec2 centre, unsigned twirls, float amplitude) {
  auto* action = new Twirl();
  action->initGrid(duration, gridSize, "Twirl");
  action->centre_ = grid_effects::checkedPoint(centre, "Twirl", "centre");
  action->twirls_ = twirls;
  action->amplitude_ = grid_effects::checkedValue(amplitude, "Twirl", "amplitude", true);
  return autoreleased(action);
}

void Twirl::updateGrid(float t) {
  Grid3D* grid = grid3D();
  if (!grid) return;
  const float turn = amplitude_ * std::sin(grid_effects::cyclePhase(twirls_, t));
  // The turn falls to about a third at half the shorter side of the window from the centre.
  const float falloff = std::max(1.0f, 0.5f * std::min(area().width, area().height));
  for (int row = 0; row <= grid->rows(); ++row) {
    for (int col = 0; col <= grid->cols(); ++col) {
      const Vec3 original = grid->originalVertex(col, row);
      const Vec2 offset = original.xy() - centre_;
      const float angle = turn * std::exp(-offset.length() / falloff);
      const float cs = std::cos(angle), sn = std::sin(angle);
      const Vec2 turned(offset.x * cs + offset.y * sn, -offset.x * sn + offset.y * cs);
      grid->setVertex(col, row, Vec3(centre_ + turned, original.z));
    }
  }
}

Lens3D* Lens3D::create(float duration, Size gridSize, Vec2 centre, float radius) {
  auto* action = new Lens3D();
  action->initGrid(duration, gridSize, "Lens3D");
  action->centre_ = grid_effects::checkedPoint(centre, "Lens3D", "centre");
  action->radius_ = grid_effects::checkedValue(radius, "Lens3D", "radius", false);
  return autoreleased(action);
}

void Lens3D::updateGrid(float) {
  Grid3D* grid = grid3D();
  if (!grid || radius_ <= 0) return;
  // A corner at distance d moves out to r(d) = d (m - (m - 1) d / R): m times the picture's size
  // at the centre, meeting the unmoved picture at the rim.
  constexpr float m = kMagnification;
  for (int row = 0; row <= grid->rows(); ++row) {
    for (int col = 0; col <= grid->cols(); ++col) {
      const Vec3 original = grid->originalVertex(col, row);
      const Vec2 offset = original.xy() - centre_;
      const float distance = offset.length();
      if (distance >= radius_) continue;
      const float stretch = m - (m - 1) * distance / radius_;
      grid->setVertex(col, row, Vec3(centre_ + offset * stretch, original.z));
    }
  }
}

}  // namespace engine
