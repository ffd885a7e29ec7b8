/*
 * Gives a scene its gear with the sliding settings panel, its home, character, sound and next
 * buttons, and the effects they share, steered by settings_. functioninterfacebutton has to run
 * first, since it makes the menus that the panel code uses directly. The gear is a plain picture,
 * so a scene must pass its touches to functionsettingtouch; that starts the slide, and one-shot
 * timers finish the change a second later. Page changes go through VynNavigation, with sceneFor
 * turning a route into its scene.
 */
#include "phases/PhaseScene.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "common/SceneRoute.h"
#include "engine/base/Log.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynNavigation.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/CompletionBurst.h"
#include "phases/PhaseEffects.h"
#include "phases/ScreenSnapshot.h"

using layout::refPoint;

namespace {

constexpr float kPanelMove = 1.0f;  // seconds of each panel movement, and of its timers
constexpr int kPanelClosedZ = 4;    // under the gear
constexpr int kPanelOpenZ = 15;
constexpr float kPanelX = 135;
const engine::Vec2 kGearPosition(135, 907);
const engine::Vec2 kNextParked(1500, 860);
const engine::Vec2 kNextBack(640, 860);
const engine::Vec2 kGearParked(-300, -300);
constexpr Volumes kSoundOn{0.5f, 1.0f};
constexpr const char* kSnapshotFile = "Image_Save.png";

// Null is skipped here and in the next two helpers, so shared code can name panel nodes that a
// scene without the panel does not make.
void placeAt(engine::Node* node, engine::Vec2 ref) {
  if (node) node->setPosition(refPoint(ref.x, ref.y));
}

void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

void run(engine::Node* node, engine::Action* action) {
  if (node) node->runAction(action);
}

void applyVolumes(Volumes volumes) {
  VynSound::applyMusicVolume(volumes.music);
  VynSound::applyEffectsVolume(volumes.effects);
}

}  // namespace

template <class Base>
void PhaseScene<Base>::functioninterfacebutton() {
  if (settings_.hasSettingsPanel) {
    settingimage = VynImage::imageAdd(this, "setting_off.png");
    placeAt(settingimage, kGearPosition);
    settingimage->applyScale(layout::refScale(1));
    this->reorderChild(settingimage, settings_.gearZ);
    homemenu = addButton(homeitem, "home.png", &PhaseScene::functionlevel, settings_.homeStart);
    homeitem->applyAnchorPoint(settings_.homeAnchor.x, settings_.homeAnchor.y);
    charselmenu = addButton(charselitem, "character_selection.png", &PhaseScene::functioncharsel, settings_.charselStart);
    soundmenu = addButton(sounditem, "sound_on.png", &PhaseScene::functionsound, settings_.soundStart);
  }
  nextmenu = addButton(nextitem, "Nextbutton.png", &PhaseScene::functionnext, settings_.nextStart);
  this->reorderChild(nextmenu, settings_.nextZ);
  // Comes last because it goes through all three panel menus: the panel starts closed, with touch
  // off.
  if (settings_.hasSettingsPanel) setPanelMenus(false, kPanelClosedZ);
}

template <class Base>
VynButton* PhaseScene<Base>::addButton(VynButtonImage*& item, const char* picture,
                                       void (PhaseScene::*selector)(engine::Ref*), engine::Vec2 start) {
  // item is the scene's own member, passed by reference, so press effects and picture changes can
  // reach the button later, while the returned menu is what gets placed and slid.
  item = VynButtonImage::imageAdd(picture, picture, this, selector);
  item->applyScale(layout::refScale(1));
  VynButton* menu = VynButton::btnAdd(item, this, 0, 0);
  placeAt(menu, start);
  return menu;
}

template <class Base>
void PhaseScene<Base>::checksound() {
  // A flag other than 0 or 1 leaves picture and volumes alone. Without startVolumes only the
  // picture follows the flag, and the volumes stay as they were.
  if (soundflag == 1) {
    showSoundPicture("sound_on.png");
    if (settings_.startVolumes) applyVolumes(*settings_.startVolumes);
  } else if (soundflag == 0) {
    showSoundPicture("sound_off.png");
    if (settings_.startVolumes) applyVolumes(Volumes{0, 0});
  }
}

template <class Base>
void PhaseScene<Base>::showSoundPicture(const char* file) {
  if (!sounditem) return;
  sounditem->changeNormalImage(file);
  sounditem->changeSelectedImage(file);
}

template <class Base>
bool PhaseScene<Base>::functionsettingtouch(engine::Vec2 point) {
  if (!settingimage || !settingimage->boundingBox().containsPoint(point)) return false;
  functionimageeffect(settingimage);
  functionsettingopen();
  return true;
}

// Handles one press of the gear. settingopen tells the direction and stays true until
// functionsetmenu lowers it at the end of a closing, so a press during that second starts the
// closing again instead of opening.
template <class Base>
void PhaseScene<Base>::functionsettingopen() {
  if (!settings_.hasSettingsPanel) return;
  VynSound::playEffect("Medical Box.m4a");
  homemenu->stopAllActions();
  soundmenu->stopAllActions();
  charselmenu->stopAllActions();
  if (!settingopen) {
    // Must come before the flag is raised: functionsetmenu reads false as opening and switches the
    // menus on at once, in front, so they can be pressed as they slide. Reading true, it would
    // close them.
    functionsetmenu();
    settingimage->imageChange("setting_on.png");
    movePanel(settings_.homeOpenY, 480, 580, true);
    settingopen = true;
  } else {
    movePanel(settings_.homeClosedY, 850, 855, false);
    settingimage->imageChange("setting_on.png");
    // Closing waits out the slide before the menus drop behind the gear and lose their touches;
    // clearing the old timer first makes the second count from the latest press.
    VynTimer::VynUnschedule(this, &PhaseScene::functionsetmenu);
    VynTimer::VynScheduleOnce(this, &PhaseScene::functionsetmenu, kPanelMove);
  }
  VynTimer::VynUnschedule(this, &PhaseScene::functionsettingclose);
  VynTimer::VynScheduleOnce(this, &PhaseScene::functionsettingclose, kPanelMove);
}

template <class Base>
void PhaseScene<Base>::movePanel(float homeY, float charselY, float soundY, bool opening) {
  // Each call makes a new move for one menu. The back-out ease overshoots the end and returns when
  // opening; the back-in ease draws away first when closing.
  auto slide = [opening](float y) {
    const engine::Vec2 to = refPoint(kPanelX, y);
    engine::ActionInterval* move = VynMoveTo::applyMove(kPanelMove, to.x, to.y);
    return opening ? VynEaseBackOut::applyAction(move) : VynEaseBackIn::applyAction(move);
  };
  homemenu->runAction(slide(homeY));
  charselmenu->runAction(slide(charselY));
  soundmenu->runAction(slide(soundY));
}

// Only functionsettingopen raises the flag; closing lowers it here, a second after the press.
template <class Base>
void PhaseScene<Base>::functionsetmenu(float) {
  if (!settings_.hasSettingsPanel) return;
  if (settingopen) {
    settingopen = false;
    setPanelMenus(false, kPanelClosedZ);
  } else {
    setPanelMenus(true, kPanelOpenZ);
  }
}

template <class Base>
void PhaseScene<Base>::setPanelMenus(bool on, int z) {
  // Touches go off with the closing so the menus do not answer presses meant for the gear beside
  // them.
  for (VynButton* menu : {charselmenu, soundmenu, homemenu}) {
    menu->applyTouchEnabled(on);
    this->reorderChild(menu, z);
  }
}

template <class Base>
void PhaseScene<Base>::functionsettingclose(float) {
  if (!settings_.hasSettingsPanel) return;
  homemenu->stopAllActions();
  nextmenu->stopAllActions();
  charselmenu->stopAllActions();
  settingimage->imageChange("setting_off.png");
  // picturePulse ends at axis scale (1, 1), which differs from refScale(1) when the window is not
  // 3:4. Its three steps take 0.9 s, so it is over when this timer fires at 1 s.
  settingimage->applyScale(layout::refScale(1));
}

template <class Base>
void PhaseScene<Base>::hidesettings() {
  setShown(charselmenu, false);
  setShown(homemenu, false);
  setShown(soundmenu, false);
  // The gear is moved away, not hidden: functionsettingtouch tests its box alone, so an invisible
  // gear left in place would still open the panel.
  placeAt(settingimage, kGearParked);
}

template <class Base>
void PhaseScene<Base>::showsettings() {
  setShown(charselmenu, true);
  setShown(homemenu, true);
  setShown(soundmenu, true);
  placeAt(settingimage, kGearPosition);
}

template <class Base>
void PhaseScene<Base>::functionhidebutton(bool hide) {
  // The casts give the braced list one element type; with button and image pointers mixed it would
  // not compile.
  for (engine::Node* node : {static_cast<engine::Node*>(charselmenu), static_cast<engine::Node*>(homemenu),
                             static_cast<engine::Node*>(nextmenu), static_cast<engine::Node*>(soundmenu),
                             static_cast<engine::Node*>(settingimage)}) {
    setShown(node, !hide);
  }
}

template <class Base>
void PhaseScene<Base>::entertoolholdmode() {
  placeAt(nextmenu, kNextParked);
  hidesettings();
}

template <class Base>
void PhaseScene<Base>::leavetoolholdmode() {
  placeAt(nextmenu, kNextBack);
  showsettings();
}

template <class Base>
void PhaseScene<Base>::functionsound(engine::Ref*) {
  VynSound::playEffect("Object Select.m4a");
  // Flips 1 to 0 and 0 to 1; the second test then applies the new value. Turning on sets kSoundOn,
  // music 0.5 and effects 1, whatever startVolumes held.
  if (soundflag == 0) {
    soundflag = 1;
  } else if (soundflag == 1) {
    soundflag = 0;
  }
  if (soundflag == 0) {
    showSoundPicture("sound_off.png");
    applyVolumes(Volumes{0, 0});
  } else if (soundflag == 1) {
    showSoundPicture("sound_on.png");
    applyVolumes(kSoundOn);
  }
  if (settings_.soundPressEffect) functionbuttoneffect(sounditem);
}

template <class Base>
void PhaseScene<Base>::functionlevel(engine::Ref*) {
  // Stops the other effects before the click, as the other order would cut the click too.
  VynSound::stopAllEffects();
  VynSound::playEffect("Object Select.m4a");
  functionbuttoneffect(homeitem);
  VynNavigation::presentView(sceneFor(SceneRoute::Title), settings_.home.transition, settings_.home.duration);
}

template <class Base>
void PhaseScene<Base>::functioncharsel(engine::Ref*) {
  VynSound::stopAllEffects();
  VynSound::playEffect("Object Select.m4a");
  if (settings_.charselPressEffect) {
    functionbuttoneffect(charselitem);
  } else {
    run(charselitem, PhaseEffects::charselSquash(settings_.charselSquashFirst));
  }
  VynNavigation::presentView(sceneFor(SceneRoute::PatientChoice), settings_.charsel.transition, settings_.charsel.duration);
}

template <class Base>
void PhaseScene<Base>::functionnext(engine::Ref*) {
  const NextButtonRule& next = settings_.next;
  if (next.savesSnapshot) {
    setShown(nextmenu, false);
    // The picture is saved with the buttons hidden; they come back at the end of the method, after
    // the page change has been asked for or timed.
    functionhidebutton(true);
    saveScreenSnapshot(kSnapshotFile);
  }
  if (next.stopsEffects) VynSound::stopAllEffects();
  VynSound::playEffect("Object Select.m4a");
  if (next.pressEffect) functionbuttoneffect(nextitem);
  if (next.stopsLayerActions) this->stopAllActions();
  if (next.delay > 0) {
    // A second press within the delay restarts the wait, so the page changes once.
    VynTimer::VynUnschedule(this, &PhaseScene::go_next_page);
    VynTimer::VynScheduleOnce(this, &PhaseScene::go_next_page, next.delay);
  } else {
    go_next_page();
  }
  if (next.savesSnapshot) {
    functionhidebutton(false);
    setShown(nextmenu, true);
  }
}

template <class Base>
void PhaseScene<Base>::go_next_page(float) {
  const NextButtonRule& next = settings_.next;
  if (!next.target) {
    engine::log("%s: the next button leads nowhere; staying", settings_.name);
    return;
  }
  VynNavigation::presentView(sceneFor(*next.target), next.change.transition, next.change.duration);
}

template <class Base>
void PhaseScene<Base>::keyBackClicked() {
  VynNavigation::presentView(sceneFor(SceneRoute::Title));
}

template <class Base>
void PhaseScene<Base>::onExitTransitionDidStart() {
  // Scenes start their loops from touches, and the next scene has had none yet (touches are
  // off during a transition): every effect still looping now belongs to this scene.
  VynSound::stopLoopingEffects();
  Base::onExitTransitionDidStart();
}

template <class Base>
void PhaseScene<Base>::functionbuttoneffect(engine::Node* item) {
  run(item, PhaseEffects::pressEffect(settings_.press));
}

template <class Base>
void PhaseScene<Base>::functionimageeffect(engine::Node* picture) {
  run(picture, PhaseEffects::picturePulse());
}

template <class Base>
void PhaseScene<Base>::functionexitaction(engine::Node* tool) {
  run(tool, PhaseEffects::exitShrinkAndFade());
}

template <class Base>
void PhaseScene<Base>::function_tool_exit_action(engine::Node* tool, float delay) {
  VynSound::playEffect("Sheet Filling.m4a");
  run(tool, PhaseEffects::exitSpin(delay));
}

template <class Base>
void PhaseScene<Base>::functioncreateparticals(float) {
  if (!settings_.burst.position) {
    engine::log("%s: the completion burst needs a point here; none shown", settings_.name);
    return;
  }
  // The setting is in reference units, while completionburst takes window points.
  const engine::Vec2 at = *settings_.burst.position;
  completionburst(refPoint(at.x, at.y), settings_.burst.wait);
}

template <class Base>
engine::ParticleSystem* PhaseScene<Base>::completionburst(engine::Vec2 point, float wait) {
  return CompletionBurst::add(this, point, settings_.burst.scale, settings_.burst.z, wait);
}

// The template's bodies are in this file, so only the bases listed here can be linked from
// elsewhere; a scene on a new base needs its own line.
template class PhaseScene<engine::Layer>;
template class PhaseScene<XTLayer>;
template class PhaseScene<FaceScene>;
