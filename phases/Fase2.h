#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// The second treatment scene, a close-up of one tooth. For now its frame alone: the settings panel,
// the next button towards Fase3 and the back key; the tooth and the tools come with the scene itself.
class Fase2 : public PhaseScene<engine::Layer> {
 public:
  Fase2();
  static engine::Scene* scene();
  static Fase2* create();
  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;

  engine::Vec2 touchpoint;  // the last touch, in GL coordinates
};
