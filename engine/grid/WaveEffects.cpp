/*
 * Bends a grid of shared corners with sine waves. The create() functions store the wave settings,
 * and each updateGrid() gets a phase for t from cyclePhase() and passes moveCorners() a rule for
 * displacing one corner. That rule receives the corner's original position, so displacements do
 * not pile up between updates. Waves3D and Ripple3D change only depth; Waves and Liquid move
 * corners within the picture's plane.
 */
#include "engine/grid/WaveEffects.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/grid/EffectSupport.h"
#include "engine/grid/Grid3D.h"

namespace engine {
namespace {

using grid_effects::checkedPoint;
using grid_effects::checkedValue;
using grid_effects::cyclePhase;

// How fast the waves' phase changes across the picture, in radians per point.
constexpr float kSpread = 0.01f;
// The ripples' wavelength: radians per point of distance from the centre.
constexpr float kRippleSpread = 0.1f;

// Calls `move(col, row, original)` for every corner and stores what it returns.
template <class Move>
void moveCorners(Grid3D* grid, Move move) {
  if (!grid) return;
  // The bounds are inclusive because there is one more corner than cells each way: 4 columns have
  // corners 0 to 4.
  for (int row = 0; row <= grid->rows(); ++row) {
    for (int col = 0; col <= grid->cols(); ++col) {
      grid->setVertex(col, row, move(col, row, grid->originalVertex(col, row)));
    }
  }
}

}  // namespace

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
  auto* action = new Waves3D();
  action->initGrid(duration, gridSize, "Waves3D");
  action->waves_ = waves;
  action->amplitude_ = checkedValue(amplitude, "Waves3D", "amplitude", true);
  return autoreleased(action);
}

void Waves3D::updateGrid(float t) {
  const float phase = cyclePhase(waves_, t);
  moveCorners(grid3D(), [&](int, int, Vec3 v) {
    // Corners with equal x + y rise together, which makes the crests diagonal.
    v.z += std::sin(phase + (v.x + v.y) * kSpread) * amplitude_;
    return v;
  });
}

Waves* Waves::create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical) {
  auto* action = new Waves();
  action->initGrid(duration, gridSize, "Waves");
  action->waves_ = waves;
  action->amplitude_ = checkedValue(amplitude, "Waves", "amplitude", true);
  action->horizontal_ = horizontal;
  action->vertical_ = vertical;
  return autoreleased(action);
}

void Waves::updateGrid(float t) {
  const float phase = cyclePhase(waves_, t);
  moveCorners(grid3D(), [&](int, int, Vec3 v) {
    // The first wave changes v.y, which the second one reads as its position; the copy keeps the
    // two independent.
    const Vec3 original = v;
    // The phase runs along x while the shift is in y, and the other way round for the vertical
    // wave.
    if (horizontal_) v.y += std::sin(phase + original.x * kSpread) * amplitude_;
    if (vertical_) v.x += std::sin(phase + original.y * kSpread) * amplitude_;
    return v;
  });
}

Liquid* Liquid::create(float duration, Size gridSize, unsigned waves, float amplitude) {
  auto* action = new Liquid();
  action->initGrid(duration, gridSize, "Liquid");
  action->waves_ = waves;
  action->amplitude_ = checkedValue(amplitude, "Liquid", "amplitude", true);
  return autoreleased(action);
}

void Liquid::updateGrid(float t) {
  const float phase = cyclePhase(waves_, t);
  // Corner indices run up to and including cols() and rows(), so these are the far edges
  // themselves, not one less.
  const int lastCol = cols(), lastRow = rows();
  moveCorners(grid3D(), [&](int col, int row, Vec3 v) {
    // Leaving the border corners alone keeps the picture's outline fixed.
    if (col == 0 || row == 0 || col == lastCol || row == lastRow) return v;
    const Vec3 original = v;
    // Each shift is along the same axis as its wave, so neighbouring corners draw together and
    // apart and the cells are squeezed and stretched.
    v.x += std::sin(phase + original.x * kSpread) * amplitude_;
    v.y += std::sin(phase + original.y * kSpread) * amplitude_;
    return v;
  });
}

Ripple3D* Ripple3D::create(float duration, Size gridSize, Vec2 centre, float radius, unsigned waves, float amplitude) {
  auto* action = new Ripple3D();
  action->initGrid(duration, gridSize, "Ripple3D");
  action->centre_ = checkedPoint(centre, "Ripple3D", "centre");
  action->radius_ = checkedValue(radius, "Ripple3D", "radius", false);
  action->waves_ = waves;
  action->amplitude_ = checkedValue(amplitude, "Ripple3D", "amplitude", true);
  return autoreleased(action);
}

void Ripple3D::updateGrid(float t) {
  const float phase = cyclePhase(waves_, t);
  moveCorners(grid3D(), [&](int, int, Vec3 v) {
    const float distance = v.xy().distance(centre_);
    // This also covers a radius of 0: every distance is at least 0, so the division below is not
    // reached.
    if (distance >= radius_) return v;
    // The waves flatten out towards the rim.
    const float reach = (radius_ - distance) / radius_;
    // Squaring makes the fall-off smooth at the rim: halfway out, reach is 0.5 and the height a
    // quarter of the amplitude. Crests lie about 63 points apart (2 pi / 0.1).
    v.z += std::sin(phase + distance * kRippleSpread) * amplitude_ * reach * reach;
    return v;
  });
}

}  // namespace engine
