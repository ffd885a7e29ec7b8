#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/HeldFinger.h"
#include "phases/PhaseScene.h"
#include "phases/WaterTools.h"
#include "phases/fase4/Foam.h"
#include "phases/fase4/Freshener.h"
#include "phases/fase4/Germs.h"
#include "phases/fase4/Rinse.h"
#include "phases/fase4/ToothBrush.h"
#include "phases/fase4/TongueCleaner.h"

// The last treatment scene. Five pulsing germs sit in the patient's mouth and the tongue is
// coated: the child taps the germs away, then uses one tool after another: a tongue cleaner, a
// tooth brush that covers the teeth with foam, a shower that washes the foam away while the mouth
// fills, a water remover and a mouth freshener, which sprays for as long as the child likes. The
// next button saves the picture that the studio opens.
//
// The germs, the tongue cleaner, the foam with the tooth brush, the rinse and the freshener are
// their own classes (phases/fase4/), each holding its pictures and state; the shower and the
// water remover are the shared WaterTools, which the rinse plays so that they wash the foam
// away. The scene holds all of them, lays out the pictures, hands each touch to the tools whose
// step has come, in their order, and says what follows each; its once-timers bring the next
// tool, so leaving the scene drops them.
class Fase4 : public PhaseScene<FaceScene> {
 public:
  using Frame = PhaseScene<FaceScene>;

  Fase4();
  static engine::Scene* scene();
  static Fase4* create();
  bool init() override;

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event) override;
  // A finger the platform takes away ends like a lifted one, so no tool stays held.
  void touchesCancelled(const engine::TouchSet& touches) override;

  void functioncreatetools();
  // The next tool's button slides in (once-timers after the brushing and the washing).
  void functioncreateshower(float dt = 0);
  void functioncreatewaterremover(float dt = 0);

  // The flag of the held tool's looping sound, started once per grab.
  int toolsoundon = 0;
  // The tools in the order they come; the brush soaps the foam, so the foam comes before it.
  fase4::Germs germs{*this};
  fase4::TongueCleaner tongueCleaner{*this, toolsoundon};
  fase4::Foam foam{*this};
  fase4::ToothBrush toothBrush{*this, foam, toolsoundon};
  // The shower and the water remover with their states and the water level, and the rinse that
  // plays them: the shower washes the foam away, the water remover drains the mouth.
  WaterTools water{*this, toolsoundon, water_tools::fase4()};
  fase4::Rinse rinse{*this, water, foam, toolsoundon};
  fase4::Freshener freshener{*this, toolsoundon};

 private:
  void functioncreatebackground();

  HeldFinger finger_;
};
