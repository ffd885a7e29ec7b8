#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/HelloWorldLayout.h"
#include "phases/PhaseScene.h"

class VynImage;

// The first treatment scene. The patient's face fills the page and eight tools come one after
// another to the single slot of the tool panel: a lamp, a skin wrapper, a tongue presser, an
// injection, a scanner, braces, a dryer and a drill. Each is dragged from the panel onto the
// patient and does its work there; finishing one brings the next. Releasing a tool early puts
// it back into the panel (the dryer and the drill keep the progress they made).
//
// Tool states: the lamp is 0 in the panel, 1 held, 2 on its spot, 3 switched on; the injection
// is 0 in (or on its way to) the panel, 1 held, 2 inserted, 3 emptied; every other tool is
// 0 not yet arrived, 1 in the panel, 2 held, 3 done.
class HelloWorld : public PhaseScene<FaceScene> {
 public:
  using Frame = PhaseScene<FaceScene>;

  HelloWorld();
  static engine::Scene* scene();
  static HelloWorld* create();
  bool init() override;

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event) override;
  // The double-tap face, once the lamp is on its spot.
  void xtDoubleTapGesture(engine::Vec2 position) override;

  // --- tools (the float arguments let once-timers call them) ----------------------------------
  void functioncreatelight();
  void functionmove_light_to_panel();
  void functionsetlightposition();
  void functionlightaction();
  void functioncreateskinwrapper();
  void functionsetskinwrapperposition();
  void functionmove_skinwrappper_to_panel();
  void functionskinwrapperaction();
  // First call: the presser arrives. Once it is applied: it leaves and the injection arrives.
  void functioncreatetonguepress(float dt = 0);
  void functionsettonguepressposition();
  void functionmove_tonguepress_to_panel();
  void functiontonguepressaction();
  void functionplaceinjection();
  void functionchangescannerimage();
  void functioncreatedryer();
  void functioncreatedrill();

  // --- state ----------------------------------------------------------------------------------
  int lightstate = 0;
  int skinwrapperstate = 0;
  int tonguepressstate = 0;
  int injectionstate = 0;
  int scannerstate = 0;
  int bracesstate = 0;
  int dryerstate = 0;
  int drillstate = 0;
  float dryerprogress = 0;
  float drillprogress = 0;
  // The looping tool sounds play at most once per grab.
  bool dryersoundon = false;
  bool drillsoundon = false;

  // --- tool pictures --------------------------------------------------------------------------
  VynImage* lightbtn = nullptr;
  VynImage* lighttool = nullptr;
  VynImage* lightcaption = nullptr;
  VynImage* skinwrapperbtn = nullptr;
  VynImage* skinwrappertool = nullptr;
  VynImage* skinwrappercaption = nullptr;
  VynImage* tonguepressbtn = nullptr;
  VynImage* tonguepresstool = nullptr;
  VynImage* tonguepresscaption = nullptr;
  VynImage* injectionbtn = nullptr;  // also the dragged injection
  VynImage* injectioncaption = nullptr;
  VynImage* scannerbtn = nullptr;
  VynImage* dryerbtn = nullptr;
  VynImage* dryertool = nullptr;
  VynImage* dryercaption = nullptr;
  VynImage* scanner1 = nullptr;
  VynImage* scanner2 = nullptr;
  VynImage* scanner3 = nullptr;
  VynImage* scannercaption = nullptr;
  VynImage* bracescaption = nullptr;
  VynImage* bracesback = nullptr;
  VynImage* scandent = nullptr;
  VynImage* bracesfront = nullptr;
  VynImage* bracesbtn = nullptr;  // also the dragged braces
  VynImage* drillbtn = nullptr;
  VynImage* drilltool = nullptr;
  VynImage* drillcaption = nullptr;
  VynImage* drilledmark = nullptr;
  engine::RefPtr<engine::Array> drillframes;  // the drill's two pictures, by name
  VynImage* lightoutline = nullptr;
  VynImage* skinwrapperoutline = nullptr;
  VynImage* tonguepressoutline = nullptr;
  VynImage* downarrow = nullptr;
  // The syringe, made when the injection is inserted.
  VynImage* injectionplunger = nullptr;
  VynImage* injectionfluid = nullptr;
  VynImage* injectionpart3 = nullptr;
  VynImage* injectionpart4 = nullptr;

 private:
  // Building.
  void functioncreatebackground();
  void function_create_tools();
  void functioncreatedrillframes();

  // Picks, the tests of a touch that begins.
  void picklight();
  void switchonlight();
  void pickskinwrapper();
  void picktonguepress();
  void pickinjection();
  void pickscanner();
  void pickbraces();
  void pickdryer();
  void pickdrill();
  // Drags, the blocks of a touch that moves, and what finishes a tool there.
  void draglight();
  void dragskinwrapper();
  void dragtonguepress();
  void draginjection();
  void insertinjection();
  void pressinjection(const engine::TouchSet& touches);
  void emptyinjection();
  void dragscanner();
  void placescanner();
  void dragbraces();
  void fitbraces();
  void dragdryer();
  void finishdryer();
  void dragdrill();
  void flickerdrill();
  void finishdrill();
  // Give-backs, when a touch ends with a tool still held.
  void releaselight();
  void releaseskinwrapper();
  void releasetonguepress();
  void releaseinjection();
  void releasescanner();
  void releasebraces();
  void releasedryer();
  void releasedrill();

  // Shared steps.
  // Stops the face, sets the tongue and swelling going again, and plays the pick sound; the
  // optional picture pulses first.
  void pickpreamble(VynImage* pulse = nullptr);
  void restartrandomexpressions();
  void startdryersound();
  void stopdryersound();
  void startdrillsound();
  void stopdrillsound();
  // Whether touchpoint lies on the sprite.
  bool hit(VynImage* sprite) const;
  // Whether the sprite touches the target square.
  bool reaches(VynImage* sprite, const hello_world::TargetSquare& target) const;
  // A button comes to its panel slot with the arrival sound.
  void arrive(VynImage* button, engine::Vec2 slot, float duration = hello_world::kSlideTime);
  // A tool put on its spot: the outline goes and the tool's name flashes out.
  void settle(VynImage* tool, engine::Vec2 spot, VynImage* outline, VynImage* caption);

  static constexpr int kDrillFlickerTag = 4711;
  static constexpr int kInjectionTurnBackTag = 4712;
};
