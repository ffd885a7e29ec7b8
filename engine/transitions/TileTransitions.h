#pragma once

#include <vector>

#include "engine/grid/TileSweep.h"
#include "engine/transitions/CompositeTransition.h"

namespace engine {

// The outgoing scene is cut into square tiles that shrink and fade away one after another in
// a sweep across the window, uncovering the incoming scene underneath. Subclasses say where
// the sweep goes.
class TileFadeTransition : public CompositeTransition {
 public:
  // The tile edge in points.
  static constexpr float kTileSize = 20;

 protected:
  explicit TileFadeTransition(TileSweep sweep) : sweep_(sweep) {}
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  TileSweep sweep_;
};

// The tiles go from the top-right corner towards the bottom-left one.
class TileFadeBottomLeftTransition : public TileFadeTransition {
 public:
  TileFadeBottomLeftTransition() : TileFadeTransition(TileSweep::TowardsBottomLeft) {}
  static TileFadeBottomLeftTransition* create(float duration, Scene* incoming);
};

// The tiles go row by row from the top downwards.
class TileFadeDownTransition : public TileFadeTransition {
 public:
  TileFadeDownTransition() : TileFadeTransition(TileSweep::Downwards) {}
  static TileFadeDownTransition* create(float duration, Scene* incoming);
};

// The tiles go from the bottom-left corner towards the top-right one.
class TileFadeTopRightTransition : public TileFadeTransition {
 public:
  TileFadeTopRightTransition() : TileFadeTransition(TileSweep::TowardsTopRight) {}
  static TileFadeTopRightTransition* create(float duration, Scene* incoming);
};

// The tiles go row by row from the bottom upwards.
class TileFadeUpTransition : public TileFadeTransition {
 public:
  TileFadeUpTransition() : TileFadeTransition(TileSweep::Upwards) {}
  static TileFadeUpTransition* create(float duration, Scene* incoming);
};

// The outgoing scene's tiles switch off one by one in a random order (drawn from
// engine::random() when the transition starts), showing the incoming scene where they were.
class TurnOffTilesTransition : public CompositeTransition {
 public:
  static constexpr float kTileSize = 20;
  static TurnOffTilesTransition* create(float duration, Scene* incoming);

 protected:
  void startEffect() override;
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  // offRank_[tile] is the position of the tile in the switching-off order.
  std::vector<size_t> offRank_;
};

}  // namespace engine
