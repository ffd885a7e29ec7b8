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
#include "phases/fase2/PanelTool.h"
#include "phases/fase2/ToolScript.h"
#include "phases/fase2/Tooth.h"

class VynImage;

// The second treatment scene: a close-up of one tooth on which five tools work one after another,
// each coming to the single slot of the tool panel when the one before has done its work. The
// blood remover sucks the blood away while the finger holds it on the tooth; the cream filler,
// the cream remover, the dropper and the melter each start a fixed script of animations once
// dropped on their target, and that script brings the next tool and gives the frame back.
//
// The tooth, the five panel tools and their scripts are parts of their own (phases/fase2/); the
// scene lays the pictures, keeps the timers and the pictures the scripts animate over the tooth,
// and routes the touches. One finger holds a tool; other fingers are ignored until it is lifted.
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
  engine::Vec2 touchpoint;

  // --- the tooth ------------------------------------------------------------------------------
  fase2::Tooth tooth;
  // The names the tests and tools read, bound to the part that owns them.
  VynImage*& dentbg = tooth.dentbg;
  engine::ProgressTimer*& bloodoverlay = tooth.bloodoverlay;
  engine::ProgressTimer*& creamoverlay = tooth.creamoverlay;
  float& bloodlevel = tooth.bloodlevel;

  // --- tools ----------------------------------------------------------------------------------
  // Each tool's pictures and state, with where its button waits and where it has to be dragged.
  fase2::PanelTool bloodremover{*this, {fase2::kSlot, fase2::kTakenAway, fase2::kBloodRemoverTarget, true, true}};
  fase2::PanelTool creamfiller{*this, {fase2::kSlot, fase2::kFillerTakenAway, fase2::kCreamFillerTarget, true, true}};
  fase2::PanelTool creamremover{
      *this, {fase2::kCreamRemoverSlot, fase2::kRemoverTakenAway, fase2::kCreamRemoverTarget, false, false}};
  fase2::PanelTool dropper{*this, {fase2::kSlot, fase2::kTakenAway, fase2::kDropperTarget, false, true}};
  fase2::PanelTool melter{*this, {fase2::kSlot, fase2::kTakenAway, fase2::kMelterTarget, true, true}};
  VynImage* dentanim = nullptr;  // the cream squeezed into the hole
  VynImage* fillanim = nullptr;  // the cream smoothed over it
  VynImage* meltedpiece = nullptr;
  VynImage* droppedpiece = nullptr;
  engine::RefPtr<engine::Array> dentanimframes;
  engine::RefPtr<engine::Array> fillanimframes;
  engine::RefPtr<engine::Array> dentanimbackframes;
  engine::RefPtr<engine::Array> fillanimbackframes;
  engine::RefPtr<engine::Array> melterframes;
  engine::ParticleSystem* melterparticles = nullptr;

  // The tools in the order the panel brings them, which is the order each touch visits them.
  enum class Tool { BloodRemover, CreamFiller, CreamRemover, Dropper, Melter };
  fase2::PanelTool& panelTool(Tool tool);
  const fase2::PanelTool& panelTool(Tool tool) const;

 private:
  // Building.
  void function_create_background();
  void function_create_tools();
  void functioncreateframelists();

  // The finger that holds a tool, in the set; null when the set does not carry it.
  engine::Touch* holdingTouch(const engine::TouchSet& touches) const;
  bool anyToolHeld() const;
  void storeTouchPoint(const engine::Touch* touch);

  // Pick, drag and give-back: the panel's steps, with what a few tools do on top.
  void pick(Tool tool);
  void drag(Tool tool);
  void giveBack(Tool tool);
  // The tool's script starts.
  void apply(Tool tool);
  const fase2::ToolScript& script(Tool tool) const;
  // The dropped piece follows the dropper, hanging at its tip.
  void hangPieceAtDropper();
  // Where a tool goes on its pick; the cream remover keeps to its line.
  engine::Vec2 pickPosition(Tool tool) const;

  // The scene's own steps of the scripts: what the tools do to the tooth.
  void startBloodSteps();
  void finishBloodRemoval();
  void squeezeCream();
  void takeCreamBack();
  void dropPiece();
  void meltPiece();
  void showSmoke();
  static fase2::ToolScript::Timers scriptTimers();

  // What each tool does once it reaches its target; the blood remover's end, once the blood is gone.
  fase2::ToolScript bloodRemoverScript{*this, scriptTimers(), bloodremover, nullptr, fase2::kBloodRemoverScript,
                                       {[this] { startBloodSteps(); }}};
  fase2::ToolScript bloodRemovalEnd{*this, scriptTimers(), bloodremover, &creamfiller, fase2::kBloodRemovalEnd};
  fase2::ToolScript creamFillerScript{*this, scriptTimers(), creamfiller, &creamremover, fase2::kCreamFillerScript,
                                      {[this] { squeezeCream(); }}};
  fase2::ToolScript creamRemoverScript{*this, scriptTimers(), creamremover, &dropper, fase2::kCreamRemoverScript,
                                       {[this] { takeCreamBack(); }}};
  fase2::ToolScript dropperScript{*this, scriptTimers(), dropper, &melter, fase2::kDropperScript,
                                  {[this] { dropPiece(); }}};
  fase2::ToolScript melterScript{*this, scriptTimers(), melter, nullptr, fase2::kMelterScript,
                                 {[this] { meltPiece(); }, [this] { showSmoke(); }}};

  int holdingfinger_ = -1;  // the id of the touch that picked the held tool
};
