// LumafenPhase5's touch logic: the joystick that steers the light (ThroatLight), the light's
// movement every frame, the four tools picked from their buttons, worked on the defects under the
// light and given back. The tests of one handler are independent and run in a fixed order.
#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"
#include "phases/JoystickDirection.h"
#include "phases/LumafenPhase5.h"
#include "phases/LumafenPhase5Layout.h"

using engine::Vec2;
using namespace lumafen;

namespace {

Vec2 at(Vec2 ref) { return layout::refPoint(ref.x, ref.y); }

// The test compares bounding boxes, so the empty corners of a picture count as touching.
bool meets(const VynImage* a, const VynImage* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// Show comes first because givebacktool ends each flight by hiding the tool. The four steps take
// 0.15 + 0.15 + 0.1 + 0.1 = 0.5 s and end at full size, so a tool released in the middle of its
// pop gets its size back at the next pick.
engine::ActionInterval* pickPop() {
  const auto step = [](const PopStep& s) { return VynScaleTo::applyScale(s.duration, layout::refScale(s.scale)); };
  return VynSequence::applySequence(VynShow::create(), step(kPickPop[0]), step(kPickPop[1]), step(kPickPop[2]),
                                    step(kPickPop[3]), nullptr);
}

engine::Action* loopFrames(float delay, engine::Array* frames) {
  return VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(delay, frames));
}

}  // namespace

void LumafenPhase5::storeTouchPoint(const engine::TouchSet& touches) {
  // With no usable touch the last touchpoint stays, and the handlers go on working with that one.
  if (touches.empty() || !touches.front()) return;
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

// The start that the four tools share. It sets the caller's state to 1, which touchesMoved tests
// before a drag and givebacktool before a return.
void LumafenPhase5::pickpreamble(const char* sound, int& state, VynImage* button, VynImage* tool, VynImage* hint,
                                 int number) {
  VynSound::playEffect("Object Select.m4a");
  VynSound::playEffect(sound, true);
  // Ends a coming-out movement still under way, so a button picked early stays at the place and
  // size it has reached.
  button->stopAllActions();
  // A timer left from the last release would put the picture back over the blank when the same
  // tool is picked again within kButtonPictureBack. fun_resetButtons does the cancelled timer's
  // work at once, and has to run before the blank picture is set below.
  VynTimer::VynUnschedule(this, &LumafenPhase5::fun_EndImageChange);
  state = 1;
  fun_resetButtons();
  // A return flight still running ends in a hide, which would make the picked tool vanish.
  tool->stopAllActions();
  tool->runAction(pickPop());
  hint->stopAllActions();
  fun_hint(number);
  button->imageChange("BLANKBTN.png");
}

void LumafenPhase5::pickcotton() { pickpreamble("Cotton.mp3", cottonstate, cottonbtn, cottontool, cottonhint, 1); }

void LumafenPhase5::picktube() { pickpreamble("phase4_Cream_Squeak.m4a", tubestate, tubebtn, tubetool, tubehint, 2); }

void LumafenPhase5::picklaser() {
  pickpreamble("Laser.mp3", laserstate, laserbtn, lasertool, laserhint, 3);
  // pickpreamble stops only the laser's own actions; the beam may still be flying back from an
  // earlier release.
  laserbeam->stopAllActions();
  // The frames loop from the start while the show waits 0.4 s. A release before that stops the
  // beam's actions, so the pending show is dropped.
  laserbeam->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kLaserBeamAfter), VynShow::create(), nullptr));
  laserbeam->runAction(loopFrames(kLaserFrameTime, laserframes.get()));
}

void LumafenPhase5::pickdrill() {
  pickpreamble("Drill.m4a", drillstate, drillbtn, drilltool, drillhint, 4);
  // Has to follow pickpreamble, whose stopAllActions on the tool would end the loop.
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

void LumafenPhase5::dragcotton() {
  cottontool->setPosition(touchpoint);
  // One dust per move: the first unfinished one under the cotton takes the move, even when it is
  // out of the light, and the later ones wait.
  if (meets(cottontool, dust1) && !dustdone[0]) {
    if (meets(throatLight.lightcircle, dust1)) workon(dust1, dustdone[0], false, false);
  } else if (meets(cottontool, dust2) && !dustdone[1]) {
    if (meets(throatLight.lightcircle, dust2)) workon(dust2, dustdone[1], false, false);
  } else if (meets(cottontool, dust3) && !dustdone[2]) {
    if (meets(throatLight.lightcircle, dust3)) workon(dust3, dustdone[2], false, false);
  }
}

void LumafenPhase5::dragtube() {
  tubetool->setPosition(touchpoint);
  // Unlike the cotton's chain, both injuries can fade in the same move.
  if (!injurydone[0] && lit(injury1, tubetool)) workon(injury1, injurydone[0], true, false);
  if (!injurydone[1] && lit(injury2, tubetool)) workon(injury2, injurydone[1], true, false);
}

void LumafenPhase5::draglaser() {
  // From the limit upwards the three pictures keep their last height and follow sideways only. In
  // reference units, a finger at (300, 400) puts the beam at (400, 515) and the hit point at (430,
  // 540); at (300, 600) only the x values are set.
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
  drillpoint->setPosition(touchpoint + at(kDrillPointOffset));
  VynImage* germs[] = {germ1, germ2, germ3, germ4};
  for (int i = 0; i < 4; ++i) {
    if (!germdone[i] && lit(germs[i], drillpoint)) workon(germs[i], germdone[i], true, true);
  }
}

// Light and tool must each overlap the defect, but need not overlap each other.
bool LumafenPhase5::lit(VynImage* defect, VynImage* hitbox) const {
  return meets(throatLight.lightcircle, defect) && meets(hitbox, defect);
}

// One working move on a defect. From a full opacity of 255, 25 moves take it down by 10 each to 5
// and the 26th removes it; on the way the value ends in 5 each time, so the subtraction does not
// go below zero.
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
  // The burst takes the defect's position before the defect is sent to kGone; the other way round
  // it would play off the page. One burst serves all kinds of defect, so a new removal restarts it
  // at the new place.
  germburst->setPosition(defect->position());
  germburst->resetSystem();
  defect->setPosition(at(kGone));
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

// A cancelled touch has to release the tool as well, or its state would stay 1 and the next drag
// would move it.
void LumafenPhase5::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

void LumafenPhase5::endtouch() {
  throatLight.releaseJoystick();
  givebacktool(cottonstate, cottonhint, 1, {{cottontool, kCottonRest}});
  givebacktool(tubestate, tubehint, 2, {{tubetool, kTubeRest}});
  givebacktool(laserstate, laserhint, 3,
               {{lasertool, kLaserRest}, {laserpoint, kLaserPointRest}, {laserbeam, kLaserBeamRest}});
  // The drill's hit point stays where it is: it is never shown.
  givebacktool(drillstate, drillhint, 4, {{drilltool, kDrillRest}});
  VynSound::stopAllEffects();
}

// A held tool flies back to its rest and hides, its hint leaves, and its button gets its own
// picture back kButtonPictureBack after the release: the timer keeps running, idle, until the next
// pick cancels it.
void LumafenPhase5::givebacktool(int& state, VynImage* hint, int number,
                                 std::initializer_list<std::pair<VynImage*, Vec2>> pictures) {
  if (state != 1) return;
  state = 0;
  for (const auto& [picture, rest] : pictures) {
    // Ends the pop, the frame loop and the beam's pending show before the flight starts.
    picture->stopAllActions();
    const Vec2 to = at(rest);
    picture->runAction(
        VynSequence::applySequence(VynMoveTo::applyMove(kReturnTime, to.x, to.y), VynHide::create(), nullptr));
  }
  releasedtool = number;
  VynTimer::VynSchedule(this, &LumafenPhase5::fun_EndImageChange, kButtonPictureBack);
  hint->stopAllActions();
  hint->runAction(VynMoveTo::applyMove(kHintSlide, layout::refX(kHintAway.x), layout::refY(kHintAway.y)));
}
