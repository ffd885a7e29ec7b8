/*
 * Makes tiles vanish by shrinking them about their centres, either gradually in a sweep or at once
 * in a random order. The sweeping variants share one update and differ in the direction their
 * constructors pass. The random variant draws its order once the grid is in place, and its updates
 * compare each tile's place with the number of tiles due to be off.
 */
#include "engine/grid/TileFadeEffects.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Random.h"
#include "engine/grid/RandomOrder.h"
#include "engine/grid/TileLayout.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {

void FadeOutTiles::updateGrid(float t) {
  TiledGrid3D* grid = tiles();
  if (!grid) return;
  const TileLayout layout(grid->area(), grid->cols(), grid->rows());
  for (int row = 0; row < grid->rows(); ++row) {
    for (int col = 0; col < grid->cols(); ++col) {
      const float gone = tileGoneShare(tileSweepDelay(sweep_, layout.u(col), layout.v(row)), t, kTileSpan);
      // Scaling the original tile rather than the current one keeps the shrinking from compounding
      // over updates.
      grid->setTile(col, row, grid->originalTile(col, row).scaledAboutCentre(1 - gone));
    }
  }
}

FadeOutTRTiles* FadeOutTRTiles::create(float duration, Size gridSize) {
  auto* action = new FadeOutTRTiles();
  action->initGrid(duration, gridSize, "FadeOutTRTiles");
  return autoreleased(action);
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, Size gridSize) {
  auto* action = new FadeOutBLTiles();
  action->initGrid(duration, gridSize, "FadeOutBLTiles");
  return autoreleased(action);
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, Size gridSize) {
  auto* action = new FadeOutUpTiles();
  action->initGrid(duration, gridSize, "FadeOutUpTiles");
  return autoreleased(action);
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, Size gridSize) {
  auto* action = new FadeOutDownTiles();
  action->initGrid(duration, gridSize, "FadeOutDownTiles");
  return autoreleased(action);
}

TurnOffTiles* TurnOffTiles::create(float duration, Size gridSize) {
  auto* action = new TurnOffTiles();
  action->initGrid(duration, gridSize, "TurnOffTiles");
  return autoreleased(action);
}

void TurnOffTiles::gridStarted() {
  // randomOrder() lists tiles by place; ranksOf() inverts that, so an update can look up a tile's
  // place without searching.
  offRank_ =
      ranksOf(randomOrder(static_cast<size_t>(cols()) * static_cast<size_t>(rows()), [] { return engine::random(); }));
}

void TurnOffTiles::updateGrid(float t) {
  TiledGrid3D* grid = tiles();
  if (!grid || offRank_.size() != static_cast<size_t>(grid->cols()) * static_cast<size_t>(grid->rows())) return;
  const size_t count = offRank_.size();
  // Easing may take t outside 0 to 1, and the clamp keeps the count between none and all tiles.
  // With 10 tiles and t = 0.35 the product 3.5 is cut to 3, so ranks 0, 1 and 2 are off.
  const auto switchedOff = static_cast<size_t>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count));
  for (int row = 0; row < grid->rows(); ++row) {
    for (int col = 0; col < grid->cols(); ++col) {
      const size_t tile = static_cast<size_t>(row) * static_cast<size_t>(grid->cols()) + static_cast<size_t>(col);
      const TileQuad original = grid->originalTile(col, row);
      grid->setTile(col, row, offRank_[tile] < switchedOff ? original.scaledAboutCentre(0) : original);
    }
  }
}

}  // namespace engine
