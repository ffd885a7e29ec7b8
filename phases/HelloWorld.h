#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// The first treatment scene, entered from the patient choice. For now its frame alone: the settings
// panel, the next button towards Fase2 and the back key; the patient and the tools come with the
// scene itself.
class HelloWorld : public PhaseScene<XTLayer> {
 public:
  HelloWorld();
  static engine::Scene* scene();
  static HelloWorld* create();
  bool init() override;
  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;

  engine::Vec2 touchpoint;  // the last touch, in GL coordinates
};
