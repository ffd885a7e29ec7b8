#pragma once

#include "engine/grid/GridAction.h"

namespace engine {

// Sine waves through the picture. A wave goes round `waves` times over the action; its height
// in points is `amplitude`.

// The picture rolls towards and away from the viewer in diagonal waves.
class Waves3D : public Grid3DAction {
 public:
  static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);
  unsigned waves() const { return waves_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  Waves3D() = default;
  unsigned waves_ = 0;
  float amplitude_ = 0;
};

// The picture waves in its own plane. Horizontal waves run along the picture's width and move
// it up and down; vertical waves run along its height and move it left and right.
class Waves : public Grid3DAction {
 public:
  static Waves* create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical);
  unsigned waves() const { return waves_; }
  float amplitude() const { return amplitude_; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }

 protected:
  void updateGrid(float t) override;

 private:
  Waves() = default;
  unsigned waves_ = 0;
  float amplitude_ = 0;
  bool horizontal_ = false;
  bool vertical_ = false;
};

// The picture stretches and squeezes like the surface of a liquid; its edges stay in place.
class Liquid : public Grid3DAction {
 public:
  static Liquid* create(float duration, Size gridSize, unsigned waves, float amplitude);
  unsigned waves() const { return waves_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  Liquid() = default;
  unsigned waves_ = 0;
  float amplitude_ = 0;
};

// Circular waves spread from `centre` (window points) and die out at `radius`; nothing outside
// the radius moves.
class Ripple3D : public Grid3DAction {
 public:
  static Ripple3D* create(float duration, Size gridSize, Vec2 centre, float radius, unsigned waves, float amplitude);
  Vec2 centre() const { return centre_; }
  float radius() const { return radius_; }
  unsigned waves() const { return waves_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  Ripple3D() = default;
  Vec2 centre_;
  float radius_ = 0;
  unsigned waves_ = 0;
  float amplitude_ = 0;
};

}  // namespace engine
