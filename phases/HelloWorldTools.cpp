// What each of HelloWorld's tools does when it arrives, is picked, is given back and is applied.
#include <string>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/actions/RotateActions.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButton.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "kit/VynTimer.h"
#include "phases/HelloWorld.h"

using engine::Vec2;
using layout::refPoint;
using namespace hello_world;

namespace {

// Turns a reference position into window points. Values already in points, such as touchpoint,
// must not go through it.
Vec2 at(Vec2 ref) { return refPoint(ref.x, ref.y); }

void placeAt(engine::Node* node, Vec2 ref) { node->setPosition(at(ref)); }

// The target is converted when the action is made, while the start is wherever the node stands
// when the move begins. Callers rely on this by placing a node first and then moving it.
engine::ActionInterval* moveTo(Vec2 ref, float duration) {
  const Vec2 to = at(ref);
  return VynMoveTo::applyMove(duration, to.x, to.y);
}

// Captions are created hidden, so the fade alone would show nothing the first time.
void showCaption(VynImage* caption) {
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
}

// Only the opacity goes down; the caption keeps its visible flag, and the next showCaption fades
// it in again.
void hideCaption(VynImage* caption, float duration = kCaptionFade) {
  caption->runAction(VynFadeOut::applyFadeOut(duration));
}

// The name of a tool put on its spot shows for a moment and fades.
void flashCaption(VynImage* caption) {
  caption->setVisible(true);
  hideCaption(caption);
}

// Both scales are absolute, so a tool ends at its normal page size whatever scale it had before.
// The pair takes 0.3 + 0.3 = 0.6 seconds.
engine::FiniteTimeAction* squash() { return VynScaleTo::applyScale(kSettleTime, layout::refScale(kSettleScale)); }
engine::FiniteTimeAction* unsquash() { return VynScaleTo::applyScale(kSettleTime, layout::refScale(1)); }

// Every wrapping frame of the top skin, in order.
engine::Array* topSkinFrames() {
  VynArray* names = VynArray::create();
  for (int frame = 1; frame <= kTopSkinFrames; ++frame) {
    // File numbers start at 1, giving Top_Skin_Wrappin_1.png to Top_Skin_Wrappin_7.png; a changed
    // kTopSkinFrames needs matching pictures.
    names->addObject(VynString::stringWithFormat("Top_Skin_Wrappin_%d.png", frame));
  }
  return names;
}

}  // namespace

// --- shared steps ---------------------------------------------------------------------------

void HelloWorld::arrive(VynImage* button, Vec2 slot, float duration) {
  // Plays the arrival sound and starts the slide, but leaves the tool's state alone; the caller
  // sets that.
  VynSound::playEffect("Sheet Filling.m4a");
  button->runAction(VynEaseOut::applyEaseOut(moveTo(slot, duration), kSlideEaseRate));
}

// Used when a tool is applied for good. The outline is therefore moved off the page, whereas a
// give-back merely hides it and leaves it in place for the next pick.
void HelloWorld::settle(VynImage* tool, Vec2 spot, VynImage* outline, VynImage* caption) {
  placeAt(outline, kOutlineGone);
  placeAt(tool, spot);
  flashCaption(caption);
}

// The common start of every pick. pulse may be null, as it is for the tools that need no effect on
// a picture here; the braces pass their button.
void HelloWorld::pickpreamble(VynImage* pulse) {
  stopactions();
  functiontounganimation(true);
  swellanimation();
  if (pulse) functionimageeffect(pulse);
  VynSound::playEffect("Object Select.m4a");
}

void HelloWorld::restartrandomexpressions() {
  // Dropping the old schedule first leaves one running, not two, and makes the waiting time start
  // afresh.
  unscheduleRandomExpressions();
  scheduleRandomExpressions();
}

void HelloWorld::startdryersound() {
  // Repeated calls while the sound runs must not start a second copy on top of it.
  if (dryersoundon) return;
  VynSound::playEffect("Dryer.mp3", true);
  dryersoundon = true;
}

void HelloWorld::stopdryersound() {
  // No handle is kept for the dryer, so this silences every effect playing at that moment, not
  // just its own.
  VynSound::stopAllEffects();
  dryersoundon = false;
}

void HelloWorld::startdrillsound() {
  // The guard also protects the handle: a second start would overwrite it, and stopdrillsound
  // could no longer reach the first sound.
  if (drillsoundon) return;
  drillsound = VynSound::playEffect("Drill.m4a", true);
  drillsoundon = true;
}

void HelloWorld::stopdrillsound() {
  VynSound::stopEffect(drillsound);
  drillsoundon = false;
}

// --- lamp -----------------------------------------------------------------------------------

void HelloWorld::picklight() {
  pickpreamble();
  functioncreatelight();
  lightoutline->setVisible(true);
  entertoolholdmode();
}

// Expects the lamp on its spot (state 2). functionlightaction moves it to 3 and brings the skin
// wrapper.
void HelloWorld::switchonlight() {
  downarrow->setVisible(false);
  VynSound::playEffect("Light Switch.m4a");
  functiontounganimation(true);
  functionlightaction();
  leavetoolholdmode();
}

// Undoes picklight step by step: the outline is hidden, the mouth call gets the opposite value and
// the lamp goes back to state 0.
void HelloWorld::releaselight() {
  lightoutline->setVisible(false);
  functionopenmouth(true);
  functionmove_light_to_panel();
  leavetoolholdmode();
}

void HelloWorld::functioncreatelight() {
  functionopenmouth(false);
  // Button and tool are two pictures that trade places: the button leaves the page and the tool
  // takes over the slot, from where it is dragged.
  placeAt(lightbtn, kTaken);
  placeAt(lighttool, kSlot);
  showCaption(lightcaption);
  lightstate = 1;
}

void HelloWorld::functionmove_light_to_panel() {
  placeAt(lightbtn, kSlot);
  placeAt(lighttool, kTaken);
  lightstate = 0;
  hideCaption(lightcaption);
}

// The lamp is placed but still dark. The arrow appears as the hint to switch it on, and hold mode
// is deliberately not left yet.
void HelloWorld::functionsetlightposition() {
  lightstate = 2;
  settle(lighttool, kLampSpot, lightoutline, lightcaption);
  lighttool->runAction(VynSequence::applySequence(squash(), unsquash(), nullptr));
  downarrow->setVisible(true);
  blinkingEyeExpression();
  scheduleExpression(FaceExpression::Normal, kLampPlacedFace);
}

void HelloWorld::functionlightaction() {
  functionimageeffect(lighttool);
  functionhidedirt(false);
  lightstate = 3;
  lighttool->imageChange("light_on.png");
  // Harmless to call twice, since it acts only while the wrapper's state is 0.
  functioncreateskinwrapper();
  happyExpression();
  scheduleExpression(FaceExpression::Normal, kLampOnFace);
  // The random faces start here; later picks suspend them, and giving back or applying a tool
  // starts them again.
  scheduleRandomExpressions();
}

// --- skin wrapper ---------------------------------------------------------------------------

void HelloWorld::functioncreateskinwrapper() {
  // States are 0 not yet arrived, 1 in the panel, 2 held and 3 applied. The check keeps a later
  // call from sliding the button in again.
  if (skinwrapperstate != 0) return;
  skinwrapperstate = 1;
  arrive(skinwrapperbtn, kSlot);
}

void HelloWorld::pickskinwrapper() {
  pickpreamble();
  skinwrapperoutline->setVisible(true);
  functionsetskinwrapperposition();
  // A random face must not replace the patient's reaction while a tool is held; both ways out of
  // the hold schedule them again.
  unscheduleRandomExpressions();
  entertoolholdmode();
}

void HelloWorld::releaseskinwrapper() {
  skinwrapperoutline->setVisible(false);
  functionmove_skinwrappper_to_panel();
  scheduleRandomExpressions();
  leavetoolholdmode();
}

void HelloWorld::functionsetskinwrapperposition() {
  placeAt(skinwrapperbtn, kTaken);
  placeAt(skinwrappertool, kSlot);
  showCaption(skinwrappercaption);
  skinwrapperstate = 2;
}

void HelloWorld::functionmove_skinwrappper_to_panel() {
  placeAt(skinwrapperbtn, kSlot);
  placeAt(skinwrappertool, kTaken);
  // Goes back to 1, not 0, because the button has already arrived; 0 would let
  // functioncreateskinwrapper slide it in a second time.
  skinwrapperstate = 1;
  hideCaption(skinwrappercaption);
}

void HelloWorld::functionskinwrapperaction() {
  skinwrapperstate = 3;
  settle(skinwrappertool, kWrapperSpot, skinwrapperoutline, skinwrappercaption);
  skinwrappertool->runAction(VynSequence::applySequence(squash(), unsquash(), nullptr));
  // Drops the wrapper from z 20 to 11, which is below the tool panel at 12.
  reorderChild(skinwrappertool, kWrapperAppliedZ);
  // Runs alongside the squash, as one changes position and the other scale. settle has already put
  // the wrapper at (210, 225), so it glides from there to (195, 195).
  skinwrappertool->runAction(moveTo(kWrapperRest, kWrapperRestTime));
  topskin->runAction(VynFrameAnimation::applyFrame(kTopSkinFrameTime, topSkinFrames()));
  functioncreatetonguepress();
  confusedExpression();
  scheduleExpression(FaceExpression::Normal, kWrapperFace);
  restartrandomexpressions();
}

// --- tongue presser -------------------------------------------------------------------------

void HelloWorld::functioncreatetonguepress(float) {
  // The same method serves arrival and departure, chosen by state: 0 brings the presser in, 3
  // sends it away and the injection in. In states 1 and 2 it does nothing, so an early call cannot
  // disturb a presser that is waiting or held.
  if (tonguepressstate == 0) {
    tonguepressstate = 1;
    arrive(tonguepressbtn, kSlot);
  } else if (tonguepressstate == 3) {
    tonguepresstool->runAction(VynEaseOut::applyEaseOut(moveTo(kTaken, kSlideTime), kSlideEaseRate));
    arrive(injectionbtn, kSlot);
  }
}

void HelloWorld::picktonguepress() {
  pickpreamble();
  tonguepressoutline->setVisible(true);
  functionsettonguepressposition();
  unscheduleRandomExpressions();
  entertoolholdmode();
}

void HelloWorld::releasetonguepress() {
  tonguepressoutline->setVisible(false);
  functionmove_tonguepress_to_panel();
  scheduleRandomExpressions();
  leavetoolholdmode();
}

void HelloWorld::functionsettonguepressposition() {
  placeAt(tonguepressbtn, kTaken);
  placeAt(tonguepresstool, kSlot);
  showCaption(tonguepresscaption);
  tonguepressstate = 2;
}

void HelloWorld::functionmove_tonguepress_to_panel() {
  placeAt(tonguepressbtn, kSlot);
  placeAt(tonguepresstool, kTaken);
  tonguepressstate = 1;
  hideCaption(tonguepresscaption);
}

void HelloWorld::functiontonguepressaction() {
  // Must be 3 before the timer below fires, as that value makes functioncreatetonguepress take its
  // departure branch.
  tonguepressstate = 3;
  settle(tonguepresstool, kPresserSpot, tonguepressoutline, tonguepresscaption);
  // Lasts 0.3 + 0.3 + 0.5 = 1.1 seconds, so the presser is at rest well before its exit at 2
  // seconds.
  tonguepresstool->runAction(VynSequence::applySequence(
      squash(), unsquash(), VynEaseIn::applyEaseIn(moveTo(kPresserRest, kPresserRestTime), kPresserEaseRate), nullptr));
  functiontounganimation(false);
  functionimageeffect(tongue);
  // Tongue and dirt get the same target and duration, so that they arrive together.
  tongue->runAction(moveTo(kTonguePressed, kTonguePressTime));
  tonguedirt->runAction(moveTo(kTonguePressed, kTonguePressTime));
  weiredExpression();
  scheduleExpression(FaceExpression::Normal, kPresserAfter);
  // The normal face, the presser's exit and the particles all use kPresserAfter; changing one
  // delay alone would pull them apart.
  VynTimer::VynScheduleOnce(this, &HelloWorld::functioncreatetonguepress, kPresserAfter);
  scheduleOnce(engine::timerSelector(&Frame::functioncreateparticals), kPresserAfter);
  restartrandomexpressions();
  // The frame comes back only when the presser has left.
  const Vec2 nextAt = refPoint(640, 860);
  // Waits 2 seconds and then moves for 0.2, arriving at 2.2 seconds.
  nextmenu->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kPresserAfter),
                                                 VynMoveTo::applyMove(0.2f, nextAt.x, nextAt.y), nullptr));
  runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kPresserAfter),
                                       VynCallFunc::create(static_cast<Frame*>(this), &Frame::showsettings),
                                       nullptr));
}

// --- injection ------------------------------------------------------------------------------

void HelloWorld::pickinjection() {
  pickpreamble();
  // A turn back from a give-back less than its 0.1 s ago would otherwise go on turning it.
  injectionbtn->stopActionByTag(kInjectionTurnBackTag);
  injectionbtn->applyRotation(kInjectionHeldAngle);
  placeAt(injectmark, kInjectMark);
  showCaption(injectioncaption);
  injectionstate = 1;
  unscheduleRandomExpressions();
  entertoolholdmode();
}

// The dragged button gives way to the syringe. Hold mode goes on, because the plunger still has to
// be pressed; emptyinjection ends it.
void HelloWorld::insertinjection() {
  injectionstate = 2;
  functionplaceinjection();
  // Added to the position the plunger has after functionplaceinjection, in window points, so the
  // nudge of (5, -2) does not grow with the page.
  injectionplunger->setPosition(injectionplunger->position() + kPlungerNudgePoints);
  placeAt(injectmark, kInjectionGone);
  placeAt(injectionbtn, kInjectionGone);
  flashCaption(injectioncaption);
}

void HelloWorld::emptyinjection() {
  VynSound::playEffect("ouch_soundspeed.mp3");
  for (VynImage* part : {injectionplunger, injectionfluid, injectionpart3, injectionpart4}) {
    part->runAction(VynFadeOut::applyFadeOut(kSyringeFade));
  }
  injectionstate = 3;
  // Not done through arrive: the scanner has its own slot at height 90, takes 1 second instead of
  // 0.5 and comes without the arrival sound.
  scannerbtn->runAction(VynEaseOut::applyEaseOut(moveTo(kScannerSlot, kScannerSlideTime), kSlideEaseRate));
  functionexitaction(lighttool);
  functionexitaction(skinwrappertool);
  functioncreateparticals();
  leftEyeCloseExpression();
  scheduleExpression(FaceExpression::Normal, kInjectionFace);
  scannerstate = 1;
  VynSound::playEffect("injection.m4a");
  restartrandomexpressions();
  leavetoolholdmode();
}

// The turn back goes to 0 degrees absolutely: a turn by the angle held would add up wrongly
// with a pick that comes before it ends.
void HelloWorld::releaseinjection() {
  engine::Action* turnBack = engine::RotateTo::create(kInjectionTurnBack, 0);
  // The tag lets pickinjection stop just this turn.
  turnBack->setTag(kInjectionTurnBackTag);
  injectionbtn->runAction(turnBack);
  // The position jumps at once; only the angle takes the 0.1 seconds.
  placeAt(injectionbtn, kSlot);
  injectionstate = 0;
  placeAt(injectmark, kInjectionGone);
  hideCaption(injectioncaption);
  scheduleRandomExpressions();
  leavetoolholdmode();
}

// --- scanner --------------------------------------------------------------------------------

void HelloWorld::pickscanner() {
  pickpreamble();
  placeAt(scannerbtn, kTaken);
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    // touchpoint is already in window points, so it is used directly. The three parts lie on one
    // spot and act as a single tool.
    part->setPosition(touchpoint);
    functionimageeffect(part);
  }
  showCaption(scannercaption);
  scannerstate = 2;
  unscheduleRandomExpressions();
  entertoolholdmode();
}

void HelloWorld::placescanner() {
  scannerstate = 3;
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    // An effect started at the pick may still be running. Stopping it could leave a part at an
    // in-between scale, which is why full scale is set next.
    part->stopAllActions();
    part->applyScale(layout::refScale(1));
    placeAt(part, kScannerSpot);
  }
  flashCaption(scannercaption);
  arrive(bracesbtn, kSlot);
  // Makes the braces available as soon as their button sets out.
  bracesstate = 1;
  placeAt(scandent, kScanToothSpot);
  scandent->setVisible(true);
  functionchangescannerimage();
  VynSound::playEffect("Scanner.m4a");
  restartrandomexpressions();
  leavetoolholdmode();
}

void HelloWorld::functionchangescannerimage() {
  // Patient 4 has a picture of its own and all others share c3.png. finishdrill puts the scanner's
  // plain picture back.
  scanner2->imageChange(patient() == 4 ? "c4.png" : "c3.png");
  sadExpression();
  scheduleExpression(FaceExpression::Normal, kScannerFace);
}

void HelloWorld::releasescanner() {
  placeAt(scannerbtn, kScannerSlot);
  functionimageeffect(scannerbtn);
  for (VynImage* part : {scanner1, scanner2, scanner3}) placeAt(part, kScannerAway);
  // Back to the state set by emptyinjection, so the scanner can be picked again.
  scannerstate = 1;
  hideCaption(scannercaption);
  scheduleRandomExpressions();
  leavetoolholdmode();
}

// --- braces ---------------------------------------------------------------------------------

void HelloWorld::pickbraces() {
  // The button doubles as the dragged tool, so it gets the pulse and is not swapped for another
  // picture.
  pickpreamble(bracesbtn);
  bracesstate = 2;
  showCaption(bracescaption);
  unscheduleRandomExpressions();
  entertoolholdmode();
}

void HelloWorld::fitbraces() {
  // The button shrinks on the tooth, vanishes, and waits off the page at full size.
  bracesbtn->runAction(VynSequence::applySequence(
      VynScaleTo::applyScale(kBracesShrinkTime, layout::refScale(kBracesShrink)), VynHide::create(),
      moveTo(kToolGone, kBracesAwayTime), VynScaleTo::applyScale(kBracesRegrowTime, layout::refScale(1)), nullptr));
  // Takes effect before the queued move begins: the button shrinks here for 0.3 seconds, and only
  // after it is hidden does it travel from this spot.
  placeAt(bracesbtn, kBracesFitted);
  hideCaption(bracescaption);
  bracesstate = 3;
  // From here on these two pictures stand for the braces, one behind the tooth and one in front.
  bracesfront->setVisible(true);
  bracesback->setVisible(true);
  sadExpression();
  scheduleExpression(FaceExpression::Normal, kBracesFace);
  functioncreateparticals();
  functioncreatedryer();
  restartrandomexpressions();
  leavetoolholdmode();
}

void HelloWorld::releasebraces() {
  bracesstate = 1;
  placeAt(bracesbtn, kSlot);
  // Returns to full size from whatever scale the hold left behind.
  bracesbtn->runAction(VynScaleTo::applyScale(kBracesBackTime, layout::refScale(1)));
  hideCaption(bracescaption);
  scheduleRandomExpressions();
  leavetoolholdmode();
}

// --- dryer ----------------------------------------------------------------------------------

void HelloWorld::functioncreatedryer() {
  // Lets the dryer in once; after that its state is 1 or more and further calls do nothing.
  if (dryerstate != 0) return;
  dryerstate = 1;
  arrive(dryerbtn, kDryerSlot);
}

void HelloWorld::pickdryer() {
  pickpreamble();
  startdryersound();
  placeAt(dryerbtn, kTaken);
  // Only the height follows the finger. The horizontal position starts at reference 401, just
  // inside the limit of 400 that kDryerMinX sets for the dryer's work.
  dryertool->setPosition(Vec2(layout::refX(kDryerPickX), touchpoint.y));
  showCaption(dryercaption);
  dryerstate = 2;
  tiredExpression();
  unscheduleRandomExpressions();
  entertoolholdmode();
}

void HelloWorld::finishdryer() {
  dryerstate = 3;
  functionexitaction(dryertool);
  hideCaption(dryercaption);
  functioncreatedrill();
  drillstate = 1;
  // The air stream is removed for good here, while releasedryer merely parks it for the next grab.
  // Nothing may use toolparticles after this.
  toolparticles->removeFromParent();
  functioncreateparticals();
  normalExpression();
  stopdryersound();
  restartrandomexpressions();
  leavetoolholdmode();
}

void HelloWorld::releasedryer() {
  placeAt(toolparticles, kAirParked);
  placeAt(dryerbtn, kSlot);
  placeAt(dryertool, kToolGone);
  dryerstate = 1;
  hideCaption(dryercaption);
  // The tired face was set at the pick without a timer to end it, so the normal one has to be
  // restored by hand.
  normalExpression();
  stopdryersound();
  scheduleRandomExpressions();
  leavetoolholdmode();
}

// --- drill ----------------------------------------------------------------------------------

void HelloWorld::functioncreatedrill() {
  // The same one-time entry as for the other tools: 0 not yet arrived, 1 in the panel, 2 held, 3
  // finished.
  if (drillstate != 0) return;
  drillstate = 1;
  arrive(drillbtn, kSlot);
}

void HelloWorld::pickdrill() {
  pickpreamble();
  placeAt(drillbtn, kTaken);
  drilltool->setPosition(touchpoint);
  showCaption(drillcaption);
  drillstate = 2;
  startdrillsound();
  // Clearing a pending pain face first makes the 2 seconds count from this pick.
  unscheduleExpression(FaceExpression::Weired);
  scheduleExpression(FaceExpression::Weired, kDrillPainAfter);
  unscheduleRandomExpressions();
  entertoolholdmode();
}

// One flicker runs for the whole grab: starting a fresh one on every move would pile up an
// animation per move and, with a move every frame, keep showing the first picture.
void HelloWorld::flickerdrill() {
  if (drilltool->getActionByTag(kDrillFlickerTag)) return;
  engine::Action* flicker =
      VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kDrillFrameTime, drillframes.get()));
  // The check at the top finds the flicker by this tag; without it every call would add another.
  flicker->setTag(kDrillFlickerTag);
  drilltool->runAction(flicker);
}

void HelloWorld::finishdrill() {
  drillstate = 3;
  functionexitaction(drilltool);
  hideCaption(drillcaption, kDrillCaptionFade);
  // The close-up pictures jump away at once, while the scanner parts above them take their time to
  // leave.
  for (VynImage* part : {bracesback, bracesfront, scandent, drilledmark}) placeAt(part, kCloseUpGone);
  scanner2->imageChange("2_scanner.png");
  for (VynImage* part : {scanner1, scanner2, scanner3}) {
    // An action drives one node, so each part gets its own sequence. With 3 seconds of waiting and
    // 5 of travel, they are gone after 8.
    part->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kScannerLeaveWait),
                                               moveTo(kScannerLeaves, kScannerLeaveTime), nullptr));
  }
  functioncreateparticals();
  // The pick's pain face must not come after the finish and stay for good.
  unscheduleExpression(FaceExpression::Weired);
  normalExpression();
  stopdrillsound();
  leavetoolholdmode();
}

void HelloWorld::releasedrill() {
  placeAt(drillbtn, kSlot);
  // Ends the endless flicker, which also lets flickerdrill start a new one at the next grab.
  drilltool->stopAllActions();
  // The flicker can stop on any of its frames, so the resting picture is set explicitly.
  drilltool->imageChange("Drill.png");
  placeAt(drilltool, kToolGone);
  drillstate = 1;
  hideCaption(drillcaption);
  unscheduleExpression(FaceExpression::Weired);
  normalExpression();
  stopdrillsound();
  scheduleRandomExpressions();
  leavetoolholdmode();
}
