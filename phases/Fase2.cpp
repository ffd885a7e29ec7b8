/*
 * Runs the tooth scene as a cycle of pick, drag and script. A touch is converted into touchpoint
 * and picks a panel tool whose state is 0; later moves drag it until dragTo reports the target,
 * and apply then runs that tool's script. The scripts call back into the scene's steps near the
 * end, which queue actions on the tooth pictures and timers on the scene. The blood remover
 * differs: its script starts a repeating timer, and the drained overlay, not a fixed wait, starts
 * the script that brings the cream filler.
 */
#include "phases/Fase2.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButton.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "kit/VynTimer.h"
#include "phases/PhaseScale.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using scene_pictures::moveTo;
using scene_pictures::placeAt;
using namespace fase2;

namespace {

// Where the scene keeps a picture: one of a tool's pictures, or one of the scene's own.
struct Holder {
  // A holder has one of two forms: `tool` and `picture` set with `own` null, or `own` alone. `in`
  // tests `own` first, so the null pair is not used for the scene's own pictures.
  PanelTool Fase2::*tool;
  VynImage* PanelTool::*picture;
  VynImage* Fase2::*own;

  // Returns the member pointer by reference, so the building loop can store a new picture straight
  // into the scene or one of its tools.
  VynImage*& in(Fase2& scene) const { return own ? scene.*own : (scene.*tool).*picture; }
};

constexpr Holder of(PanelTool Fase2::*tool, VynImage* PanelTool::*picture) {
  return {tool, picture, nullptr};
}
constexpr Holder own(VynImage* Fase2::*picture) { return {nullptr, nullptr, picture}; }

// One picture as the scene makes it: reference position, anchor, z-order, and whether it
// starts hidden (else shown, often off the page).
struct Picture {
  Holder holder;
  const char* file;
  Vec2 position;
  Vec2 anchor;
  // Higher values draw in front: outlines and cream layers at 4 lie under the panel at 12, buttons
  // at 14 and captions at 16 lie over it, and the dropped piece at 29 is just behind the tools at
  // 30.
  int z;
  bool hidden;
};

constexpr Vec2 kCentre{0.5f, 0.5f};

// In the order the scene makes them, after the blood remover's button.
const Picture kPictures[] = {
    {of(&Fase2::creamfiller, &PanelTool::button), "cream_filler_btn.png", kWaiting, kCentre, 14, false},
    {of(&Fase2::creamremover, &PanelTool::button), "cream_remover_btn.png", kCreamRemoverWaiting, kCentre, 14, false},
    {of(&Fase2::dropper, &PanelTool::button), "tool_droper_btn.png", kWaiting, kCentre, 14, false},
    {of(&Fase2::melter, &PanelTool::button), "tool_melter_btn.png", kWaiting, kCentre, 14, false},
    {of(&Fase2::bloodremover, &PanelTool::outline), "blood_remover black.png", kBloodRemoverSpot, kCentre, 4, true},
    {of(&Fase2::creamfiller, &PanelTool::outline), "cream_filler black.png", kCreamFillerSpot, kCentre, 4, true},
    {of(&Fase2::creamremover, &PanelTool::outline), "cream_remover black.png", kCreamRemoverSpot, kCentre, 4, true},
    {of(&Fase2::dropper, &PanelTool::outline), "tool_dropper black.png", kDropperSpot, kCentre, 4, true},
    {of(&Fase2::melter, &PanelTool::outline), "tool_melter1 black.png", kMelterSpot, kCentre, 4, true},
    {of(&Fase2::bloodremover, &PanelTool::tool), "blood_remover.png", kToolAway, kCentre, 30, false},
    {of(&Fase2::creamfiller, &PanelTool::tool), "cream_filler.png", kToolAway, kCentre, 30, false},
    {of(&Fase2::creamremover, &PanelTool::tool), "cream_remover.png", kToolAway, kCreamRemoverAnchor, 30, false},
    {of(&Fase2::dropper, &PanelTool::tool), "tool_dropper.png", kToolAway, kCentre, 30, false},
    {of(&Fase2::melter, &PanelTool::tool), "tool_melter1.png", kToolAway, kCentre, 30, false},
    {own(&Fase2::dentanim), "cfanimdent_1.png", kToolAway, kCentre, 4, false},
    {own(&Fase2::fillanim), "cfanim_1.png", kToolAway, kCentre, 4, false},
    {own(&Fase2::meltedpiece), "tool_after_melt.png", kMeltedWaiting, kCentre, 4, true},
    {own(&Fase2::droppedpiece), "tool.png", kDroppedWaiting, {0.5f, 1}, 29, false},
    {of(&Fase2::bloodremover, &PanelTool::caption), "Blood-Remover-Stick.png", kBloodCaption, kCentre, 16, true},
    {of(&Fase2::creamfiller, &PanelTool::caption), "Cream-Filler.png", kCaption, kCentre, 16, true},
    {of(&Fase2::creamremover, &PanelTool::caption), "Cream-Rmover.png", kCaption, kCentre, 16, true},
    {of(&Fase2::dropper, &PanelTool::caption), "Dropper.png", kCaption, kCentre, 16, true},
    {of(&Fase2::melter, &PanelTool::caption), "Tool-Melter.png", kCaption, kCentre, 16, true},
};

// Picture names from a "%d" format, numbered from `first` to `last` (either way round).
engine::Array* numberedFrames(const char* format, int first, int last) {
  VynArray* names = VynArray::create();
  // The loop stops one step past `last`, so both ends are included: 1 to 3 gives 1, 2, 3, while 3
  // to 1 steps by -1, stops at 0 and gives 3, 2, 1. Equal ends give one name.
  const int step = first <= last ? 1 : -1;
  for (int frame = first; frame != last + step; frame += step) {
    names->addObject(VynString::stringWithFormat(format, frame));
  }
  return names;
}

constexpr Fase2::Tool kTools[] = {Fase2::Tool::BloodRemover, Fase2::Tool::CreamFiller, Fase2::Tool::CreamRemover,
                                  Fase2::Tool::Dropper, Fase2::Tool::Melter};

engine::FiniteTimeAction* pause(float seconds) { return VynDelayTime::applyDelayTime(seconds); }

// Frames at `delay` seconds each, then hidden, then off the page.
engine::FiniteTimeAction* playThenLeave(float delay, engine::Array* frames) {
  // Hiding comes before the move, so the trip off the page is not seen.
  return VynSequence::applySequence(VynFrameAnimation::applyFrame(delay, frames), VynHide::create(),
                                    moveTo(kLayerGone, kLayerLeaveTime), nullptr);
}

}  // namespace

Fase2::Fase2() : Frame(phase_frames::fase2()) {}

engine::Scene* Fase2::scene() { return engine::Scene::createWithLayer<Fase2>(); }

Fase2* Fase2::create() { return engine::createAutoreleased<Fase2>(); }

// The order matters: touches are enabled after the pictures are made, because the handlers and
// script steps use the picture pointers directly. State 0 is what touchesBegan requires before a
// tool can be picked.
bool Fase2::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  for (fase2::PanelTool* tool : {&bloodremover, &creamfiller, &creamremover, &dropper, &melter}) tool->state = 0;
  touchpoint = Vec2();
  bloodlevel = kFullOverlay;
  function_create_background();
  function_create_tools();
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void Fase2::function_create_background() {
  VynImage* background = scene_pictures::add(this, "fase2bg_ipad.jpg", kBackground, 0);
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  tooth.createTooth(this);
  scene_pictures::add(this, "Button_Panel.png", kPanel, 12);
  tooth.createOverlays(this);
}

void Fase2::function_create_tools() {
  // This button is made apart from the table because it slides in at once; the other four wait off
  // the page until a script's NextArrives step brings them.
  bloodremover.button = scene_pictures::add(this, "Blood_remover_btn.png", kWaiting, 14);
  VynSound::playEffect("Sheet Filling.m4a");
  bloodremover.arriveAfter(0);
  for (const Picture& row : kPictures) {
    VynImage* image = scene_pictures::add(this, row.file, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    if (row.hidden) image->setVisible(false);
    // From here on the member named by the row points to its picture. A new row needs a holder of
    // its own, or it would replace the pointer to an earlier picture.
    row.holder.in(*this) = image;
  }
  functioncreateframelists();
  const Vec2 smoke = refPoint(kMelterSmoke.x, kMelterSmoke.y);
  melterparticles = VynParticle::particleAdd(nullptr, "melterparticals.plist", smoke.x, smoke.y);
  melterparticles->setScaleX(layout::refScaleX(kMelterSmokeScaleX));
  melterparticles->setScaleY(layout::refScaleY(kMelterSmokeScaleY));
  melterparticles->setVisible(false);
  addChild(melterparticles, 30);
}

void Fase2::functioncreateframelists() {
  // The RefPtr members keep these lists alive between building the scene and the later scripts
  // that play them. The backward lists hold the same names in reverse, 21 down to 1 and 15 down to
  // 1, so the remover can undo the filler's animation.
  dentanimframes = numberedFrames(kDentFrameFormat, 1, kDentFrames);
  fillanimframes = numberedFrames(kFillFrameFormat, 1, kFillFrames);
  dentanimbackframes = numberedFrames(kDentFrameFormat, kDentFrames, 1);
  fillanimbackframes = numberedFrames(kFillFrameFormat, kFillFrames, 1);
  melterframes = scene_pictures::frameNames(kMelterFrames);
}

fase2::PanelTool& Fase2::panelTool(Tool tool) {
  // Reuses the const overload so the mapping is written once; the cast is valid because this
  // overload is called on a non-const scene.
  return const_cast<fase2::PanelTool&>(static_cast<const Fase2*>(this)->panelTool(tool));
}

const fase2::PanelTool& Fase2::panelTool(Tool tool) const {
  switch (tool) {
    case Tool::BloodRemover: return bloodremover;
    case Tool::CreamFiller: return creamfiller;
    case Tool::CreamRemover: return creamremover;
    case Tool::Dropper: return dropper;
    case Tool::Melter: return melter;
  }
  // Every enumerator returns above, so this line serves just a value outside the enum.
  return bloodremover;
}

// --- touches -------------------------------------------------------------------------------
// Which tool a touch picks, where a held tool goes while the finger moves and when it reaches its
// target, and what a release gives back. The tests of one handler are independent and run in the
// tools' order; a state one of them changes is seen by the later ones.

void Fase2::touchesBegan(const engine::TouchSet& touches) {
  // While a tool is held, a second finger neither picks nor disturbs it.
  if (touches.empty() || !touches.front() || anyToolHeld()) return;
  const engine::Touch* touch = touches.front();
  // Must come before the loop: both the hit test and the pick position read touchpoint.
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    const fase2::PanelTool& panel = panelTool(tool);
    if (panel.state == 0 && panel.inPanel() && panel.hit(touchpoint)) pick(tool);
  }
  // The id is recorded just when this touch picked a tool. From then on, moves and releases are
  // matched against it.
  if (anyToolHeld()) holdingfinger_ = touch->id();
  functionsettingtouch(touchpoint);
}

void Fase2::touchesMoved(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  // With a tool held, only the finger that picked it counts, and a set without that finger changes
  // nothing. With no tool held, the first touch merely updates touchpoint.
  const engine::Touch* touch = anyToolHeld() ? holdingTouch(touches) : touches.front();
  if (!touch) return;
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    if (panelTool(tool).held()) drag(tool);
  }
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void Fase2::touchesEnded(const engine::TouchSet& touches) {
  if (!anyToolHeld()) return;
  // Lifting another finger finds no match here, so the held tool stays held and holdingfinger_
  // keeps its id.
  const engine::Touch* touch = holdingTouch(touches);
  if (!touch) return;
  storeTouchPoint(touch);
  for (Tool tool : kTools) {
    if (panelTool(tool).held()) giveBack(tool);
  }
  holdingfinger_ = -1;
}

// A cancelled touch (the system took it) gives the tool back as a lifted finger does.
void Fase2::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

engine::Touch* Fase2::holdingTouch(const engine::TouchSet& touches) const {
  for (engine::Touch* touch : touches) {
    // Matching is by id, so the holding finger is found wherever it stands in the set.
    if (touch && touch->id() == holdingfinger_) return touch;
  }
  return nullptr;
}

bool Fase2::anyToolHeld() const {
  for (Tool tool : kTools) {
    if (panelTool(tool).held()) return true;
  }
  return false;
}

void Fase2::storeTouchPoint(const engine::Touch* touch) {
  // The touch arrives in view coordinates; node positions and hit tests use the GL ones.
  touchpoint = engine::Director::shared().convertToGL(touch->locationInView());
}

// --- pick, drag, give-back ------------------------------------------------------------------

void Fase2::pick(Tool tool) {
  panelTool(tool).pick(pickPosition(tool));
  // The piece is hung at once, so it is already beside the dropper before the finger first moves.
  if (tool == Tool::Dropper) hangPieceAtDropper();
}

Vec2 Fase2::pickPosition(Tool tool) const {
  // Only the finger's height is used. The x starts at reference 429, one unit to the right of the
  // 428 line that drag enforces.
  if (tool == Tool::CreamRemover) return Vec2(layout::refX(kCreamRemoverPickX), touchpoint.y);
  return touchpoint;
}

// The cream remover's line is a page position like the others: x 428 of 768, just right of the
// tooth's middle (in window points, where the window is 320 wide, it could never be passed).
void Fase2::drag(Tool tool) {
  // The test is strict: a finger exactly on the line is refused too. The tool then stays where it
  // was, and its target is not checked.
  if (tool == Tool::CreamRemover && !(touchpoint.x > layout::refX(kCreamRemoverMinX))) return;
  const bool reached = panelTool(tool).dragTo(touchpoint);
  // The piece must be hung before apply runs. The dropper's script puts it at kPieceDropped
  // straight away, and hanging it afterwards would pull it back to the finger.
  if (tool == Tool::Dropper) hangPieceAtDropper();
  if (reached) apply(tool);
}

void Fase2::hangPieceAtDropper() {
  // Only x is offset, by 170 reference units. Where refPoint(170, 0) is (170, 0), a finger at
  // (600, 500) puts the piece at (430, 500).
  droppedpiece->setPosition(touchpoint - refPoint(kPieceBehindDropper.x, kPieceBehindDropper.y));
}

void Fase2::apply(Tool tool) { script(tool).run(); }

void Fase2::giveBack(Tool tool) {
  panelTool(tool).giveBack();
  if (tool == Tool::CreamFiller) placeAt(nextmenu, kNextAfterFillerGivenBack);
  // The piece is a separate node from the dropper, so it has to be sent off the page on its own.
  if (tool == Tool::Dropper) placeAt(droppedpiece, kDroppedGivenBack);
}

// --- the scripts ----------------------------------------------------------------------------
// Every wait of a script counts from the moment its tool is applied. The scene's own steps move
// the pictures over the tooth; their sequences run side by side on the nodes they move, and the
// timers on the scene layer, so leaving the scene drops whatever is still pending.

const fase2::ToolScript& Fase2::script(Tool tool) const {
  // bloodRemovalEnd is not chosen here: finishBloodRemoval runs it once the overlay is drained.
  switch (tool) {
    case Tool::BloodRemover: return bloodRemoverScript;
    case Tool::CreamFiller: return creamFillerScript;
    case Tool::CreamRemover: return creamRemoverScript;
    case Tool::Dropper: return dropperScript;
    case Tool::Melter: return melterScript;
  }
  return bloodRemoverScript;
}

fase2::ToolScript::Timers Fase2::scriptTimers() {
  // Needs no scene object, as the script members call this in their initialisers while the scene
  // is still being constructed.
  return {engine::timerSelector(&Fase2::function_create_particals), engine::timerSelector(&Fase2::stopallsoundeffects)};
}

void Fase2::stopallsoundeffects(float) { VynSound::stopAllEffects(); }

// At 0.9 percent per step, a level of 100 takes 112 steps to use up. At 0.05 seconds each that is
// about 5.6 seconds, so the burst queued for 7 seconds comes after the blood is gone.
void Fase2::startBloodSteps() { VynTimer::VynSchedule(this, &Fase2::function_progress_blood_cream, kBloodStepInterval); }

void Fase2::function_progress_blood_cream(float) {
  if (!tooth.drainStep()) finishBloodRemoval();
}

void Fase2::finishBloodRemoval() {
  // The repeating timer is stopped first; left running, it could reach this method again and start
  // the end script twice. State 3 also keeps the tool from being picked again, since a pick needs
  // state 0.
  VynTimer::VynUnschedule(this, &Fase2::function_progress_blood_cream);
  bloodremover.state = 3;
  bloodRemovalEnd.run();
}

void Fase2::squeezeCream() {
  placeAt(dentanim, kAnimationSpot);
  // The 21 frames at 0.1 seconds take 2.1 seconds; after the 2 second hold the layer hides at
  // about 4.1 seconds, shortly before the filler leaves at 4.5.
  dentanim->runAction(VynSequence::applySequence(VynFrameAnimation::applyFrame(kCreamFrameTime, dentanimframes.get()),
                                                 pause(kFillerDentHold), VynHide::create(),
                                                 moveTo(kLayerGone, kLayerLeaveTime), nullptr));
  placeAt(fillanim, kAnimationSpot);
  // Starts at 2 seconds and plays 15 frames in 1.5, ending near 3.5, while the squeezed cream
  // still shows. No hide follows, so this layer stays on the tooth for takeCreamBack.
  fillanim->runAction(VynSequence::applySequence(pause(kFillerSmoothWait),
                                                 VynFrameAnimation::applyFrame(kCreamFrameTime, fillanimframes.get()),
                                                 nullptr));
}

void Fase2::takeCreamBack() {
  placeAt(dentanim, kAnimationSpot);
  // squeezeCream ended by hiding this layer, so it must be shown again; fillanim was not hidden
  // there and needs just its place.
  dentanim->setVisible(true);
  placeAt(fillanim, kAnimationSpot);
  // After a 1 second wait, 15 frames take 1.5 seconds, so the layer hides at 2.5, the moment
  // function_progress_cream shows the whole filling beneath.
  fillanim->runAction(VynSequence::applySequence(pause(kRemoverSmoothBackWait),
                                                 playThenLeave(kCreamFrameTime, fillanimbackframes.get()), nullptr));
  // Begins at 3 seconds, after the smooth layer has gone. Its 21 frames at 0.15 seconds end near
  // 6.15, ahead of the remover's exit at 7.
  dentanim->runAction(VynSequence::applySequence(
      pause(kRemoverDentBackWait), playThenLeave(kRemoverDentBackFrameTime, dentanimbackframes.get()), nullptr));
  VynTimer::VynScheduleOnce(this, &Fase2::function_progress_cream, kRemoverFillingBack);
}

void Fase2::function_progress_cream(float) { tooth.showFillingWhole(); }

void Fase2::dropPiece() {
  placeAt(droppedpiece, kPieceDropped);
  // The melted picture is still hidden, so it can be put in place now; meltPiece shows it later.
  placeAt(meltedpiece, kMeltedSpot);
  // The piece waits 2.5 seconds and falls 45 reference units in 1, landing at 3.5, before the
  // dropper leaves at 4.
  droppedpiece->runAction(VynSequence::applySequence(pause(kPieceFallWait), moveTo(kPieceOnTooth, kPieceFallTime), nullptr));
}

void Fase2::meltPiece() {
  melter.tool->runAction(VynFrameAnimation::applyFrame(kMelterFrameTime, melterframes.get()));
  // Spawn runs the scaling and the move together, so the hide comes after 7 seconds, not 14.
  droppedpiece->runAction(VynSequence::applySequence(
      VynSpawn::applySpawn(PhaseScale::axis(kMeltScaleX, kMeltScaleY).scaleTo(kMeltTime), moveTo(kPieceMelted, kMeltTime),
                           nullptr),
      VynHide::create(), nullptr));
  // This wait equals the melt time, so the melted picture appears as the piece hides. Both use
  // kMeltTime and must stay equal, or there would be a gap or an overlap.
  meltedpiece->runAction(VynSequence::applySequence(pause(kMeltTime), VynShow::create(), nullptr));
}

void Fase2::showSmoke() {
  // Two sequences run side by side and both waits count from this call: the smoke shows at 0.5
  // seconds and hides at 7, so it is seen for 6.5. The hide time must stay the later one, or the
  // smoke would remain visible.
  melterparticles->runAction(VynSequence::applySequence(pause(kSmokeShows), VynShow::create(), nullptr));
  melterparticles->runAction(VynSequence::applySequence(pause(kSmokeHides), VynHide::create(), nullptr));
}
