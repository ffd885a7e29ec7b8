/*
 * Creates the engine's grid effects from plain numbers. Most wrappers turn the column and row
 * counts into an engine::Size through gridSize, and centre coordinates into a Vec2, then forward
 * the other arguments unchanged. The 3D and wave effects bend a connected grid, while the tile
 * effects move or hide separate pieces of the picture. The flips take no grid size, and the splits
 * take a single count of strips.
 */
#pragma once

#include "engine/grid/DistortEffects.h"
#include "engine/grid/FlipEffects.h"
#include "engine/grid/ShakyEffects.h"
#include "engine/grid/TileFadeEffects.h"
#include "engine/grid/TileMotionEffects.h"
#include "engine/grid/WaveEffects.h"

// One static wrapper per grid effect. Every wrapper returns a new autoreleased action that
// distorts the picture of the node it runs on (with the node's children) through a grid over
// the window; the grid size comes as two whole numbers, columns then rows. Centres and radii
// are in window points, amplitudes and ranges in points.

namespace vyn_detail {
// Columns become the width and rows the height: 16 columns by 12 rows give Size(16, 12). The
// numbers are not checked, so zero or negative counts reach the engine as they are.
inline engine::Size gridSize(int columns, int rows) {
  return engine::Size(static_cast<float>(columns), static_cast<float>(rows));
}
}  // namespace vyn_detail

// Jitters the grid points by up to `range`; `shakeZ` adds depth to the jitter.
class VynShaky3D {
 public:
  static engine::Shaky3D* applyShaky3D(float duration, int gridX, int gridY, int range, bool shakeZ) {
    return engine::Shaky3D::create(duration, vyn_detail::gridSize(gridX, gridY), range, shakeZ);
  }
};

// `waves` is how many waves pass during the action, so the same count over a longer duration moves
// more slowly. It is unsigned: a negative int would turn into a huge count.
class VynWaves3D {
 public:
  static engine::Waves3D* applyWaves3D(float duration, int gridX, int gridY, unsigned waves, float amplitude) {
    return engine::Waves3D::create(duration, vyn_detail::gridSize(gridX, gridY), waves, amplitude);
  }
};

// Takes only a duration, since the picture turns over as a whole.
class VynFlipX3D {
 public:
  static engine::FlipX3D* applyFlipX3D(float duration) { return engine::FlipX3D::create(duration); }
};

// The same turn as VynFlipX3D, about the other axis.
class VynFlipY3D {
 public:
  static engine::FlipY3D* applyFlipY3D(float duration) { return engine::FlipY3D::create(duration); }
};

// Rings spread around the centre, and points farther from it than `radius` stay still.
class VynRipple3D {
 public:
  static engine::Ripple3D* applyRipple3D(float duration, int gridX, int gridY, float centreX, float centreY,
                                         float radius, unsigned waves, float amplitude) {
    return engine::Ripple3D::create(duration, vyn_detail::gridSize(gridX, gridY), engine::Vec2(centreX, centreY),
                                    radius, waves, amplitude);
  }
};

// Takes the same arguments as VynWaves3D but shifts the grid points within the picture's plane,
// not in depth.
class VynLiquid {
 public:
  static engine::Liquid* applyLiquid(float duration, int gridX, int gridY, unsigned waves, float amplitude) {
    return engine::Liquid::create(duration, vyn_detail::gridSize(gridX, gridY), waves, amplitude);
  }
};

// The two flags choose the directions that sway; with both false the picture does not move.
class VynWaves {
 public:
  static engine::Waves* applyWaves(float duration, int gridX, int gridY, unsigned waves, float amplitude,
                                   bool horizontal, bool vertical) {
    return engine::Waves::create(duration, vyn_detail::gridSize(gridX, gridY), waves, amplitude, horizontal, vertical);
  }
};

// Winds the picture around the centre; `twirls` counts the turns back and forth and `amplitude`
// sets how far it winds.
class VynTwirl {
 public:
  static engine::Twirl* applyTwirl(float duration, int gridX, int gridY, float centreX, float centreY, unsigned twirls,
                                   float amplitude) {
    return engine::Twirl::create(duration, vyn_detail::gridSize(gridX, gridY), engine::Vec2(centreX, centreY), twirls,
                                 amplitude);
  }
};

// The tile form of VynShaky3D: tiles shake apart from each other, so gaps can open between them.
class VynShakyTiles3D {
 public:
  static engine::ShakyTiles3D* applyShakyTiles3D(float duration, int gridX, int gridY, int range, bool shakeZ) {
    return engine::ShakyTiles3D::create(duration, vyn_detail::gridSize(gridX, gridY), range, shakeZ);
  }
};

// Displaces the tiles once and holds them there, where VynShakyTiles3D keeps moving them.
class VynShatteredTiles3D {
 public:
  static engine::ShatteredTiles3D* applyShatteredTiles3D(float duration, int gridX, int gridY, int range,
                                                         bool shatterZ) {
    return engine::ShatteredTiles3D::create(duration, vyn_detail::gridSize(gridX, gridY), range, shatterZ);
  }
};

// Moves whole tiles to shuffled places; `seed` picks the order.
class VynShuffleTiles {
 public:
  static engine::ShuffleTiles* applyShuffleTiles(float duration, int gridX, int gridY, unsigned seed) {
    return engine::ShuffleTiles::create(duration, vyn_detail::gridSize(gridX, gridY), seed);
  }
};

// The tile fades leave their node hidden once they have run to the end.
class VynFadeOutTRTiles {
 public:
  // The tiles vanish in a sweep towards the top right corner.
  static engine::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int gridX, int gridY) {
    return engine::FadeOutTRTiles::create(duration, vyn_detail::gridSize(gridX, gridY));
  }
};

// Sweeps towards the bottom left corner, opposite to VynFadeOutTRTiles.
class VynFadeOutBLTiles {
 public:
  static engine::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int gridX, int gridY) {
    return engine::FadeOutBLTiles::create(duration, vyn_detail::gridSize(gridX, gridY));
  }
};

// Sweeps upwards, row by row.
class VynFadeOutUpTiles {
 public:
  static engine::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int gridX, int gridY) {
    return engine::FadeOutUpTiles::create(duration, vyn_detail::gridSize(gridX, gridY));
  }
};

// Sweeps downwards, the reverse of VynFadeOutUpTiles.
class VynFadeOutDownTiles {
 public:
  static engine::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int gridX, int gridY) {
    return engine::FadeOutDownTiles::create(duration, vyn_detail::gridSize(gridX, gridY));
  }
};

// Tiles disappear in a scattered order instead of a sweep. There is no seed parameter here, unlike
// in VynShuffleTiles.
class VynTurnOffTiles {
 public:
  static engine::TurnOffTiles* applyTurnOffTiles(float duration, int gridX, int gridY) {
    return engine::TurnOffTiles::create(duration, vyn_detail::gridSize(gridX, gridY));
  }
};

// The tile form of VynWaves3D: each tile moves as a flat piece.
class VynWavesTiles3D {
 public:
  static engine::WavesTiles3D* applyWavesTiles3D(float duration, int gridX, int gridY, unsigned waves,
                                                 float amplitude) {
    return engine::WavesTiles3D::create(duration, vyn_detail::gridSize(gridX, gridY), waves, amplitude);
  }
};

// Neighbouring tiles jump in opposite phase, so one rises while the next sinks. `jumps` is spread
// over the whole duration.
class VynJumpTiles3D {
 public:
  static engine::JumpTiles3D* applyJumpTiles3D(float duration, int gridX, int gridY, unsigned jumps, float amplitude) {
    return engine::JumpTiles3D::create(duration, vyn_detail::gridSize(gridX, gridY), jumps, amplitude);
  }
};

// Cuts the picture into horizontal strips that slide out sideways, alternate strips going opposite
// ways. The count is unsigned, so it must not be negative.
class VynSplitRows {
 public:
  static engine::SplitRows* applySplitRows(float duration, unsigned rows) {
    return engine::SplitRows::create(duration, rows);
  }
};

// The same with vertical strips, which slide up and down.
class VynSplitCols {
 public:
  static engine::SplitCols* applySplitCols(float duration, unsigned cols) {
    return engine::SplitCols::create(duration, cols);
  }
};

// Magnifies the picture inside the circle given by centre and radius. A finer grid makes the bulge
// smoother, as only grid points are moved.
class VynLens3D {
 public:
  static engine::Lens3D* applyLens3D(float duration, int gridX, int gridY, float centreX, float centreY, float radius) {
    return engine::Lens3D::create(duration, vyn_detail::gridSize(gridX, gridY), engine::Vec2(centreX, centreY), radius);
  }
};
