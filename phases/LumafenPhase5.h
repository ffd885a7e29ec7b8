#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "phases/PhaseScene.h"
#include "phases/lumafen/ThroatLight.h"
#include "phases/lumafen/ToolBag.h"

class VynButton;
class VynButtonImage;
class VynImage;

// The dark throat. A black overlay with a round hole lets the child see only what lies under a
// circle of light, which an on-screen joystick steers. Twelve defects lie in the throat (three
// pimples, two injuries, four germs, three dust spots); four tools come out of a bag, and each
// removes one kind of defect, but only where the light shines: the laser the pimples, the tube
// the injuries, the drill the germs and the cotton stick the dust. Tools have no order and
// nothing happens once all are gone: the child leaves through the next button (to Fase4, half a
// second after the press) or the back key. Of the frame only those two exist.
//
// The light with its joystick and the tool bag are parts of their own (phases/lumafen/) that the
// scene holds; the scene lays the defects and the tools, works the held tool on the defects, keeps
// the timers and routes the touches. Tool states are 1 while the tool is held and 0 otherwise;
// the done flags go from 0 to 1 once.
class LumafenPhase5 : public PhaseScene<engine::Layer> {
 public:
  using Frame = PhaseScene<engine::Layer>;

  LumafenPhase5();
  static engine::Scene* scene();
  static LumafenPhase5* create();
  bool init() override;

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  // An interrupted touch ends like a lifted one, so the light never keeps moving on its own.
  void touchesCancelled(const engine::TouchSet& touches) override;

  // --- building -------------------------------------------------------------------------------
  void GemsCreate();

  // --- the bag's tap and timers (the float arguments let timers call them) ----------------------
  void fun_btnbag(engine::Ref* sender);
  // The buttons come out of the bag, or go back in.
  void fun_buttonIn(float dt = 0);
  void fun_buttonOut(float dt = 0);
  void fun_BagOpen(float dt = 0);
  void fun_BagClose(float dt = 0);
  // Tool 1 to 4 (cotton stick, tube, laser, drill): its hint slides in; other values do nothing.
  void fun_hint(int tool);
  void fun_EndImageChange(float dt = 0);

  // --- the light ------------------------------------------------------------------------------
  void flying(float dt);
  float HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) const;
  bool TriangleFormula(float ax, float ay, float bx, float by, float cx, float cy, float px, float py) const;

  // The light and the joystick that steers it, drawn on this layer.
  lumafen::ThroatLight throatLight{*this};
  // The bag and the tool buttons that come out of it.
  lumafen::ToolBag bag;

  // --- state ----------------------------------------------------------------------------------
  int cottonstate = 0;
  int tubestate = 0;
  int laserstate = 0;
  int drillstate = 0;
  int dustdone[3] = {};
  int injurydone[2] = {};
  int pimpledone[3] = {};
  int germdone[4] = {};
  engine::Vec2 touchpoint;

  // --- pictures, in the order the scene makes them ----------------------------------------------
  VynImage* background = nullptr;
  VynImage* pimple1 = nullptr;
  VynImage* pimple2 = nullptr;
  VynImage* pimple3 = nullptr;
  VynImage* injury1 = nullptr;
  VynImage* injury2 = nullptr;
  VynImage* germ1 = nullptr;
  VynImage* germ2 = nullptr;
  VynImage* germ3 = nullptr;
  VynImage* germ4 = nullptr;
  VynImage* dust1 = nullptr;
  VynImage* dust2 = nullptr;
  VynImage* dust3 = nullptr;
  VynImage* cottonhint = nullptr;
  VynImage* tubehint = nullptr;
  VynImage* laserhint = nullptr;
  VynImage* drillhint = nullptr;
  VynImage* cottontool = nullptr;
  VynImage* tubetool = nullptr;
  VynImage* laserbeam = nullptr;
  VynImage* lasertool = nullptr;
  VynImage* laserpoint = nullptr;  // the laser's hit point, never shown
  VynImage* drilltool = nullptr;
  VynImage* drillpoint = nullptr;  // the drill's hit point, never shown
  engine::ParticleSystem* germburst = nullptr;
  engine::RefPtr<engine::Array> laserframes;
  engine::RefPtr<engine::Array> drillframes;

  // The names the tests and tools read, bound to the part that owns them.
  int& bagopen = bag.bagopen;
  int& releasedtool = bag.releasedtool;  // 1 cotton stick, 2 tube, 3 laser, 4 drill, 0 none
  VynButtonImage*& bagitem = bag.bagitem;
  VynButton*& bagmenu = bag.bagmenu;
  VynButtonImage*& bagcover = bag.bagcover;
  VynButton*& bagcovermenu = bag.bagcovermenu;
  VynImage*& cottonbtn = bag.buttons[0];
  VynImage*& tubebtn = bag.buttons[1];
  VynImage*& laserbtn = bag.buttons[2];
  VynImage*& drillbtn = bag.buttons[3];

 private:
  // Building.
  void functioncreatebackground();
  void functioncreatebag();
  void functioncreatetools();

  // The bag's buttons `move` (come out or go in); the bag shows it is busy at once and rests
  // `bagRestsAfter` seconds later.
  void moveButtons(void (lumafen::ToolBag::*move)(), float bagRestsAfter);

  // The touch of the set that the handlers follow, stored in touchpoint.
  void storeTouchPoint(const engine::TouchSet& touches);
  // Picks, when a touch begins on a tool's button.
  void pickcotton();
  void picktube();
  void picklaser();
  void pickdrill();
  // What a pick does for every tool (`number`): sounds, the button, the tool's pop and its hint.
  void pickpreamble(const char* sound, int& state, VynImage* button, VynImage* tool, VynImage* hint, int number);
  // Drags, when a touch moves.
  void dragcotton();
  void dragtube();
  void draglaser();
  void dragdrill();
  // Release, when a touch ends.
  void endtouch();
  // When `state` is 1 (the tool is held): clears it, sends the tool's pictures back to their
  // rests, takes its hint away and names its button (`number`) for the picture to come back.
  void givebacktool(int& state, VynImage* hint, int number,
                    std::initializer_list<std::pair<VynImage*, engine::Vec2>> pictures);

  // Whether the light and the tool's hit box both meet the defect.
  bool lit(VynImage* defect, VynImage* hitbox) const;
  // One working step on a defect: it fades, and the step after the last fade removes it.
  void workon(VynImage* defect, int& done, bool hides, bool isGerm);
  void removedefect(VynImage* defect, int& done, bool hides, bool isGerm);
};
