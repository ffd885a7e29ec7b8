#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/PanelTool.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"

namespace fase4 {

// The mouth freshener, the last tool: over the teeth it sprays for as long as the child likes.
// It is never done; a release puts it back in the panel.
class MouthFreshener {
 public:
  using Scene = PhaseScene<FaceScene>;

  MouthFreshener(Scene& scene, ToolSound& sound, VynImage*& button) : panel(button), scene_(scene), sound_(sound) {}

  void pick(engine::Vec2 finger);
  void drag(engine::Vec2 finger);
  void release();

  PanelTool panel;

 private:
  void spray(engine::Vec2 finger);

  Scene& scene_;
  ToolSound& sound_;
};

}  // namespace fase4
