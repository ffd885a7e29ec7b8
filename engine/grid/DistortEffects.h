#pragma once

#include "engine/grid/GridAction.h"

namespace engine {

// The picture twists around `centre` (window points), back and forth `twirls` times over the
// action. `amplitude` is the largest turn, in radians, right at the centre; the turn fades with
// the distance from it.
class Twirl : public Grid3DAction {
 public:
  static Twirl* create(float duration, Size gridSize, Vec2 centre, unsigned twirls, float amplitude);
  Vec2 centre() const { return centre_; }
  unsigned twirls() const { return twirls_; }
  float amplitude() const { return amplitude_; }

 protected:
  void updateGrid(float t) override;

 private:
  Twirl() = default;
  Vec2 centre_;
  unsigned twirls_ = 0;
  float amplitude_ = 0;
};

// A magnifying lens over `centre` (window points): inside `radius` the picture bulges out,
// twice as large right at the centre and blending back into place at the rim. It holds still
// for the whole action.
class Lens3D : public Grid3DAction {
 public:
  static constexpr float kMagnification = 2;

  static Lens3D* create(float duration, Size gridSize, Vec2 centre, float radius);
  Vec2 centre() const { return centre_; }
  float radius() const { return radius_; }

 protected:
  void updateGrid(float t) override;

 private:
  Lens3D() = default;
  Vec2 centre_;
  float radius_ = 0;
};

}  // namespace engine
