#pragma once

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "phases/PhaseScale.h"

// The particle burst that marks a finished task.
class CompletionBurst {
 public:
  static constexpr const char* kParticleFile = "Parttical_complete.plist";

  // Adds a new burst to `layer` at `point` (the layer's points) with the given scale and z-order.
  // It hides after `wait` seconds but stays in the layer: every burst is a new node.
  static engine::ParticleSystem* add(engine::Node* layer, engine::Vec2 point, const PhaseScale& scale, int z, float wait);
};
