/*
 * Plays the injection in two parts. First the button is dragged to the target, where a syringe
 * built of four pictures takes its place; then strokes on the plunger drain the fluid until the
 * syringe fades and the scene's next step runs. injectionstate is 0 in the panel, 1 held, 2
 * inserted and 3 done. Tool-hold mode lasts from the pick to a give-back or the emptying, so it
 * spans the whole pressing part.
 */
#include "phases/hello_world/Injection.h"

#include "common/Layout.h"
#include "engine/actions/RotateActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/ScenePictures.h"

namespace hello_world {

void Injection::onTouchBegan() {
  if (injectionstate == 0 && hit(injectionbtn)) pickinjection();
}

void Injection::onTouchMoved(const engine::TouchSet& touches) {
  // An insertion here sets state 2 before the next test, so the same move can also press if the
  // finger is on the new plunger.
  if (injectionstate == 1) draginjection();
  if (injectionstate == 2 && hit(injectionplunger)) pressinjection(touches);
}

void Injection::onTouchEnded() {
  // In state 2 a lift changes nothing: the player may let go and come back to the plunger for
  // another stroke.
  if (injectionstate == 1) releaseinjection();
}

// No state is set, since the button can be picked from state 0.
void Injection::arriveInPanel() { arrive(injectionbtn, kSlot); }

void Injection::functionplaceinjection() {
  struct SyringePart {
    // A pointer to member lets the loop below store each new picture in its own field.
    VynImage* Injection::*member;
    const char* picture;
    Vec2 position;
    Vec2 anchor;
    bool axisScale;
    int z;
  };
  static const SyringePart kSyringe[] = {
      {&Injection::injectionplunger, "Injection_1.png", {518, 460}, {0.5f, 1}, false, 13},
      {&Injection::injectionfluid, "Injection_2.png", {398, 318}, {0.5f, 0}, true, 12},
      {&Injection::injectionpart3, "Injection_3.png", {373, 288}, {0.5f, 0.5f}, false, 13},
      {&Injection::injectionpart4, "Injection_4.png", {428, 353}, {0.5f, 0.5f}, false, 13},
  };
  for (const SyringePart& part : kSyringe) {
    VynImage* image = scene_pictures::add(&scene_, part.picture, part.position, part.z);
    image->applyAnchorPoint(part.anchor.x, part.anchor.y);
    if (part.axisScale) {
      image->applyScaleX(layout::refScaleX(1));
      image->applyScaleY(layout::refScaleY(1));
    }
    image->applyRotation(kSyringeAngle);
    this->*part.member = image;
  }
}

void Injection::pickinjection() {
  pickpreamble();
  // A turn back from a give-back less than its 0.1 s ago would otherwise go on turning it.
  injectionbtn->stopActionByTag(kInjectionTurnBackTag);
  injectionbtn->applyRotation(kInjectionHeldAngle);
  placeAt(scene_.injectmark, kInjectMark);
  showCaption(injectioncaption);
  injectionstate = 1;
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

void Injection::draginjection() {
  injectionbtn->setPosition(scene_.touchpoint);
  if (reaches(injectionbtn, kInjectionTarget)) insertinjection();
}

void Injection::insertinjection() {
  injectionstate = 2;
  // The parts must exist before the plunger is nudged, as this call is what sets injectionplunger.
  functionplaceinjection();
  injectionplunger->setPosition(injectionplunger->position() + kPlungerNudgePoints);
  placeAt(scene_.injectmark, kInjectionGone);
  placeAt(injectionbtn, kInjectionGone);
  flashCaption(injectioncaption);
}

// Only a move that goes left and down pushes the plunger; each push takes a little fluid, and
// the push after the fluid is gone empties the syringe.
void Injection::pressinjection(const engine::TouchSet& touches) {
  engine::log("injection pressed");
  // Reads the first touch, so the set must not be empty.
  const engine::Touch* touch = touches.front();
  const Vec2 now = touch->location();
  const Vec2 before = touch->previousLocation();
  // Both coordinates must drop: a move from (500, 400) to (495, 398) pushes, while one to (495,
  // 400) does not.
  if (!(now.x < before.x && now.y < before.y)) return;
  // The scale is tested before it is reduced, so the push that uses up the fluid still moves the
  // plunger, and the emptying waits for another valid push.
  if (injectionfluid->scaleY() > 0) {
    injectionplunger->setPosition(injectionplunger->position() + kPlungerPressPoints);
    injectionfluid->setScaleY(layout::refScaleY(injectionfluid->scaleY() - kFluidPerPress));
  } else {
    emptyinjection();
  }
}

void Injection::emptyinjection() {
  VynSound::playEffect("ouch_soundspeed.mp3");
  for (VynImage* part : {injectionplunger, injectionfluid, injectionpart3, injectionpart4}) {
    part->runAction(VynFadeOut::applyFadeOut(kSyringeFade));
  }
  // State 3 matches no touch step, so the faded parts, which stay in the scene, no longer react.
  injectionstate = 3;
  done();
  scene_.functioncreateparticals();
  scene_.leftEyeCloseExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kInjectionFace);
  VynSound::playEffect("injection.m4a");
  restartrandomexpressions();
  scene_.leavetoolholdmode();
}

// The turn back goes to 0 degrees absolutely: a turn by the angle held would add up wrongly
// with a pick that comes before it ends.
void Injection::releaseinjection() {
  engine::Action* turnBack = engine::RotateTo::create(kInjectionTurnBack, 0);
  // The tag is how pickinjection finds and stops this turn, so both must use the same one.
  turnBack->setTag(kInjectionTurnBackTag);
  injectionbtn->runAction(turnBack);
  placeAt(injectionbtn, kSlot);
  injectionstate = 0;
  placeAt(scene_.injectmark, kInjectionGone);
  hideCaption(injectioncaption);
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

}  // namespace hello_world
