#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One live particle. `position` is in the system's points, counted from where the system's
// origin was when the particle was born; `origin` is that place in the space the particle
// belongs to (the world or the system's parent; unused when grouped with the system).
struct Particle {
  Vec2 position;
  Vec2 origin;
  Vec2 centre;  // the birth place, which radial particles circle
  Color4F color, colorStep;
  float size = 0, sizeStep = 0;
  float spin = 0, spinStep = 0;
  float timeToLive = 0;

  // Gravity mode.
  Vec2 velocity;
  float radialAccel = 0, tangentialAccel = 0;

  // Radial mode: angle in radians, counter-clockwise.
  float angle = 0, angleStep = 0;
  float radius = 0, radiusStep = 0;
};

}  // namespace engine
