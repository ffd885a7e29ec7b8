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

class VynImage;

// The last treatment scene. Five pulsing germs sit in the patient's mouth and the tongue is
// coated: the child taps the germs away, then uses one tool after another: a tongue cleaner, a
// tooth brush that covers the teeth with foam, a shower that washes the foam away while the mouth
// fills, a water remover and a mouth freshener, which sprays for as long as the child likes. The
// next button saves the picture that the studio opens.
//
// Tool states: 0 in the panel, 1 held, 2 done; the freshener is never done.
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
  void functioncreatebubbles();
  // The next tool's button slides in (once-timers after the brushing and the washing).
  void functioncreateshower(float dt = 0);
  void functioncreatewaterremover(float dt = 0);

  int germcount = 0;  // germs tapped; 6 once the step is closed
  int tonguestate = 0;
  int brushstate = 0;
  int freshenerstate = 0;
  int tonguedirtcount = fase4::kTongueDirtStart;
  float foam[fase4::kBubbleCount] = {};
  // The flag of the held tool's looping sound, started once per grab.
  int toolsoundon = 0;
  // The shower and the water remover with their states and the water level.
  WaterTools water;

  VynImage* germs[fase4::kGermCount] = {};
  VynImage* germscaption = nullptr;
  VynImage* tonguecleanerbtn = nullptr;
  VynImage* tonguecleanertool = nullptr;
  VynImage* tonguecleanercaption = nullptr;
  VynImage* toothbrushbtn = nullptr;
  VynImage* toothbrushtool = nullptr;
  VynImage* toothbrushcaption = nullptr;
  VynImage* freshenerbtn = nullptr;
  VynImage* freshenertool = nullptr;
  VynImage* freshenercaption = nullptr;
  engine::ParticleSystem* spongeparticles = nullptr;
  VynImage* bubbles[fase4::kBubbleCount] = {};

 private:
  void functioncreatebackground();

  // Touch steps, in the order the handlers run them.
  void tapgerms();
  void killgerm(int index);
  void pickTongueCleaner();
  void dragTongueCleaner();
  void finishTongueCleaner();
  void releaseTongueCleaner();
  void pickBrush();
  void dragBrush();
  void finishBrush();
  void releaseBrush();
  void pickShower();
  void dragShower();
  void finishShower();
  void releaseShower();
  void pickWaterRemover();
  void dragWaterRemover();
  void finishWaterRemover();
  void releaseWaterRemover();
  void pickFreshener();
  void dragFreshener();
  void releaseFreshener();

  // Shared reactions.
  void slidein(VynImage* button, fase4::Vec2 slot);
  void showcaption(VynImage* caption);
  void hidecaption(VynImage* caption);
  // Stops the random face and blinks, with the normal face `normalAfter` seconds later and the
  // next random face 6 s later.
  void blinkAndRest(float normalAfter);
  void hairToRest();
  // A spent particle system leaves the scene (an action's callback).
  void removespent(engine::Node* node);
  void spray();
  void swellbubbles();
  bool hit(VynImage* sprite) const;
  engine::Vec2 brushhead() const;
  // Uniform random numbers from the engine's source: in [0, 1] for sizes and times, in [0, 1) for
  // places.
  static float unitClosed();
  static float unitOpen();

  HeldFinger finger_;
};
