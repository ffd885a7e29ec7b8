#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {

// A new particle as the configuration describes it, with each variance drawn from
// engine::random() in a fixed order (so a seeded run repeats exactly). Its origin is left at
// zero for the caller to set.
Particle spawnParticle(const ParticleConfig& config);

// Moves, grows, spins and fades the particle by `dt` seconds. False once its life is over.
bool advanceParticle(Particle& particle, const ParticleConfig& config, float dt);

}  // namespace engine
