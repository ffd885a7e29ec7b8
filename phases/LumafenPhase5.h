#pragma once

#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// The dark throat steered with a light. It uses only part of the frame: the next button, which
// leads to Fase4 half a second after the press, and the back key. The rest comes with the scene.
class LumafenPhase5 : public PhaseScene<engine::Layer> {
 public:
  LumafenPhase5();
  static engine::Scene* scene();
  static LumafenPhase5* create();
  bool init() override;
};
