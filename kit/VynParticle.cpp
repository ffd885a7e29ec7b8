/*
 * Creates particle systems, positions them and attaches them when there is a parent; a null file
 * name is passed on as an empty string.
 */
#include "kit/VynParticle.h"

#include "engine/base/Log.h"

engine::ParticleSystem* VynParticle::particleAdd(engine::Node* parent, const char* plist, float x, float y) {
  engine::ParticleSystem* system = engine::ParticleSystem::create(plist ? plist : "");
  system->setPosition(engine::Vec2(x, y));
  if (parent) parent->addChild(system, 0);
  return system;
}

void VynParticle::particleChange(const char*) { engine::log("VynParticle: particle change not implemented."); }
