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
#include "phases/fase4/ToothBrush.h"
#include "phases/fase4/TongueCleaner.h"

class VynImage;

// The last treatment scene. Five pulsing germs sit in the patient's mouth and the tongue is
// coated: the child taps the germs away, then uses one tool after another: a tongue cleaner, a
// tooth brush that covers the teeth with foam, a shower that washes the foam away while the mouth
// fills, a water remover and a mouth freshener, which sprays for as long as the child likes. The
// next button saves the picture that the studio opens.
//
// The germs, the tongue cleaner, the foam with the tooth brush and the freshener are their own
// classes (phases/fase4/), bases of the scene so that their pictures and states are the scene's
// own names; the shower and the water remover are the shared WaterTools, whose steps here wash
// the foam away. The scene lays out the pictures, hands each touch to the tools whose step has
// come, in their order, and says what follows each.
class Fase4 : public PhaseScene<FaceScene>,
              public fase4::Germs,
              public fase4::TongueCleaner,
              public fase4::Foam,
              public fase4::ToothBrush,
              public fase4::Freshener {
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
  // The shower and the water remover with their states and the water level.
  WaterTools water;

 private:
  void functioncreatebackground();

  // The water steps, in the order the handlers run them.
  void pickShower();
  void dragShower();
  void finishShower();
  void releaseShower();
  void pickWaterRemover();
  void dragWaterRemover();
  void finishWaterRemover();
  void releaseWaterRemover();

  HeldFinger finger_;
};
