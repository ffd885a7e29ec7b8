#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/Fase3Layout.h"
#include "phases/HeldFinger.h"
#include "phases/PhaseScene.h"
#include "phases/WaterTools.h"

class VynImage;

// The third treatment scene. The patient's mouth is dirty and both cheeks are swollen; four tools
// come one after another to the tool panel: a shower that fills the mouth with water, a water
// remover that drains it, a syringe that drains each swelling when its plunger is pulled down,
// and a cotton pad that wipes the six dirt patches and is thrown into the dustbin after each use.
//
// Tool states: shower, water remover and dirt remover 0 in the panel, 1 held, 2 done; the syringe
// 0 in the panel, 1 held, 2 in a swelling; each swelling 0 untreated, 1 syringe in, 2 drained.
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
  void function_show_hide_injection(bool show, float x);
  // The thrown pad sinks through the dustbin (a once-timer after the throw).
  void functionmovetodustbin(float dt = 0);

  // The flag of the held tool's looping sound, started once per grab.
  ToolSound toolsound;
  int& toolsoundon = toolsound.on;
  // The shower and the water remover with their states and the water level.
  WaterTools water;
  int syringestate = 0;
  int leftswellstate = 0;
  int rightswellstate = 0;
  int dirtremoverstate = 0;
  float syringefill = 0;
  float leftswellscale = 1.0f;
  float rightswellscale = 1.0f;
  float dirtalpha[6] = {};
  float cottondirt = 0;

  VynImage* swellremoverbtn = nullptr;
  VynImage* swellremovercaption = nullptr;
  VynImage* leftinjectmark = nullptr;
  VynImage* rightinjectmark = nullptr;
  VynImage* syringebarrel = nullptr;
  VynImage* syringeneedle = nullptr;
  VynImage* syringefluid = nullptr;
  VynImage* syringeplunger = nullptr;
  VynImage* dirtremoverbtn = nullptr;
  VynImage* cottonclean = nullptr;
  VynImage* cottondirty = nullptr;
  VynImage* dirtremovercaption = nullptr;

 private:
  enum class Side { Left, Right };

  void functioncreatebackground();

  // Touch steps, in the order the handlers run them.
  void pickshower();
  void dragshower();
  void finishshower();
  void releaseshower();
  void pickwaterremover();
  void dragwaterremover();
  void finishwaterremover();
  void releasewaterremover();
  void picksyringe();
  void dragsyringe();
  void insertsyringe(Side side);
  void pullplunger(Side side, const engine::Touch& touch);
  void drainswelling(Side side);
  void releasesyringe();
  void pickdirtremover();
  void dragdirtremover();
  void finishdirtremover();
  void throwpad();

  // Shared reactions.
  void pickupframe();
  void putbackframe();
  void faceonpick();
  void placesyringe(fase3::Vec2 barrel, fase3::Vec2 needle, fase3::Vec2 fluid, fase3::Vec2 plunger);
  void slidein(VynImage* button, fase3::Vec2 slot);
  void showcaption(VynImage* caption, float fade);
  void hidecaption(VynImage* caption, float fade);
  bool hit(VynImage* sprite) const;
  bool reaches(VynImage* sprite, const fase3::SwellingTarget& target) const;
  bool swellingsdrained() const { return leftswellstate == 2 && rightswellstate == 2; }
  VynImage* dirtpatch(int index) const;

  HeldFinger finger_;
};
