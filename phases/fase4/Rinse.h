#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"
#include "phases/WaterTools.h"
#include "phases/fase4/Foam.h"

namespace fase4 {

// The rinse after the brushing: the shower washes the foam away while the mouth fills, then the
// water remover drains it. The shared water tools do the water; this adds the foam and the
// patient's faces.
class Rinse {
 public:
  using Scene = PhaseScene<FaceScene>;

  Rinse(Scene& scene, ToolSound& sound, WaterTools& water, Foam& foam)
      : scene_(scene), sound_(sound), water_(water), foam_(foam) {}

  void pickShower(engine::Vec2 finger);
  // True when this move washed the last of the foam away and ended the step.
  bool dragShower(engine::Vec2 finger);
  void releaseShower();

  void pickWaterRemover();
  // True when this move drained the mouth and ended the step.
  bool dragWaterRemover(engine::Vec2 finger);
  void releaseWaterRemover();

 private:
  void finishShower(engine::Vec2 finger);
  void finishWaterRemover(engine::Vec2 finger);

  Scene& scene_;
  ToolSound& sound_;
  WaterTools& water_;
  Foam& foam_;
};

}  // namespace fase4
