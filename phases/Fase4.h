#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/HeldFinger.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"
#include "phases/WaterTools.h"
#include "phases/fase4/Foam.h"
#include "phases/fase4/Germs.h"
#include "phases/fase4/MouthFreshener.h"
#include "phases/fase4/Rinse.h"
#include "phases/fase4/TongueCleaner.h"
#include "phases/fase4/ToothBrush.h"

class VynImage;

// The last treatment scene. Five pulsing germs sit in the patient's mouth and the tongue is
// coated: the child taps the germs away, then uses one tool after another: a tongue cleaner, a
// tooth brush that covers the teeth with foam, a shower that washes the foam away while the mouth
// fills, a water remover and a mouth freshener, which sprays for as long as the child likes. The
// next button saves the picture that the studio opens.
//
// The scene composes its parts, each of which owns its pictures and progress, routes the one
// working finger to the tool that is held and brings in each tool's button when the step before
// it is done. Tool states: 0 in the panel, 1 held, 2 done; the freshener is never done.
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

  // The panel's buttons: the scene brings each in when the step before it is done.
  VynImage* tonguecleanerbtn = nullptr;
  VynImage* toothbrushbtn = nullptr;
  VynImage* freshenerbtn = nullptr;
  // The looping sound of the held tool, shared by all of them.
  ToolSound toolsound;
  fase4::Germs germPatch{*this};
  fase4::Foam foamCoat{*this};
  fase4::TongueCleaner tongueCleaner{*this, toolsound, tonguecleanerbtn};
  fase4::ToothBrush toothBrush{*this, toolsound, foamCoat, toothbrushbtn};
  // The shower and the water remover with their states and the water level.
  WaterTools water;
  fase4::Rinse rinse{*this, toolsound, water, foamCoat};
  fase4::MouthFreshener freshener{*this, toolsound, freshenerbtn};

  // The names the tests and tools read, bound to the parts that own them.
  VynImage* (&germs)[fase4::kGermCount] = germPatch.germs;
  VynImage*& germscaption = germPatch.caption;
  int& germcount = germPatch.count;  // kGermCount + 1 once the step is closed
  int& tonguestate = tongueCleaner.panel.state;
  int& tonguedirtcount = tongueCleaner.dirtLeft;
  int& brushstate = toothBrush.panel.state;
  engine::ParticleSystem*& spongeparticles = toothBrush.sponge;
  float (&foam)[fase4::kBubbleCount] = foamCoat.foam;
  VynImage* (&bubbles)[fase4::kBubbleCount] = foamCoat.bubbles;
  int& freshenerstate = freshener.panel.state;

 private:
  void functioncreatebackground();

  // The next tool's button slides into `slot` with its sound.
  void bringIn(VynImage* button, fase4::Vec2 slot);
  // Germs are tapped away by any finger; the step's end brings in the tongue cleaner.
  void tapgerms();
  bool hit(VynImage* sprite) const;

  HeldFinger finger_;
};
