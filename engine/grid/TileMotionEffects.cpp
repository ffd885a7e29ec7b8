/*
 * Turns an action's progress t into positions for the tiles of a tiled grid. Each create() sets up
 * the grid parameters through initGrid and returns the action autoreleased; updateGrid() then does
 * the moving. Positions are computed from the original tiles, not from the last update, so steps
 * do not add up and t alone decides where a tile is. Shuffle, waves and jumps pass their rule to
 * moveTiles(), while the two split actions share slideStrips(). A shuffle moves nothing until
 * gridStarted() has drawn its order.
 */
#include "engine/grid/TileMotionEffects.h"

#include <cmath>
#include <random>

#include "engine/actions/ActionSupport.h"
#include "engine/grid/EffectSupport.h"
#include "engine/grid/RandomOrder.h"
#include "engine/grid/SplitStrips.h"
#include "engine/grid/TiledGrid3D.h"

namespace engine {
namespace {

using grid_effects::checkedValue;
using grid_effects::cyclePhase;

// How fast the tile waves' phase changes across the picture, in radians per point.
constexpr float kSpread = 0.01f;

// Calls `move(col, row, original)` for every tile and stores what it returns.
template <class Move>
void moveTiles(TiledGrid3D* tiles, Move move) {
  // With no grid to work on, an update does nothing.
  if (!tiles) return;
  for (int row = 0; row < tiles->rows(); ++row) {
    for (int col = 0; col < tiles->cols(); ++col) {
      tiles->setTile(col, row, move(col, row, tiles->originalTile(col, row)));
    }
  }
}

// Moves one tile per strip, in column 0 or row 0, so the grid must be a single tile wide across
// the strips; SplitRows and SplitCols create it that way.
void slideStrips(TiledGrid3D* tiles, bool columns, float t) {
  if (!tiles) return;
  const int count = columns ? tiles->cols() : tiles->rows();
  for (int i = 0; i < count; ++i) {
    const Vec2 shift = splitStripShift(tiles->area(), i, columns, t);
    const int col = columns ? i : 0;
    const int row = columns ? 0 : i;
    tiles->setTile(col, row, tiles->originalTile(col, row).movedBy(Vec3(shift, 0)));
  }
}

}  // namespace

ShuffleTiles* ShuffleTiles::create(float duration, Size gridSize, unsigned seed) {
  auto* action = new ShuffleTiles();
  action->initGrid(duration, gridSize, "ShuffleTiles");
  action->seed_ = seed;
  return autoreleased(action);
}

// The generator is seeded here, not in create(), so starting the action again draws the same order
// again.
void ShuffleTiles::gridStarted() {
  std::mt19937 generator(seed_);
  placeOf_ = randomOrder(static_cast<size_t>(cols()) * static_cast<size_t>(rows()),
                         [&generator] { return static_cast<uint32_t>(generator()); });
}

void ShuffleTiles::updateGrid(float t) {
  TiledGrid3D* grid = tiles();
  // Until gridStarted() has run, placeOf_ is empty and indexing it would read out of bounds.
  if (!grid || placeOf_.size() != static_cast<size_t>(cols()) * static_cast<size_t>(rows())) return;
  const size_t columns = static_cast<size_t>(cols());
  moveTiles(grid, [&](int col, int row, const TileQuad& original) {
    const size_t place = placeOf_[static_cast<size_t>(row) * columns + static_cast<size_t>(col)];
    // Undoes the row-by-row numbering: with 4 columns, place 6 is column 2, row 1.
    const TileQuad target = grid->originalTile(static_cast<int>(place % columns), static_cast<int>(place / columns));
    // The tiles are equal in size, so the offset between lower-left corners carries the whole
    // tile; at t = 0.5 it is halfway there.
    return original.movedBy((target.lowerLeft - original.lowerLeft) * t);
  });
}

WavesTiles3D* WavesTiles3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
  auto* action = new WavesTiles3D();
  action->initGrid(duration, gridSize, "WavesTiles3D");
  action->waves_ = waves;
  action->amplitude_ = checkedValue(amplitude, "WavesTiles3D", "amplitude", true);
  return autoreleased(action);
}

void WavesTiles3D::updateGrid(float t) {
  const float phase = cyclePhase(waves_, t);
  moveTiles(tiles(), [&](int, int, const TileQuad& original) {
    const Vec3 centre = original.centre();
    // One height per tile, taken at its centre, keeps the tile flat. Tiles with equal x + y move
    // together, and a full wave spans about 628 points of x + y (2 pi / 0.01).
    return original.movedBy(Vec3(0, 0, std::sin(phase + (centre.x + centre.y) * kSpread) * amplitude_));
  });
}

JumpTiles3D* JumpTiles3D::create(float duration, Size gridSize, unsigned jumps, float amplitude) {
  auto* action = new JumpTiles3D();
  action->initGrid(duration, gridSize, "JumpTiles3D");
  action->jumps_ = jumps;
  action->amplitude_ = checkedValue(amplitude, "JumpTiles3D", "amplitude", true);
  return autoreleased(action);
}

void JumpTiles3D::updateGrid(float t) {
  const float height = std::sin(cyclePhase(jumps_, t)) * amplitude_;
  moveTiles(tiles(), [&](int col, int row, const TileQuad& original) {
    // Tile (0, 0) gets +height while (1, 0) and (0, 1) get -height.
    return original.movedBy(Vec3(0, 0, (col + row) % 2 == 0 ? height : -height));
  });
}

SplitRows* SplitRows::create(float duration, unsigned rows) {
  auto* action = new SplitRows();
  // One column, so that each row is a single tile as slideStrips() expects.
  action->initGrid(duration, Size(1, static_cast<float>(rows)), "SplitRows");
  return autoreleased(action);
}

void SplitRows::updateGrid(float t) { slideStrips(tiles(), false, t); }

SplitCols* SplitCols::create(float duration, unsigned cols) {
  auto* action = new SplitCols();
  // One row, so that each column is a single tile.
  action->initGrid(duration, Size(static_cast<float>(cols), 1), "SplitCols");
  return autoreleased(action);
}

void SplitCols::updateGrid(float t) { slideStrips(tiles(), true, t); }

}  // namespace engine
