#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The patient choice. For now an empty layer, so that the title screen's Play button leads
// somewhere real; the boy, the girl and their box come with the patient selection itself.
class CharSelectionScreen : public engine::Layer {
 public:
  static engine::Scene* scene();
  static CharSelectionScreen* create();
  bool init() override;
};
