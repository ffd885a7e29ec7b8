#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// The third treatment scene: water, swellings and dirt. For now its frame alone: the settings panel
// (with this scene's start volumes), the next button towards LumafenPhase5 and the back key.
class Fase3 : public PhaseScene<XTLayer> {
 public:
  Fase3();
  static engine::Scene* scene();
  static Fase3* create();
  bool init() override;
  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;

  engine::Vec2 touchpoint;  // the last touch, in GL coordinates
};
