/*
 * Builds a particle node, scales it, attaches it to the caller's layer and queues its hiding; a
 * null layer is logged and gives null back.
 */
#include "phases/CompletionBurst.h"

#include "engine/base/Log.h"
#include "kit/VynActions.h"
#include "kit/VynParticle.h"

engine::ParticleSystem* CompletionBurst::add(engine::Node* layer, engine::Vec2 point, const PhaseScale& scale, int z,
                                             float wait) {
  if (!layer) {
    engine::log("CompletionBurst: no layer to add the burst to; nothing shown");
    return nullptr;
  }
  engine::ParticleSystem* burst = VynParticle::particleAdd(nullptr, kParticleFile, point.x, point.y);
  scale.applyTo(burst);
  layer->addChild(burst, z);
  // The delay counts from this call, and the null closes the list.
  burst->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(wait), VynHide::create(), nullptr));
  return burst;
}
