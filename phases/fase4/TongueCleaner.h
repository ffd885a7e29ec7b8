#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/PanelTool.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"

namespace fase4 {

// The tongue cleaner, the first tool after the germs: each move over the coated tongue takes
// one step of its coat's opacity away; a clean tongue ends the step.
class TongueCleaner {
 public:
  using Scene = PhaseScene<FaceScene>;

  TongueCleaner(Scene& scene, ToolSound& sound, VynImage*& button) : panel(button), scene_(scene), sound_(sound) {}

  void pick(engine::Vec2 finger);
  // True when this move cleaned the tongue and ended the step.
  bool drag(engine::Vec2 finger);
  void release();

  PanelTool panel;
  int dirtLeft = kTongueDirtStart;  // the coat's next opacity

 private:
  void finish(engine::Vec2 finger);

  Scene& scene_;
  ToolSound& sound_;
};

}  // namespace fase4
