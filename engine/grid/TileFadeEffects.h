#pragma once

#include <vector>

#include "engine/grid/GridAction.h"
#include "engine/grid/TileSweep.h"

namespace engine {

// The tiles shrink to nothing one after another in a sweep across the picture. Having run to
// its end, the action leaves the node hidden.
class FadeOutTiles : public TiledGrid3DAction {
 public:
  // How long each tile takes to shrink away, as a share of the whole action.
  static constexpr float kTileSpan = 0.3f;

  TileSweep sweep() const { return sweep_; }

 protected:
  explicit FadeOutTiles(TileSweep sweep) : sweep_(sweep) {}
  void updateGrid(float t) override;
  bool leavesNodeHidden() const override { return true; }

 private:
  TileSweep sweep_;
};

// From the bottom-left corner towards the top-right one.
class FadeOutTRTiles : public FadeOutTiles {
 public:
  static FadeOutTRTiles* create(float duration, Size gridSize);

 private:
  FadeOutTRTiles() : FadeOutTiles(TileSweep::TowardsTopRight) {}
};

// From the top-right corner towards the bottom-left one.
class FadeOutBLTiles : public FadeOutTiles {
 public:
  static FadeOutBLTiles* create(float duration, Size gridSize);

 private:
  FadeOutBLTiles() : FadeOutTiles(TileSweep::TowardsBottomLeft) {}
};

// Row by row from the bottom up.
class FadeOutUpTiles : public FadeOutTiles {
 public:
  static FadeOutUpTiles* create(float duration, Size gridSize);

 private:
  FadeOutUpTiles() : FadeOutTiles(TileSweep::Upwards) {}
};

// Row by row from the top down.
class FadeOutDownTiles : public FadeOutTiles {
 public:
  static FadeOutDownTiles* create(float duration, Size gridSize);

 private:
  FadeOutDownTiles() : FadeOutTiles(TileSweep::Downwards) {}
};

// The tiles switch off one by one in a random order drawn from engine::random() when the
// action starts, evenly over its duration. Having run to its end, the action leaves the node
// hidden.
class TurnOffTiles : public TiledGrid3DAction {
 public:
  static TurnOffTiles* create(float duration, Size gridSize);
  // offRank()[tile] is the tile's place in the switching-off order (tiles numbered row by row
  // from the bottom). Empty before the action starts.
  const std::vector<size_t>& offRank() const { return offRank_; }

 protected:
  void gridStarted() override;
  void updateGrid(float t) override;
  bool leavesNodeHidden() const override { return true; }

 private:
  TurnOffTiles() = default;
  std::vector<size_t> offRank_;
};

}  // namespace engine
