#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/Fase3Layout.h"
#include "phases/HeldFinger.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"
#include "phases/WaterTools.h"
#include "phases/fase3/CottonPad.h"
#include "phases/fase3/Rinse.h"
#include "phases/fase3/Syringe.h"

class VynImage;

// The third treatment scene. The patient's mouth is dirty and both cheeks are swollen; four tools
// come one after another to the tool panel: a shower that fills the mouth with water, a water
// remover that drains it, a syringe that drains each swelling when its plunger is pulled down,
// and a cotton pad that wipes the six dirt patches and is thrown into the dustbin after each use.
//
// The scene composes its parts, each of which owns its pictures and progress, routes the one
// working finger to the held tool and brings in each tool's button when the step before it is
// done. Tool states: shower, water remover and dirt remover 0 in the panel, 1 held, 2 done; the
// syringe 0 in the panel, 1 held, 2 in a swelling; each swelling 0 untreated, 1 syringe in,
// 2 drained.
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
  // The four syringe parts at horizontal position `x` (reference units), shown or hidden.
  void function_show_hide_injection(bool show, float x) { syringe.showAt(show, x); }
  // The thrown pad sinks through the dustbin (a once-timer after the throw).
  void functionmovetodustbin(float dt = 0);

  // The panel's buttons: the scene brings each in when the step before it is done.
  VynImage* swellremoverbtn = nullptr;
  VynImage* dirtremoverbtn = nullptr;
  // The looping sound of the held tool, shared by all of them.
  ToolSound toolsound;
  // The shower and the water remover with their states and the water level.
  WaterTools water;
  fase3::Rinse rinse{*this, toolsound, water};
  fase3::Syringe syringe{*this, swellremoverbtn};
  fase3::CottonPad pad{*this, toolsound, dirtremoverbtn, engine::timerSelector(&Fase3::functionmovetodustbin)};

  // The names the tests and tools read, bound to the parts that own them.
  int& toolsoundon = toolsound.on;
  int& syringestate = syringe.state;
  int& leftswellstate = syringe.leftswellstate;
  int& rightswellstate = syringe.rightswellstate;
  float& syringefill = syringe.fill;
  VynImage*& leftinjectmark = syringe.leftinjectmark;
  VynImage*& rightinjectmark = syringe.rightinjectmark;
  VynImage*& syringebarrel = syringe.barrel;
  VynImage*& syringeneedle = syringe.needle;
  VynImage*& syringefluid = syringe.fluid;
  VynImage*& syringeplunger = syringe.plunger;
  int& dirtremoverstate = pad.state;
  float (&dirtalpha)[6] = pad.dirtalpha;
  float& cottondirt = pad.cottondirt;
  VynImage*& cottonclean = pad.cottonclean;
  VynImage*& cottondirty = pad.cottondirty;
  VynImage*& dirtremovercaption = pad.caption;

 private:
  void functioncreatebackground();
  // The next tool's button slides into `slot`.
  void slidein(VynImage* button, fase3::Vec2 slot);
  bool hit(VynImage* sprite) const;

  HeldFinger finger_;
};
