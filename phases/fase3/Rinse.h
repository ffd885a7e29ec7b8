#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"
#include "phases/WaterTools.h"

namespace fase3 {

// Fase3's first two steps: the shower fills the mouth with water and the water remover drains
// it. The shared water tools do the water; this adds the patient's faces and the frame.
class Rinse {
 public:
  using Scene = PhaseScene<FaceScene>;

  Rinse(Scene& scene, ToolSound& sound, WaterTools& water) : scene_(scene), sound_(sound), water_(water) {}

  void pickShower(engine::Vec2 finger);
  // True when this move filled the mouth and ended the step.
  bool dragShower(engine::Vec2 finger);
  void releaseShower();

  void pickWaterRemover();
  // True when this move drained the mouth and ended the step.
  bool dragWaterRemover(engine::Vec2 finger);
  void releaseWaterRemover();

 private:
  Scene& scene_;
  ToolSound& sound_;
  WaterTools& water_;
};

}  // namespace fase3
