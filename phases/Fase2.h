#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDelegate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "phases/Fase2Layout.h"
#include "phases/PhaseScene.h"
#include "phases/fase2/Tooth.h"

class VynImage;

// The second treatment scene: a close-up of one tooth on which five tools work one after another,
// each coming to the single slot of the tool panel when the one before has done its work. The
// blood remover sucks the blood away while the finger holds it on the tooth; the cream filler,
// the cream remover, the dropper and the melter each start a fixed script of animations once
// dropped on their target, and that script brings the next tool and gives the frame back.
//
// Tool states: 0 in (or on its way to) the panel, 1 held, 2 applied; the blood remover is 2
// while it works and 3 once the blood is gone. One finger holds a tool; other fingers are
// ignored until it is lifted.
class Fase2 : public PhaseScene<engine::Layer> {
 public:
  using Frame = PhaseScene<engine::Layer>;

  Fase2();
  static engine::Scene* scene();
  static Fase2* create();
  bool init() override;

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void touchesCancelled(const engine::TouchSet& touches) override;

  // --- timer callbacks ------------------------------------------------------------------------
  // One step of the blood removal: both overlays show bloodlevel, which then drops; the step
  // after the last positive one ends the removal.
  void function_progress_blood_cream(float dt = 0);
  // The finished filling shows whole again.
  void function_progress_cream(float dt = 0);
  void function_create_particals(float dt = 0) { functioncreateparticals(dt); }
  void stopallsoundeffects(float dt = 0);

  // This scene's names for the frame's methods.
  void function_setting_open() { functionsettingopen(); }
  void function_setting_close(float dt = 0) { functionsettingclose(dt); }
  void function_set_menu(float dt = 0) { functionsetmenu(dt); }
  void function_button_effect(engine::Node* item) { functionbuttoneffect(item); }
  void function_image_effect(engine::Node* picture) { functionimageeffect(picture); }

  // --- state ----------------------------------------------------------------------------------
  int bloodremoverstate = 0;
  int creamfillerstate = 0;
  int creamremoverstate = 0;
  int dropperstate = 0;
  int melterstate = 0;
  engine::Vec2 touchpoint;

  // --- the tooth ------------------------------------------------------------------------------
  fase2::Tooth tooth;
  // The names the tests and tools read, bound to the part that owns them.
  VynImage*& dentbg = tooth.dentbg;
  engine::ProgressTimer*& bloodoverlay = tooth.bloodoverlay;
  engine::ProgressTimer*& creamoverlay = tooth.creamoverlay;
  float& bloodlevel = tooth.bloodlevel;

  // --- tools ----------------------------------------------------------------------------------
  VynImage* bloodremoverbtn = nullptr;
  VynImage* creamfillerbtn = nullptr;
  VynImage* creamremoverbtn = nullptr;
  VynImage* dropperbtn = nullptr;
  VynImage* melterbtn = nullptr;
  VynImage* bloodremoveroutline = nullptr;
  VynImage* creamfilleroutline = nullptr;
  VynImage* creamremoveroutline = nullptr;
  VynImage* dropperoutline = nullptr;
  VynImage* melteroutline = nullptr;
  VynImage* bloodremovertool = nullptr;
  VynImage* creamfillertool = nullptr;
  VynImage* creamremovertool = nullptr;
  VynImage* droppertool = nullptr;
  VynImage* meltertool = nullptr;
  VynImage* dentanim = nullptr;  // the cream squeezed into the hole
  VynImage* fillanim = nullptr;  // the cream smoothed over it
  VynImage* meltedpiece = nullptr;
  VynImage* droppedpiece = nullptr;
  VynImage* bloodremovercaption = nullptr;
  VynImage* creamfillercaption = nullptr;
  VynImage* creamremovercaption = nullptr;
  VynImage* droppercaption = nullptr;
  VynImage* meltercaption = nullptr;
  engine::RefPtr<engine::Array> dentanimframes;
  engine::RefPtr<engine::Array> fillanimframes;
  engine::RefPtr<engine::Array> dentanimbackframes;
  engine::RefPtr<engine::Array> fillanimbackframes;
  engine::RefPtr<engine::Array> melterframes;
  engine::ParticleSystem* melterparticles = nullptr;

  // One row per tool, in the order the tests of each handler run.
  enum class Tool { BloodRemover, CreamFiller, CreamRemover, Dropper, Melter };
  struct ToolParts;
  static const ToolParts& parts(Tool tool);

 private:
  // Building.
  void function_create_background();
  void function_create_tools();
  void functioncreateframelists();

  // The finger that holds a tool, in the set; null when the set does not carry it.
  engine::Touch* holdingTouch(const engine::TouchSet& touches) const;
  bool anyToolHeld() const;
  bool hit(const VynImage* sprite) const;
  // Whether the tool's button shows in the window (it has arrived, or is sliding in).
  bool inPanel(Tool tool) const;
  void storeTouchPoint(const engine::Touch* touch);

  // Pick, drag and give-back, the same steps for every tool.
  void pick(Tool tool);
  void drag(Tool tool);
  void giveBack(Tool tool);
  bool reaches(VynImage* sprite, const fase2::TargetSquare& target) const;
  // The dropped piece follows the dropper, hanging at its tip.
  void hangPieceAtDropper();
  // Where a tool goes on its pick; the cream remover keeps to its line.
  engine::Vec2 pickPosition(Tool tool) const;

  // What each tool does once it reaches its target (the scripts).
  void applyBloodRemover();
  void applyCreamFiller();
  void applyCreamRemover();
  void applyDropper();
  void applyMelter();
  void finishBloodRemoval();

  // Script steps.
  void arriveAfter(VynImage* button, engine::Vec2 slot, float wait);
  void frameBackAfter(float wait);
  void fadeCaptionAfter(VynImage* caption, float wait);

  int holdingfinger_ = -1;  // the id of the touch that picked the held tool
};

// Everything that picks, drags and gives back one tool.
struct Fase2::ToolParts {
  int Fase2::*state;
  VynImage* Fase2::*button;
  VynImage* Fase2::*tool;
  VynImage* Fase2::*outline;
  VynImage* Fase2::*caption;
  engine::Vec2 slot;       // where its button waits in the panel
  engine::Vec2 takenAway;  // where its button goes while the tool is held
  fase2::TargetSquare target;
  bool pulseOnPick;
  bool pulseOnGiveBack;
  void (Fase2::*apply)();
};
