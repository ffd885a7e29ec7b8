// What each of Fase2's tools does once it reaches its target: the blood remover's step timer and
// the fixed scripts of the other four. Every wait of a script counts from the moment its tool is
// applied; the script's sequences run side by side, on the nodes they move, and the scene's own
// steps run on the scene layer, so leaving the scene drops whatever is still pending.
#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/Fase2.h"
#include "phases/PhaseScale.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using scene_pictures::placeAt;
using namespace fase2;

namespace {

// Takes the target in page reference units and converts it through refPoint, so callers pass the
// layout constants unscaled.
engine::ActionInterval* moveTo(Vec2 ref, float duration) {
  const Vec2 to = refPoint(ref.x, ref.y);
  return VynMoveTo::applyMove(duration, to.x, to.y);
}

engine::FiniteTimeAction* pause(float seconds) { return VynDelayTime::applyDelayTime(seconds); }

// Frames at `delay` seconds each, then hidden, then off the page.
engine::FiniteTimeAction* playThenLeave(float delay, engine::Array* frames) {
  // The hide comes before the move, so the trip off the page is never seen. The picture stays
  // hidden afterwards, and a later script that reuses it has to show it again.
  return VynSequence::applySequence(VynFrameAnimation::applyFrame(delay, frames), VynHide::create(),
                                    moveTo(kLayerGone, kLayerLeaveTime), nullptr);
}

}  // namespace

// --- script steps ---------------------------------------------------------------------------

void Fase2::arriveAfter(VynImage* button, Vec2 slot, float wait) {
  // Brings in the next tool's button, which is also what unlocks that tool: inPanel refuses a pick
  // until the button's box overlaps the window. From then on it can be picked even while it is
  // still sliding, and pick() stops the slide.
  engine::ActionInterval* slide = VynEaseIn::applyEaseIn(moveTo(slot, kArriveTime), kArriveEaseRate);
  // A wait of zero or less starts the slide at once, with no sequence around it. The cast gives
  // both branches of the conditional the common type engine::Action*.
  button->runAction(wait > 0 ? static_cast<engine::Action*>(VynSequence::applySequence(pause(wait), slide, nullptr))
                             : slide);
}

// The end of tool-hold mode: the next button slides back and the settings show again.
void Fase2::frameBackAfter(float wait) {
  // Both sequences start with the same wait, so the settings show when the button begins its
  // slide, not when it arrives.
  nextmenu->runAction(VynSequence::applySequence(pause(wait), moveTo(kNextBack, kNextReturnTime), nullptr));
  runAction(VynSequence::applySequence(pause(wait), VynCallFunc::create(static_cast<Frame*>(this), &Frame::showsettings),
                                       nullptr));
}

void Fase2::fadeCaptionAfter(VynImage* caption, float wait) {
  caption->runAction(VynSequence::applySequence(pause(wait), VynFadeOut::applyFadeOut(kCaptionFade), nullptr));
}

// The float is only there to match the timer's callback signature. This stops every effect playing
// at that moment, not just the tool's own sound.
void Fase2::stopallsoundeffects(float) { VynSound::stopAllEffects(); }

// --- blood remover --------------------------------------------------------------------------

void Fase2::applyBloodRemover() {
  function_image_effect(bloodremovertool);
  placeAt(bloodremovertool, kBloodRemoverSpot);
  bloodremoveroutline->setVisible(false);
  // State 2 takes the tool away from the finger: drag and giveBack act only on state 1 and pick
  // only on state 0, so further moves or a release leave the running script alone.
  bloodremoverstate = 2;
  // This timer repeats until the tooth reports that nothing is left to drain, so what follows
  // hangs on that last step and not on a fixed wait.
  VynTimer::VynSchedule(this, &Fase2::function_progress_blood_cream, kBloodStepInterval);
  VynTimer::VynScheduleOnce(this, &Fase2::function_create_particals, kBloodBurst);
  VynSound::playEffect("Blood Vaccume.m4a");
}

void Fase2::function_progress_blood_cream(float) {
  // drainStep does the work of one tick, and its false result ends the step.
  if (!tooth.drainStep()) finishBloodRemoval();
}

void Fase2::finishBloodRemoval() {
  // Without this the timer would keep ticking and run the whole finish again, sending the filler's
  // button in anew each time.
  VynTimer::VynUnschedule(this, &Fase2::function_progress_blood_cream);
  // Like 2, state 3 is neither free nor held, so the touch handlers keep ignoring the tool.
  bloodremoverstate = 3;
  function_tool_exit_action(bloodremovertool, 0);
  arriveAfter(creamfillerbtn, kSlot, kFillerArrives);
  bloodremovercaption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
  // The drain is already over here, so hold mode ends directly instead of through a delayed
  // frameBackAfter.
  leavetoolholdmode();
}

// --- cream filler ---------------------------------------------------------------------------

void Fase2::applyCreamFiller() {
  creamfilleroutline->setVisible(false);
  placeAt(creamfillertool, kCreamFillerSpot);
  placeAt(dentanim, kAnimationSpot);
  dentanim->runAction(VynSequence::applySequence(VynFrameAnimation::applyFrame(kCreamFrameTime, dentanimframes.get()),
                                                 pause(kFillerDentHold), VynHide::create(),
                                                 moveTo(kLayerGone, kLayerLeaveTime), nullptr));
  placeAt(fillanim, kAnimationSpot);
  // Unlike dentanim's sequence, this one has no hide or move at its end, so the picture stays at
  // its spot until applyCreamRemover plays it out.
  fillanim->runAction(VynSequence::applySequence(pause(kFillerSmoothWait),
                                                 VynFrameAnimation::applyFrame(kCreamFrameTime, fillanimframes.get()),
                                                 nullptr));
  function_tool_exit_action(creamfillertool, kFillerExit);
  // This button has its own slot, the same one giveBack returns it to through the parts table.
  arriveAfter(creamremoverbtn, kCreamRemoverSlot, kRemoverArrives);
  VynTimer::VynScheduleOnce(this, &Fase2::function_create_particals, kFillerBurst);
  fadeCaptionAfter(creamfillercaption, kFillerCaptionFades);
  creamfillerstate = 2;
  VynSound::playEffect("Cream Fill.m4a", true);
  VynTimer::VynScheduleOnce(this, &Fase2::stopallsoundeffects, kFillerSoundStops);
  frameBackAfter(kFillerFrameBack);
}

// --- cream remover --------------------------------------------------------------------------

void Fase2::applyCreamRemover() {
  creamremoveroutline->setVisible(false);
  placeAt(creamremovertool, kCreamRemoverAt);
  placeAt(dentanim, kAnimationSpot);
  // The filler's script ended by hiding this picture, so without this line its backward frames
  // would play unseen.
  dentanim->setVisible(true);
  placeAt(fillanim, kAnimationSpot);
  fillanim->runAction(VynSequence::applySequence(pause(kRemoverSmoothBackWait),
                                                 playThenLeave(kCreamFrameTime, fillanimbackframes.get()), nullptr));
  // Runs beside fillanim's sequence with its own wait and frame time, so either can be retimed
  // without shifting the other.
  dentanim->runAction(VynSequence::applySequence(
      pause(kRemoverDentBackWait), playThenLeave(kRemoverDentBackFrameTime, dentanimbackframes.get()), nullptr));
  VynTimer::VynScheduleOnce(this, &Fase2::function_progress_cream, kRemoverFillingBack);
  function_tool_exit_action(creamremovertool, kRemoverExit);
  arriveAfter(dropperbtn, kSlot, kDropperArrives);
  frameBackAfter(kRemoverFrameBack);
  VynTimer::VynScheduleOnce(this, &Fase2::function_create_particals, kRemoverBurst);
  fadeCaptionAfter(creamremovercaption, kRemoverCaptionFades);
  creamremoverstate = 2;
  VynSound::playEffect("Vaccume.m4a", true);
  VynTimer::VynScheduleOnce(this, &Fase2::stopallsoundeffects, kRemoverSoundStops);
}

// Called once by the cream remover's timer; the filling changes in a single go, not step by step
// as the blood does.
void Fase2::function_progress_cream(float) { tooth.showFillingWhole(); }

// --- dropper --------------------------------------------------------------------------------

void Fase2::applyDropper() {
  dropperoutline->setVisible(false);
  placeAt(droppertool, kDropperSpot);
  // Until now the piece hung at an offset from the finger; with the dropper snapped to its spot,
  // the piece needs a fixed start for its fall.
  placeAt(droppedpiece, kPieceDropped);
  // Put in place ahead of time: the melter's script only shows this picture and never moves it.
  placeAt(meltedpiece, kMeltedSpot);
  // The piece lands kPieceFallWait + kPieceFallTime after the dropper is applied, so a change to
  // either shifts the landing.
  droppedpiece->runAction(VynSequence::applySequence(pause(kPieceFallWait), moveTo(kPieceOnTooth, kPieceFallTime), nullptr));
  arriveAfter(melterbtn, kSlot, kMelterArrives);
  frameBackAfter(kDropperFrameBack);
  function_tool_exit_action(droppertool, kDropperExit);
  fadeCaptionAfter(droppercaption, kDropperCaptionFades);
  VynTimer::VynScheduleOnce(this, &Fase2::function_create_particals, kDropperBurst);
  dropperstate = 2;
  VynSound::playEffect("Tool.m4a", true);
  VynTimer::VynScheduleOnce(this, &Fase2::stopallsoundeffects, kDropperSoundStops);
}

// --- melter ---------------------------------------------------------------------------------

void Fase2::applyMelter() {
  placeAt(meltertool, kMelterSpot);
  melteroutline->setVisible(false);
  melterstate = 2;
  meltertool->runAction(VynFrameAnimation::applyFrame(kMelterFrameTime, melterframes.get()));
  // Scaling and moving run together and both last kMeltTime, so the hide comes exactly when they
  // end.
  droppedpiece->runAction(VynSequence::applySequence(
      VynSpawn::applySpawn(PhaseScale::axis(kMeltScaleX, kMeltScaleY).scaleTo(kMeltTime), moveTo(kPieceMelted, kMeltTime),
                           nullptr),
      VynHide::create(), nullptr));
  // Waits the same kMeltTime on another node, so the melted picture appears as the solid piece
  // vanishes. Keep the two times equal, or there will be a gap or an overlap.
  meltedpiece->runAction(VynSequence::applySequence(pause(kMeltTime), VynShow::create(), nullptr));
  fadeCaptionAfter(meltercaption, kMelterCaptionFades);
  VynTimer::VynScheduleOnce(this, &Fase2::function_create_particals, kMelterBurst);
  function_tool_exit_action(meltertool, kMelterExit);
  melterparticles->runAction(VynSequence::applySequence(pause(kSmokeShows), VynShow::create(), nullptr));
  // Both smoke waits count from the melter's application, not from each other, so the smoke is
  // visible for kSmokeHides minus kSmokeShows and the hide has to be the later one.
  melterparticles->runAction(VynSequence::applySequence(pause(kSmokeHides), VynHide::create(), nullptr));
  VynSound::playEffect("TOol Melter.m4a", true);
  // The melter is the last tool, so its script brings in no further button and only gives the
  // frame back.
  frameBackAfter(kMelterFrameBack);
  VynTimer::VynScheduleOnce(this, &Fase2::stopallsoundeffects, kMelterSoundStops);
}
