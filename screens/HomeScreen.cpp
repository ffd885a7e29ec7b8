/*
 * Builds the title screen, drops the title and Play button into place and runs the medical box
 * that uncovers the sound switch. Play stays untappable until a timer fires after init, and the
 * sound switch's touch is on while the box is open. The sound state lives in the global soundflag,
 * which checksound turns into a picture and functionsound into volumes. The promotion gets this
 * layer and two callbacks that lock and unlock the controls, so it must be told to leave before
 * the screen goes.
 */
#include "screens/HomeScreen.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "common/SceneRoute.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynActionEffects.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynNavigation.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "screens/ActivityBridge.h"

using layout::refPoint;
using layout::refScale;
using layout::refScaleX;
using layout::refScaleY;

namespace {

// Where the play button comes to rest after falling in, in reference units.
constexpr engine::Vec2 kPlayRest{500, 460};

VynImage* addPicture(engine::Node* parent, const char* file, engine::Vec2 position, int z) {
  VynImage* image = VynImage::imageAdd(parent, file, position.x, position.y);
  image->applyScale(refScale(1));
  parent->reorderChild(image, z);
  return image;
}

}  // namespace

engine::Scene* HomeScreen::scene() { return engine::Scene::createWithLayer<HomeScreen>(); }

HomeScreen* HomeScreen::create() { return engine::createAutoreleased<HomeScreen>(); }

// Covers a screen destroyed without cleanup. The promotion is reference counted and may outlive
// the screen, while its callbacks capture this screen's pointer; leave() makes it drop the layer.
// After cleanup, the repeated call just cancels again and clears a pointer that is already null.
HomeScreen::~HomeScreen() {
  if (promotion_) promotion_->leave();
}

bool HomeScreen::init() {
  if (!engine::Layer::init()) return false;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  settingopen = false;
  functioncreatebackground();
  functiontitlebounce();
  // Twice on purpose: both copies run together, so each sprite swings through 20 degrees.
  functioncharrotate();
  functioncharrotate();
  checksound();
  // Play's fall takes 2.0 s, so it has been at rest for about a second when it becomes tappable.
  VynTimer::VynScheduleOnce(this, &HomeScreen::functionenabletouch, 3.0f);
  // Created after the pictures because the lock and unlock callbacks use the buttons. The RefPtr
  // keeps the autoreleased object alive.
  promotion_ = TitlePromotion::create({this, [this] { touchOffMethod(); }, [this] { touchOnMethod(); }});
  promotion_->functionpromorequest();
  return true;
}

void HomeScreen::cleanup() {
  if (promotion_) promotion_->leave();
  engine::Layer::cleanup();
}

void HomeScreen::functioncreatebackground() {
  background = VynImage::imageAdd(this, "home_bg_ipad.jpg", refPoint(384, 512).x, refPoint(384, 512).y);
  background->applyScaleX(refScaleX(1));
  background->applyScaleY(refScaleY(1));

  // The z orders put the character inside the box: back of the box 1, shadow 2, character 3, front
  // of the box 4.
  boxdown = addPicture(this, "1_box_down.png", refPoint(180, 115), 1);
  boxup = addPicture(this, "2_box_up.png", refPoint(179, 112), 4);
  character = addPicture(this, "4_charcter_main.png", refPoint(175, 68), 3);
  // Anchored at the bottom centre, so the rocking turns the character about its base; the shadow
  // has the same anchor and stays in step.
  character->applyAnchorPoint(0.5f, 0);
  charactershadow = addPicture(this, "3_charcter_shadow.png", refPoint(175, 68), 2);
  charactershadow->applyAnchorPoint(0.5f, 0);
  title = addPicture(this, "Title.png", refPoint(70, 1400), 1);
  // Anchored at the left edge, so x = 70 is where the title begins, whatever its width.
  title->applyAnchorPoint(0, 0.5f);
  settingtrigger = addPicture(this, "Setting_Opened_Up.png", refPoint(640, 90), 3);
  settinglid = addPicture(this, "Setting_Closed.png", refPoint(640, 90), 2);

  // Item and button are separate nodes: functiontitlebounce moves playbtn while
  // functionplaybtneffect scales playitem, so neither action disturbs the other. With the anchor
  // at the top edge, the pulse stretches the picture downwards.
  playitem = VynButtonImage::imageAdd("Play_btn.png", "Play_btn.png", this, &HomeScreen::functionplay);
  playitem->applyAnchorPoint(0.5f, 1);
  playitem->applyScale(refScale(1));
  playbtn = VynButton::btnAdd(playitem, this, 0, 0);
  playbtn->applyPosition(refPoint(500, 1400).x, refPoint(500, 1400).y);
  reorderChild(playbtn, 2);
  playbtn->applyTouchEnabled(false);

  sounditem = VynButtonImage::imageAdd("4_sound.png", "4_sound.png", this, &HomeScreen::functionsound);
  sounditem->applyScale(refScale(1));
  // Starts at the same point as the lid but one level below it, so the lid covers it. Touch stays
  // off until the box opens.
  soundbtn = VynButton::btnAdd(sounditem, this, 0, 0);
  soundbtn->applyPosition(refPoint(640, 90).x, refPoint(640, 90).y);
  reorderChild(soundbtn, 1);
  soundbtn->applyTouchEnabled(false);
}

// Both fall straight down from y = 1400, the title to 770 in 1 s and Play to 460 in 2 s.
void HomeScreen::functiontitlebounce() {
  const engine::Vec2 titleRest = refPoint(70, 770);
  title->applyAction(VynEaseBounceOut::applyEaseBounceOut(VynMoveTo::applyMove(1.0f, titleRest.x, titleRest.y)));
  const engine::Vec2 playRest = refPoint(kPlayRest.x, kPlayRest.y);
  playbtn->applyAction(VynEaseBounceOut::applyEaseBounceOut(VynMoveTo::applyMove(2.0f, playRest.x, playRest.y)));
  functionplaybtneffect();
}

// Width and height change in opposite directions, from 0.7 by 0.8 to 1.0 by 0.75, which gives a
// squeeze rather than a plain zoom. One cycle takes 2 s and begins while the button is still
// falling.
void HomeScreen::functionplaybtneffect() {
  playitem->applyAction(VynRepeatForever::applyRepeatForever(
      VynSequence::applySequence(VynScaleTo::applyScale(1.0f, refScaleX(0.7f), refScaleY(0.8f)),
                                 VynScaleTo::applyScale(1.0f, refScaleX(1.0f), refScaleY(0.75f)), nullptr)));
}

void HomeScreen::functioncharrotate() {
  for (VynImage* sprite : {charactershadow, character}) {
    sprite->applyAction(VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
        VynRotateTo::applyRotate(2.0f, 10), VynRotateTo::applyRotate(2.0f, -10), nullptr)));
  }
}

// Any soundflag value other than 0 or 1 leaves the current picture unchanged.
void HomeScreen::checksound() {
  if (soundflag == 1) showSoundPicture("sound_on.png");
  if (soundflag == 0) showSoundPicture("sound_off.png");
}

void HomeScreen::showSoundPicture(const char* file) {
  sounditem->changeNormalImage(file);
  sounditem->changeSelectedImage(file);
}

void HomeScreen::functionenabletouch(float) { playbtn->applyTouchEnabled(true); }

// Only the sound button's slide is stopped before a new one starts: the toggle starts nothing on
// the Play button, and stopping its fall would leave it above the window for good.
void HomeScreen::functionsettingopen() {
  soundbtn->stopAllActions();
  const engine::Vec2 closed = refPoint(640, 90);
  // settingopen turns false in functionsettingclose, once the closing slide is over. A tap during
  // that slide therefore lands in the closing branch again instead of reopening the box.
  if (!settingopen) {
    settingopen = true;
    soundbtn->applyTouchEnabled(true);
    settinglid->imageChange("Setting_Opened_Down.png");
    reorderChild(soundbtn, 2);
    const engine::Vec2 open = refPoint(640, 185);
    soundbtn->applyAction(VynEaseBackOut::applyAction(VynMoveTo::applyMove(1.0f, open.x, open.y)));
    return;
  }
  soundbtn->applyTouchEnabled(false);
  soundbtn->applyAction(VynEaseBackIn::applyAction(VynMoveTo::applyMove(1.0f, closed.x, closed.y)));
  // Dropping the pending timer makes the close follow the latest tap: with taps at 2.0 s and 2.5
  // s, the box shuts at 3.5 s, not at 3.0 s.
  VynTimer::VynUnschedule(this, &HomeScreen::functionsettingclose);
  VynTimer::VynScheduleOnce(this, &HomeScreen::functionsettingclose, 1.0f);
  settinglid->imageChange("Setting_Opened_Down.png");
}

// Runs when the 1.0 s slide has ended. Lowering the button or swapping the lid sooner would hide
// the switch while it was still moving.
void HomeScreen::functionsettingclose(float) {
  settingopen = false;
  reorderChild(soundbtn, 1);
  settinglid->imageChange("Setting_Closed.png");
}

void HomeScreen::functionsound(engine::Ref*) {
  VynSound::playEffect("Object Select.m4a");
  // The squeeze runs on the item, not on soundbtn, so the stopAllActions in functionsettingopen
  // does not cut it off. It ends at the normal scale after 0.45 s.
  sounditem->applyAction(VynSequence::applySequence(VynScaleTo::applyScale(0.15f, refScaleX(0.9f), refScaleY(0.8f)),
                                                    VynScaleTo::applyScale(0.15f, refScaleX(0.8f), refScaleY(0.9f)),
                                                    VynScaleTo::applyScale(0.15f, refScaleX(1), refScaleY(1)), nullptr));
  if (soundflag == 0) {
    soundflag = 1;
  } else if (soundflag == 1) {
    soundflag = 0;
  }
  checksound();
  if (soundflag == 1) {
    VynSound::applyMusicVolume(0.7f);
    VynSound::applyEffectsVolume(0.8f);
  } else if (soundflag == 0) {
    VynSound::applyMusicVolume(0);
    VynSound::applyEffectsVolume(0);
  }
}

void HomeScreen::functionplay(engine::Ref*) {
  // Earlier effects are stopped first; the other order would silence the click as well.
  VynSound::stopAllEffects();
  VynSound::playEffect("Object Select.m4a");
  VynActionEffects::VynEntryAction(playitem, Shake);
  VynNavigation::presentView(sceneFor(SceneRoute::PatientChoice), VynTransitionMoveInR, 0.5f);
}

void HomeScreen::storeTouchPoint(const engine::TouchSet& touches) {
  if (!touches.empty()) touchpoint = touches.front()->location();
}

void HomeScreen::touchesBegan(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  if (touches.empty()) return;
  // The trigger is tested before the title, so a touch inside both toggles the box.
  if (settingtrigger->boundingBox().containsPoint(touchpoint)) {
    VynSound::playEffect("Medical Box.m4a");
    functionsettingopen();
  } else if (title->boundingBox().containsPoint(touchpoint)) {
    VynActionEffects::VynEntryAction(title, Shake);
  }
}

void HomeScreen::touchesMoved(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void HomeScreen::touchesEnded(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void HomeScreen::keyBackClicked() {
  engine::log("Open Web View......");
  openActivityWebView();
  engine::log("Back Key Click");
}

// Leaves soundbtn's own touch flag alone, because that flag follows the box. After unlocking, the
// sound switch therefore still answers only if the box is open.
void HomeScreen::touchOffMethod() {
  setTouchEnabled(false);
  playitem->applyEnabled(false);
  playbtn->applyTouchEnabled(false);
  sounditem->applyEnabled(false);
}

void HomeScreen::touchOnMethod() {
  setTouchEnabled(true);
  playitem->applyEnabled(true);
  playbtn->applyTouchEnabled(true);
  sounditem->applyEnabled(true);
}
