#pragma once

#include "engine/particles/ParticleSystem.h"

// Particle systems loaded from particle files.
class VynParticle {
 public:
  // Loads the particle file, puts the system at (x, y) and adds it to `parent` (z-order 0, no
  // tag; not attached when `parent` is null). Never null: a file that cannot be loaded gives an
  // empty system that can still be positioned and attached.
  static engine::ParticleSystem* particleAdd(engine::Node* parent, const char* plist, float x, float y);
  // Not supported: logs that and changes nothing.
  static void particleChange(const char* plist);
};
