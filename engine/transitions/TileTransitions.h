#pragma once

#include <vector>

#include "engine/transitions/CompositeTransition.h"

namespace engine {

// The outgoing scene is cut into square tiles that shrink and fade away one after another in
// a sweep across the window, uncovering the incoming scene underneath. Subclasses say where
// the sweep starts.
class TileFadeTransition : public CompositeTransition {
 public:
  // The tile edge in points.
  static constexpr float kTileSize = 20;

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;
  // When, from 0 (first) to 1 (last), the tile at (u, v) goes; u and v run from 0 at the
  // window's left and bottom edges to 1 at its right and top edges.
  virtual float tileDelay(float u, float v) const = 0;
};

// The tiles go from the top-right corner towards the bottom-left one.
class TileFadeBottomLeftTransition : public TileFadeTransition {
 public:
  static TileFadeBottomLeftTransition* create(float duration, Scene* incoming);

 protected:
  float tileDelay(float u, float v) const override;
};

// The tiles go row by row from the top downwards.
class TileFadeDownTransition : public TileFadeTransition {
 public:
  static TileFadeDownTransition* create(float duration, Scene* incoming);

 protected:
  float tileDelay(float u, float v) const override;
};

// The tiles go from the bottom-left corner towards the top-right one.
class TileFadeTopRightTransition : public TileFadeTransition {
 public:
  static TileFadeTopRightTransition* create(float duration, Scene* incoming);

 protected:
  float tileDelay(float u, float v) const override;
};

// The tiles go row by row from the bottom upwards.
class TileFadeUpTransition : public TileFadeTransition {
 public:
  static TileFadeUpTransition* create(float duration, Scene* incoming);

 protected:
  float tileDelay(float u, float v) const override;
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
