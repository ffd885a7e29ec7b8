#pragma once

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/PanelTool.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"
#include "phases/fase4/Foam.h"

namespace fase4 {

// The tooth brush, which covers the teeth with foam. Its head works left of the finger (the
// rig's inject mark shows where); the sponge particles show there while it soaps a bubble.
// More than kBubblesToBrush full bubbles end the step, and the foam starts to swell.
class ToothBrush {
 public:
  using Scene = PhaseScene<FaceScene>;

  ToothBrush(Scene& scene, ToolSound& sound, Foam& foam, VynImage*& button)
      : panel(button), scene_(scene), sound_(sound), foam_(foam) {}

  // The sponge particles, parked off the page.
  void createSponge();
  void pick(engine::Vec2 finger);
  // True when this move ended the step.
  bool drag(engine::Vec2 finger);
  void release();

  PanelTool panel;
  engine::ParticleSystem* sponge = nullptr;

 private:
  void finish(engine::Vec2 finger);
  static engine::Vec2 head(engine::Vec2 finger);

  Scene& scene_;
  ToolSound& sound_;
  Foam& foam_;
};

}  // namespace fase4
