#pragma once

#include "engine/scene/Scene.h"
#include "gestures/XTLayer.h"

// The first treatment scene. For now an empty face-scene layer, so that choosing a patient leads
// somewhere real; the patient and the tools come with the treatment scene itself.
class HelloWorld : public XTLayer {
 public:
  static engine::Scene* scene();
  static HelloWorld* create();
  bool init() override;
  void keyBackClicked() override;
};
