#include "phases/CompletionBurst.h"

#include "engine/base/Log.h"
#include "kit/VynActions.h"

namespace {

// PARTICLE SEAM: the engine's particle systems have not reached this branch yet. Until they do,
// an empty node stands in for the system loaded from the particle file, so that position,
// scale, z-order, the hiding and the node's stay in the layer are all real already. Replace the
// body with VynParticle::particleAdd(nullptr, file, 0, 0) once kit/VynParticle.h is here.
engine::Node* makeSystem(const char*) { return engine::Node::create(); }

}  // namespace

engine::Node* CompletionBurst::add(engine::Node* layer, engine::Vec2 point, const PhaseScale& scale, int z, float wait) {
  if (!layer) {
    engine::log("CompletionBurst: no layer to add the burst to; nothing shown");
    return nullptr;
  }
  engine::Node* burst = makeSystem(kParticleFile);
  burst->setPosition(point);
  scale.applyTo(burst);
  layer->addChild(burst, z);
  burst->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(wait), VynHide::create(), nullptr));
  return burst;
}
