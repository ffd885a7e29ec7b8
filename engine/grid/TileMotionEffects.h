#pragma once

#include <vector>

#include "engine/grid/GridAction.h"

namespace engine {

// The tiles slide from their places to the places of a shuffle drawn from `seed` (the same
// seed always gives the same shuffle), arriving at the end.
class ShuffleTiles : public TiledGrid3DAction {
 public:
  static ShuffleTiles* create(float duration, Size gridSize, unsigned seed);
  unsigned seed() const { return seed_; }
  // Where each tile goes: placeOf()[tile] is the tile number (row by row from the bottom) whose
  // place it takes. Empty before the action starts.
  const std::vector<size_t>& placeOf() const { return placeOf_; }

 protected:
  void gridStarted() override;
  void updateGrid(float t) override;

 private:
  ShuffleTiles() = default;
  unsigned seed_ = 0;
  std::vector<size_t> placeOf_;
};

// The tiles rise towards the viewer and sink away in diagonal waves, `waves` times over the
// action, by up to `amplitude` points.
class WavesTiles3D : public TiledGrid3DAction {
 public:
  static WavesTiles3D* create(float duration, Size gridSize, unsigned waves, float amplitude);
  unsigned waves() const { return waves_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  WavesTiles3D() = default;
  unsigned waves_ = 0;
  float amplitude_ = 0;
};

// The tiles bounce towards the viewer and back `jumps` times, by up to `amplitude` points;
// neighbouring tiles move against each other, like the squares of a chessboard.
class JumpTiles3D : public TiledGrid3DAction {
 public:
  static JumpTiles3D* create(float duration, Size gridSize, unsigned jumps, float amplitude);
  unsigned jumps() const { return jumps_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  JumpTiles3D() = default;
  unsigned jumps_ = 0;
  float amplitude_ = 0;
};

// The picture is cut into `rows` strips that slide out of the window sideways, alternately to
// the left (the bottom strip) and to the right.
class SplitRows : public TiledGrid3DAction {
 public:
  static SplitRows* create(float duration, unsigned rows);

 protected:
  void updateGrid(float t) override;

 private:
  SplitRows() = default;
};

// The picture is cut into `cols` strips that slide out of the window, alternately up (the
// left-most strip) and down.
class SplitCols : public TiledGrid3DAction {
 public:
  static SplitCols* create(float duration, unsigned cols);

 protected:
  void updateGrid(float t) override;

 private:
  SplitCols() = default;
};

}  // namespace engine
