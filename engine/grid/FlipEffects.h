#pragma once

#include "engine/grid/GridAction.h"

namespace engine {

// The node's picture makes a half turn, like a card, about an axis through the centre of the
// node's box, seen in perspective: half way it is edge-on, at the end it shows its back (the
// picture mirrored). Then the grid goes and the node draws as before. The grid is fixed.
class Flip3D : public Grid3DAction {
 public:
  static constexpr int kCols = 16;
  static constexpr int kRows = 24;

  // The in-plane axis of the turn.
  Vec2 axis() const { return axis_; }

 protected:
  explicit Flip3D(Vec2 axis) : axis_(axis) {}
  void updateGrid(float t) override;

 private:
  Vec2 axis_;
};

// A turn about the vertical axis: the picture flips left to right.
class FlipX3D : public Flip3D {
 public:
  static FlipX3D* create(float duration);

 private:
  FlipX3D() : Flip3D(Vec2(0, 1)) {}
};

// A turn about the horizontal axis: the picture flips upside down.
class FlipY3D : public Flip3D {
 public:
  static FlipY3D* create(float duration);

 private:
  FlipY3D() : Flip3D(Vec2(1, 0)) {}
};

}  // namespace engine
