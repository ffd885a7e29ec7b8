#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"

// The last treatment scene. For now its frame alone: the settings panel, the back key and the next
// button, which saves the scene as "Image_Save.png" and opens the studio.
class Fase4 : public PhaseScene<XTLayer> {
 public:
  Fase4();
  static engine::Scene* scene();
  static Fase4* create();
  bool init() override;
  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;

  engine::Vec2 touchpoint;  // the last touch, in GL coordinates
};
