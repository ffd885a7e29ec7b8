#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/Fase3Layout.h"
#include "phases/HeldFinger.h"
#include "phases/PhaseScene.h"
#include "phases/WaterTools.h"
#include "phases/fase3/CottonPad.h"
#include "phases/fase3/Rinse.h"
#include "phases/fase3/SwellingSyringe.h"

// The third treatment scene. The patient's mouth is dirty and both cheeks are swollen; four tools
// come one after another to the tool panel: a shower that fills the mouth with water, a water
// remover that drains it, a syringe that drains each swelling when its plunger is pulled down,
// and a cotton pad that wipes the six dirt patches and is thrown into the dustbin after each use.
//
// The shower and the water remover are the shared WaterTools, played here by the rinse; the
// rinse, the syringe and the pad are their own classes (phases/fase3/), each holding its
// pictures and state. The scene holds all of them, lays out their pictures, hands each touch to
// the tools whose step has come, in their order, and says what follows each.
class Fase3 : public PhaseScene<FaceScene> {
 public:
  using Frame = PhaseScene<FaceScene>;

  Fase3();
  static engine::Scene* scene();
  static Fase3* create();
  bool init() override;

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event) override;
  // A finger the platform takes away ends like a lifted one, so no tool stays held.
  void touchesCancelled(const engine::TouchSet& touches) override;

  void function_create_tools();
  // The thrown pad sinks through the dustbin (a once-timer after the throw).
  void functionmovetodustbin(float dt = 0);

  // The flag of the held tool's looping sound, started once per grab.
  int toolsoundon = 0;
  // The shower and the water remover with their states and the water level, and the rinse that
  // plays them: the shower fills the mouth, the water remover drains it.
  WaterTools water{*this, toolsoundon, water_tools::fase3()};
  fase3::Rinse rinse{*this, water, toolsoundon};
  // The syringe that drains the swellings, then the pad that wipes the dirt.
  fase3::SwellingSyringe syringe{*this};
  fase3::CottonPad cottonPad{*this, toolsoundon, engine::timerSelector(&Fase3::functionmovetodustbin)};

 private:
  void functioncreatebackground();

  HeldFinger finger_;
};
