#pragma once

#include <utility>

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "gestures/XTLayer.h"
#include "patient/FaceScene.h"
#include "phases/PhaseSceneSettings.h"

class VynButton;
class VynButtonImage;
class VynImage;

// The frame that every treatment scene carries around its tools: the settings gear in the upper
// left that unfolds a column of three buttons (home, patient selection, sound), the next button
// in the upper right, the back key, the sound switch, tool-hold mode and the shared effects.
//
// A treatment scene derives from PhaseScene<XTLayer> or PhaseScene<engine::Layer> and passes its
// row of the frame table (phase_frames) to the constructor. In its initialisation it enables the
// keypad, calls functioninterfacebutton() and checksound() and switches touches on; its
// touch-began handler calls functionsettingtouch() with the touch point where its order of
// tests puts the gear. Every node of the frame is a child of the scene layer.
//
// Looping tool sounds: a scene starts them with VynSound::playEffect(file, true) and stops them
// itself when a tool is released or done. Whatever still loops when the scene is left (back key,
// home, patient selection, next) is stopped by the frame as the scene begins to leave, in
// onExitTransitionDidStart(); a scene needs no code of its own for that, and one that overrides
// onExitTransitionDidStart() must call this class's version. One-shot sounds play on.
template <class Base>
class PhaseScene : public Base {
 public:
  // Any further arguments go to the base (a face scene's FaceSceneKind).
  template <class... BaseArguments>
  explicit PhaseScene(const PhaseSceneSettings& settings, BaseArguments&&... arguments)
      : Base(std::forward<BaseArguments>(arguments)...), settings_(settings) {}
  const PhaseSceneSettings& phaseSettings() const { return settings_; }

  // --- building ---------------------------------------------------------------------------
  // Creates the gear and the four buttons (only the next button without the panel).
  void functioninterfacebutton();
  // Shows the sound picture that matches soundflag (and sets the scene's start volumes).
  void checksound();

  // --- the settings panel -----------------------------------------------------------------
  // The gear's touch test: when `point` (the layer's points) lies on the gear, pulses it and
  // opens or closes the panel. True when it did.
  bool functionsettingtouch(engine::Vec2 point);
  void functionsettingopen();
  void functionsetmenu(float dt = 0);
  void functionsettingclose(float dt = 0);
  void hidesettings();
  void showsettings();
  // Hides (true) or shows the four buttons and the gear.
  void functionhidebutton(bool hide);
  // A tool is held: the next button parks off screen and the settings hide. Leaving puts the
  // next button back at (640, 860) and shows the settings; the panel state is kept throughout.
  void entertoolholdmode();
  void leavetoolholdmode();

  // --- buttons ----------------------------------------------------------------------------
  void functionsound(engine::Ref* sender);
  void functionlevel(engine::Ref* sender);
  void functioncharsel(engine::Ref* sender);
  void functionnext(engine::Ref* sender);
  // Presents the next scene with its transition.
  void go_next_page(float dt = 0);
  // Back to the title screen at once; one-shot sounds play on.
  void keyBackClicked() override;
  // The scene begins to leave the stage: its looping sounds stop.
  void onExitTransitionDidStart() override;

  // --- shared effects ---------------------------------------------------------------------
  void functionbuttoneffect(engine::Node* item);
  void functionimageeffect(engine::Node* picture);
  // A finished tool swells, shrinks away fading and leaves.
  void functionexitaction(engine::Node* tool);
  // A finished tool spins away to the middle of the tooth after `delay` seconds.
  void function_tool_exit_action(engine::Node* tool, float delay);
  // The completion burst at the scene's burst position (a timer callback too).
  void functioncreateparticals(float dt = 0);
  // The completion burst at `point` (the layer's points), hidden after `wait` seconds.
  engine::ParticleSystem* completionburst(engine::Vec2 point, float wait);

  VynImage* settingimage = nullptr;
  bool settingopen = false;
  VynButtonImage* homeitem = nullptr;
  VynButton* homemenu = nullptr;
  VynButtonImage* charselitem = nullptr;
  VynButton* charselmenu = nullptr;
  VynButtonImage* sounditem = nullptr;
  VynButton* soundmenu = nullptr;
  VynButtonImage* nextitem = nullptr;
  VynButton* nextmenu = nullptr;

 private:
  VynButton* addButton(VynButtonImage*& item, const char* picture, void (PhaseScene::*selector)(engine::Ref*),
                       engine::Vec2 start);
  void showSoundPicture(const char* file);
  void setPanelMenus(bool on, int z);
  void movePanel(float homeY, float charselY, float soundY, bool opening);

  const PhaseSceneSettings settings_;
};

extern template class PhaseScene<engine::Layer>;
extern template class PhaseScene<XTLayer>;
extern template class PhaseScene<FaceScene>;
