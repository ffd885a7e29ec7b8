/*
 * Runs a scene in which the player steers a light over a dark picture and rubs away the defects it
 * shows with tools from a bag. A touch that begins on a visible button puts that tool's state at
 * 1, moves drag the tool and fade whatever defect it meets in the light, and the end of the touch
 * sends it back to its rest. The state and done flags decide which steps run, so a pick must come
 * before a drag has any effect and a removed defect is not worked on again. Timers run beside the
 * touches to move the light, change the bag's pictures and restore a released tool's button.
 */
#include "phases/LumafenPhase5.h"

#include "common/Layout.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/JoystickDirection.h"
#include "phases/LumafenPhase5Layout.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using scene_pictures::moveTo;
using namespace lumafen;

namespace {

// One picture as the scene makes it: its member, file and reference position, at scale s.
struct Picture {
  // A pointer to member lets one loop create the pictures and still leave each in its own named
  // field.
  VynImage* LumafenPhase5::*member;
  const char* file;
  Vec2 position;
};

// In the order they are made, right after the background, so the darkness covers them.
const Picture kDefects[] = {
    {&LumafenPhase5::pimple1, "PIMPLE1.png", {350, 555}}, {&LumafenPhase5::pimple2, "PIMPLE2.png", {207, 383}},
    {&LumafenPhase5::pimple3, "PIMPLE3.png", {605, 230}}, {&LumafenPhase5::injury1, "INJURY1.png", {135, 535}},
    {&LumafenPhase5::injury2, "INJURY2.png", {680, 365}}, {&LumafenPhase5::germ1, "BUG1.png", {110, 812}},
    {&LumafenPhase5::germ2, "BUG2.png", {575, 715}},      {&LumafenPhase5::germ3, "BUG3.png", {527, 496}},
    {&LumafenPhase5::germ4, "BUG4.png", {100, 288}},      {&LumafenPhase5::dust1, "DUST1.png", {349, 750}},
    {&LumafenPhase5::dust2, "DUST2.png", {695, 551}},     {&LumafenPhase5::dust3, "DUST3.png", {365, 281}},
};

// The order matches tool numbers 1 to 4. Hints start at their away position, and fun_hint slides
// them in.
const Picture kHints[] = {
    {&LumafenPhase5::cottonhint, "Hint_CottonStick.png", kHintAway},
    {&LumafenPhase5::tubehint, "Hint_Tube.png", kHintAway},
    {&LumafenPhase5::laserhint, "Hint_Laser1.png", kHintAway},
    {&LumafenPhase5::drillhint, "Hint_BugDrill.png", kHintAway},
};

const char* const kLaserFrames[] = {"laserlight1.png", "laserlight2.png"};
const char* const kDrillFrames[] = {"drillani1.png", "drillani2.png", "drillani3.png", "drillani4.png"};

Vec2 at(Vec2 ref) { return layout::refPoint(ref.x, ref.y); }

// Compares bounding boxes, not drawn shapes, so transparent corners of a picture count as
// touching.
bool meets(const VynImage* a, const VynImage* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// Shows the tool first, since tools rest hidden, and then plays the four scale steps in turn. The
// nullptr ends the argument list.
engine::ActionInterval* pickPop() {
  const auto step = [](const PopStep& s) { return VynScaleTo::applyScale(s.duration, layout::refScale(s.scale)); };
  return VynSequence::applySequence(VynShow::create(), step(kPickPop[0]), step(kPickPop[1]), step(kPickPop[2]),
                                    step(kPickPop[3]), nullptr);
}

engine::Action* loopFrames(float delay, engine::Array* frames) {
  return VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(delay, frames));
}

}  // namespace

LumafenPhase5::LumafenPhase5() : Frame(phase_frames::lumafenPhase5()) {}

engine::Scene* LumafenPhase5::scene() { return engine::Scene::createWithLayer<LumafenPhase5>(); }

LumafenPhase5* LumafenPhase5::create() { return engine::createAutoreleased<LumafenPhase5>(); }

// The order of building matters: the frame lists must exist before functioncreatetools starts
// loops from them, and the defects are made before the light so that its darkness covers them.
// Touches are enabled last, when every picture the handlers use has been made.
bool LumafenPhase5::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  laserframes = scene_pictures::frameNames(kLaserFrames);
  drillframes = scene_pictures::frameNames(kDrillFrames);
  functioncreatebackground();
  GemsCreate();
  throatLight.functioncreatelight();
  functioncreatebag();
  functioncreatetools();
  functioninterfacebutton();
  germburst = VynParticle::particleAdd(this, "germblastparticals.plist", layout::refX(kGone.x), layout::refY(kGone.y));
  germburst->setScaleX(layout::refScaleX(1));
  germburst->setScaleY(layout::refScaleY(1));
  // Stopped at once so that nothing bursts until removedefect moves the system to a defect and
  // restarts it.
  germburst->stopSystem();
  throatLight.functioncreatejoystick();
  VynTimer::VynSchedule(this, &LumafenPhase5::flying);
  throatLight.joystickactive = false;
  throatLight.lightvelocity = Vec2(0, 0);
  // The bag opens by itself after this delay, through the same function that a tap on it uses.
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_buttonIn, kBagOpensAfter);
  setTouchEnabled(true);
  return true;
}

void LumafenPhase5::functioncreatebackground() {
  background = scene_pictures::add(this, "face5_BG.png", kBackground, 0);
  // The vertical factor is used for both directions, so the picture keeps its proportions whatever
  // the window's shape. The hints, by contrast, are scaled separately in x and y.
  background->applyScale(layout::refScaleY(1));
}

void LumafenPhase5::GemsCreate() {
  for (const Picture& defect : kDefects) this->*defect.member = scene_pictures::add(this, defect.file, defect.position, 0);
}

void LumafenPhase5::functioncreatebag() {
  for (const Picture& hint : kHints) {
    VynImage* image = scene_pictures::add(this, hint.file, hint.position, 0);
    image->applyScaleX(layout::refScaleX(1));
    image->applyScaleY(layout::refScaleY(1));
    this->*hint.member = image;
  }
  bag.create(this, &LumafenPhase5::fun_btnbag);
}

// Places the tools at their rests and hides them. The laser and the drill each have a separate
// point picture, which the drags use as the hit box in place of the whole tool.
void LumafenPhase5::functioncreatetools() {
  cottontool = scene_pictures::add(this, "COTTONSTICK.png", kCottonRest, 0);
  cottontool->applyAnchorPoint(kCottonAnchor.x, kCottonAnchor.y);
  tubetool = scene_pictures::add(this, "tube.png", kTubeRest, 0);
  laserbeam = scene_pictures::add(this, "laserlight1.png", kLaserBeamRest, 0);
  laserbeam->runAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kLaserFrameTime, laserframes.get())));
  lasertool = scene_pictures::add(this, "LASER.png", kLaserRest, 0);
  lasertool->applyAnchorPoint(kLaserAnchor.x, kLaserAnchor.y);
  lasertool->applyFlipX(true);
  laserpoint = scene_pictures::add(this, "injection_indicate.png", kLaserPointRest, 0);
  drilltool = scene_pictures::add(this, "drillani1.png", kDrillRest, 0);
  drilltool->runAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kDrillFrameTime, drillframes.get())));
  drillpoint = scene_pictures::add(this, "injection_indicate.png", kDrillPointRest, 0);
  // The picks show the tools again, but no pick shows laserpoint or drillpoint; hidden pictures
  // still have the bounding boxes the hit tests need.
  for (VynImage* tool : {cottontool, tubetool, laserbeam, lasertool, laserpoint, drilltool, drillpoint}) {
    tool->setVisible(false);
  }
}

// --- the bag ---------------------------------------------------------------------------------

void LumafenPhase5::fun_btnbag(engine::Ref*) {
  VynSound::playEffect("Medical_Box.m4a");
  // The bag itself decides which way its buttons go; when it answers None, the tap has no effect
  // beyond the sound.
  switch (bag.toggle()) {
    case lumafen::ToolBag::Move::ComeOut: return fun_buttonIn();
    case lumafen::ToolBag::Move::GoIn: return fun_buttonOut();
    case lumafen::ToolBag::Move::None: return;
  }
}

void LumafenPhase5::fun_buttonIn(float) { moveButtons(&lumafen::ToolBag::comeOut, kBagCloseAfterIn); }

void LumafenPhase5::fun_buttonOut(float) { moveButtons(&lumafen::ToolBag::goIn, kBagCloseAfterOut); }

// Shared by both directions: the caller passes the bag's method and the time until the bag rests.
// Pending timers are cancelled before new ones are set, so a second move soon after the first
// starts the countdown afresh. Otherwise the first move's fun_BagClose would show the bag at rest
// while the buttons were still moving.
void LumafenPhase5::moveButtons(void (lumafen::ToolBag::*move)(), float bagRestsAfter) {
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagOpen);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagOpen, 0);
  (bag.*move)();
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_BagClose);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_BagClose, bagRestsAfter);
}

void LumafenPhase5::fun_BagOpen(float) {
  VynSound::playEffect("Medical Box.m4a");
  bag.showMoving();
}

void LumafenPhase5::fun_BagClose(float) { bag.showResting(); }

void LumafenPhase5::fun_hint(int tool) {
  VynImage* hints[] = {cottonhint, tubehint, laserhint, drillhint};
  // Tool numbers start at 1 and the array at 0, so tool 3 takes hints[2], the laser's. The check
  // must stay ahead of the indexing.
  if (tool < 1 || tool > 4) return;
  hints[tool - 1]->runAction(moveTo(kHintShown, kHintSlide));
}

void LumafenPhase5::fun_EndImageChange(float) { bag.restoreReleased(); }

// --- touches -------------------------------------------------------------------------------
// The tests of one handler are independent and run in a fixed order: the joystick first, then
// the tools in the bag's order.

void LumafenPhase5::storeTouchPoint(const engine::TouchSet& touches) {
  // With no touch to read, touchpoint keeps its last value and the handler carries on with that.
  if (touches.empty() || !touches.front()) return;
  // View coordinates grow downward, while the pictures' positions grow upward, so the point is
  // converted before it is compared with any box.
  touchpoint = engine::Director::shared().convertToGL(touches.front()->locationInView());
}

// --- touch began ----------------------------------------------------------------------------

void LumafenPhase5::touchesBegan(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  throatLight.grabJoystick(touchpoint);
  // A button that is in the bag (hidden) cannot be taken: the four lie stacked there.
  auto onButton = [this](VynImage* button) { return button->isVisible() && button->boundingBox().containsPoint(touchpoint); };
  if (onButton(cottonbtn)) pickcotton();
  if (onButton(tubebtn)) picktube();
  if (onButton(laserbtn)) picklaser();
  if (onButton(drillbtn)) pickdrill();
}

// The steps common to all picks. The tool is not moved to the finger here: it pops where it is and
// jumps to the touch on the first move. Callers add frame loops of their own only after this
// returns, because it stops the tool's running actions.
void LumafenPhase5::pickpreamble(const char* sound, int& state, VynImage* button, VynImage* tool, VynImage* hint,
                                 int number) {
  VynSound::playEffect("Object Select.m4a");
  VynSound::playEffect(sound, true);
  button->stopAllActions();
  // A timer left from the last release would otherwise fire during the new hold and put a button's
  // picture back.
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_EndImageChange);
  state = 1;
  // All buttons get their pictures back before the picked one is blanked below; in the other order
  // the reset would undo the blank.
  bag.resetButtonPictures();
  // A tool picked again while still flying home has a hide waiting at the end of that flight.
  // Stopping it keeps the tool from vanishing in the player's hand.
  tool->stopAllActions();
  tool->runAction(pickPop());
  hint->stopAllActions();
  fun_hint(number);
  bag.blank(number);
}

void LumafenPhase5::pickcotton() { pickpreamble("Cotton.mp3", cottonstate, cottonbtn, cottontool, cottonhint, 1); }

void LumafenPhase5::picktube() { pickpreamble("phase4_Cream_Squeak.m4a", tubestate, tubebtn, tubetool, tubehint, 2); }

void LumafenPhase5::picklaser() {
  pickpreamble("Laser.mp3", laserstate, laserbtn, lasertool, laserhint, 3);
  // The preamble stopped only lasertool's actions, so the beam's flight home and its old loop are
  // stopped here. The delayed show lets the beam appear after the tool, while the frame loop runs
  // beside it as a second action.
  laserbeam->stopAllActions();
  laserbeam->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kLaserBeamAfter), VynShow::create(), nullptr));
  laserbeam->runAction(loopFrames(kLaserFrameTime, laserframes.get()));
}

void LumafenPhase5::pickdrill() {
  pickpreamble("Drill.m4a", drillstate, drillbtn, drilltool, drillhint, 4);
  // Stopping the tool's actions in the preamble also ended its frame loop, so the loop has to be
  // started again afterwards.
  drilltool->runAction(loopFrames(kDrillFrameTime, drillframes.get()));
}

// --- touch moved ----------------------------------------------------------------------------

void LumafenPhase5::touchesMoved(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  throatLight.steerJoystick(touchpoint);
  if (cottonstate == 1) dragcotton();
  if (tubestate == 1) dragtube();
  if (laserstate == 1) draglaser();
  if (drillstate == 1) dragdrill();
}

// Works on at most one spot per move. The first unfinished spot the stick touches takes the turn
// even when it is unlit, so an overlap with dust1 in the dark keeps dust2 from fading.
void LumafenPhase5::dragcotton() {
  cottontool->setPosition(touchpoint);
  if (meets(cottontool, dust1) && !dustdone[0]) {
    if (meets(throatLight.lightcircle, dust1)) workon(dust1, dustdone[0], false, false);
  } else if (meets(cottontool, dust2) && !dustdone[1]) {
    if (meets(throatLight.lightcircle, dust2)) workon(dust2, dustdone[1], false, false);
  } else if (meets(cottontool, dust3) && !dustdone[2]) {
    if (meets(throatLight.lightcircle, dust3)) workon(dust3, dustdone[2], false, false);
  }
}

// The two tests are independent, so one move can fade both injuries. The done flag is tested
// first, which keeps a removed injury from bursting again.
void LumafenPhase5::dragtube() {
  tubetool->setPosition(touchpoint);
  if (!injurydone[0] && lit(injury1, tubetool)) workon(injury1, injurydone[0], true, false);
  if (!injurydone[1] && lit(injury2, tubetool)) workon(injury2, injurydone[1], true, false);
}

void LumafenPhase5::draglaser() {
  // Above the limit the height stays at its last value while x still follows the finger, so the
  // laser slides sideways along the limit. All three pictures take the same check, which keeps the
  // beam and the hit point at fixed offsets from the tool.
  if (touchpoint.y < layout::refY(kLaserHeightLimit)) {
    laserbeam->applyPositionY(touchpoint.y + layout::refY(kLaserBeamOffset.y));
    lasertool->applyPositionY(touchpoint.y);
    laserpoint->applyPositionY(touchpoint.y + layout::refY(kLaserPointOffset.y));
  }
  laserbeam->applyPositionX(touchpoint.x + layout::refX(kLaserBeamOffset.x));
  lasertool->applyPositionX(touchpoint.x);
  laserpoint->applyPositionX(touchpoint.x + layout::refX(kLaserPointOffset.x));
  VynImage* pimples[] = {pimple1, pimple2, pimple3};
  for (int i = 0; i < 3; ++i) {
    if (!pimpledone[i] && lit(pimples[i], laserpoint)) workon(pimples[i], pimpledone[i], true, false);
  }
}

void LumafenPhase5::dragdrill() {
  drilltool->setPosition(touchpoint);
  // The hit point travels at a fixed offset from the finger, so germs react to that spot and not
  // to the whole drill picture.
  drillpoint->setPosition(touchpoint + at(kDrillPointOffset));
  VynImage* germs[] = {germ1, germ2, germ3, germ4};
  for (int i = 0; i < 4; ++i) {
    if (!germdone[i] && lit(germs[i], drillpoint)) workon(germs[i], germdone[i], true, true);
  }
}

// Light and tool must each meet the defect, but not at the same place: it is enough that the light
// covers one end of it while the tool touches the other.
bool LumafenPhase5::lit(VynImage* defect, VynImage* hitbox) const {
  return meets(throatLight.lightcircle, defect) && meets(hitbox, defect);
}

// Called only from the drags, so a defect fades per move event and a tool held still does nothing.
// If the floor were 10 and the step 5, opacity 15 would fall to 10, and the next move would remove
// the defect. The step must not exceed the floor by more than 1, or the subtraction could drop
// below 0 and wrap in the cast.
void LumafenPhase5::workon(VynImage* defect, int& done, bool hides, bool isGerm) {
  const int opacity = defect->opacity();
  if (opacity > kFadeFloor) {
    defect->setOpacity(static_cast<unsigned char>(opacity - kFadeStep));
  } else {
    removedefect(defect, done, hides, isGerm);
  }
}

void LumafenPhase5::removedefect(VynImage* defect, int& done, bool hides, bool isGerm) {
  done = 1;
  // The burst takes the defect's position, so this must come before the defect is moved to kGone.
  // One particle system serves all defects, and a new removal takes it away from the previous
  // spot.
  germburst->setPosition(defect->position());
  germburst->resetSystem();
  defect->setPosition(at(kGone));
  // Dust is passed with hides false: it stays visible at its last faint opacity and leaves the
  // picture only by its move to kGone.
  if (hides) defect->setVisible(false);
  if (isGerm) VynSound::playEffect("BIG Germ.m4a");
}

// --- the light ------------------------------------------------------------------------------

void LumafenPhase5::flying(float) { throatLight.moveLight(); }

float LumafenPhase5::HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) const {
  return joystick::heronsArea(x1, y1, x2, y2, x3, y3);
}

bool LumafenPhase5::TriangleFormula(float ax, float ay, float bx, float by, float cx, float cy, float px,
                                    float py) const {
  return joystick::insideTriangle(ax, ay, bx, by, cx, cy, px, py);
}

// --- touch ended ----------------------------------------------------------------------------

void LumafenPhase5::touchesEnded(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  endtouch();
}

void LumafenPhase5::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

// Does not look at which finger was lifted: the end of any touch releases the joystick and
// whatever tool is held. All four calls are made each time, and those whose state is not 1 return
// at once.
void LumafenPhase5::endtouch() {
  throatLight.releaseJoystick();
  givebacktool(cottonstate, cottonhint, 1, {{cottontool, kCottonRest}});
  givebacktool(tubestate, tubehint, 2, {{tubetool, kTubeRest}});
  givebacktool(laserstate, laserhint, 3,
               {{lasertool, kLaserRest}, {laserpoint, kLaserPointRest}, {laserbeam, kLaserBeamRest}});
  // The drill's hit point stays where it is: it is never shown.
  givebacktool(drillstate, drillhint, 4, {{drilltool, kDrillRest}});
  // Cuts off every effect still playing, not just the sound of the released tool.
  VynSound::stopAllEffects();
}

// A held tool flies back to its rest and hides, its hint leaves, and its button gets its own
// picture back kButtonPictureBack after the release: the timer keeps running, idle, until the next
// pick cancels it.
void LumafenPhase5::givebacktool(int& state, VynImage* hint, int number,
                                 std::initializer_list<std::pair<VynImage*, Vec2>> pictures) {
  // Without this check, a touch that held no tool would still overwrite releasedtool and start the
  // picture timer.
  if (state != 1) return;
  state = 0;
  for (const auto& [picture, rest] : pictures) {
    // Ends the pop and any frame loop first, so that the flight home is the only action left. The
    // hide comes last in the sequence, which keeps the tool in sight until it arrives.
    picture->stopAllActions();
    picture->runAction(VynSequence::applySequence(moveTo(rest, kReturnTime), VynHide::create(), nullptr));
  }
  // Tells the bag which button to restore when fun_EndImageChange fires.
  releasedtool = number;
  VynTimer::VynSchedule(this, &LumafenPhase5::fun_EndImageChange, kButtonPictureBack);
  hint->stopAllActions();
  hint->runAction(moveTo(kHintAway, kHintSlide));
}
