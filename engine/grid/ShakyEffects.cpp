/*
 * Moves grid corners by random offsets, either on the shared grid or tile by tile. Creation limits
 * the range, and updates pass it to common helpers that pick an offset per axis for each corner.
 * Offsets are added to the original positions rather than the current ones, so repeated updates do
 * not make corners drift away.
 */
#include "engine/grid/ShakyEffects.h"

#include "engine/actions/ActionSupport.h"
#include "engine/grid/EffectSupport.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {
namespace {

using grid_effects::checkedRange;
using grid_effects::jitter;

Vec3 jittered(const Vec3& corner, int range, bool alsoZ) {
  // Separate statements fix the order of the draws, which the arguments of a single constructor
  // call would leave open.
  const float dx = jitter(range);
  const float dy = jitter(range);
  const float dz = alsoZ ? jitter(range) : 0.0f;
  return corner + Vec3(dx, dy, dz);
}

// Tiles hold their own corners, so corners that coincide in neighbouring tiles get separate draws,
// and gaps or overlaps open between them.
void jitterTiles(TiledGrid3D* tiles, int range, bool alsoZ) {
  if (!tiles) return;
  for (int row = 0; row < tiles->rows(); ++row) {
    for (int col = 0; col < tiles->cols(); ++col) {
      const TileQuad original = tiles->originalTile(col, row);
      tiles->setTile(col, row,
                     TileQuad{jittered(original.lowerLeft, range, alsoZ), jittered(original.lowerRight, range, alsoZ),
                              jittered(original.upperLeft, range, alsoZ), jittered(original.upperRight, range, alsoZ)});
    }
  }
}

}  // namespace

Shaky3D* Shaky3D::create(float duration, Size gridSize, int range, bool shakeZ) {
  auto* action = new Shaky3D();
  action->initGrid(duration, gridSize, "Shaky3D");
  action->range_ = checkedRange(range, "Shaky3D");
  action->shakeZ_ = shakeZ;
  return autoreleased(action);
}

void Shaky3D::updateGrid(float) {
  Grid3D* grid = grid3D();
  if (!grid) return;
  for (int row = 0; row <= grid->rows(); ++row) {
    for (int col = 0; col <= grid->cols(); ++col) {
      grid->setVertex(col, row, jittered(grid->originalVertex(col, row), range_, shakeZ_));
    }
  }
}

ShakyTiles3D* ShakyTiles3D::create(float duration, Size gridSize, int range, bool shakeZ) {
  auto* action = new ShakyTiles3D();
  action->initGrid(duration, gridSize, "ShakyTiles3D");
  action->range_ = checkedRange(range, "ShakyTiles3D");
  action->shakeZ_ = shakeZ;
  return autoreleased(action);
}

void ShakyTiles3D::updateGrid(float) { jitterTiles(tiles(), range_, shakeZ_); }

ShatteredTiles3D* ShatteredTiles3D::create(float duration, Size gridSize, int range, bool shatterZ) {
  auto* action = new ShatteredTiles3D();
  action->initGrid(duration, gridSize, "ShatteredTiles3D");
  action->range_ = checkedRange(range, "ShatteredTiles3D");
  action->shatterZ_ = shatterZ;
  return autoreleased(action);
}

void ShatteredTiles3D::updateGrid(float) {
  // Later updates leave the tiles as the first one set them; gridStarted() clears the flag so that
  // a restarted action shatters its fresh grid.
  if (shattered_) return;
  jitterTiles(tiles(), range_, shatterZ_);
  shattered_ = true;
}

}  // namespace engine
