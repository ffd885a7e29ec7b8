#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The decoration studio, the game's last page. For now an empty layer, so that the last
// treatment scene's next button leads somewhere real; its back key leads home at once.
class Design : public engine::Layer {
 public:
  static engine::Scene* scene();
  static Design* create();
  bool init() override;
  void keyBackClicked() override;
};
