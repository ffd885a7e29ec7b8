/*
 * Carries a lamp from the panel to its spot and lights it, in two separate touches. The first
 * touch picks the lamp up and drags it until it reaches its target, where it settles without
 * waiting for the finger to lift; a lift before that puts it back. A second touch on the settled
 * lamp switches it on, shows the dirt and reports the tool done. The handlers act on lightstate,
 * which the called steps move on.
 */
#include "phases/hello_world/Lamp.h"

#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace hello_world {

using scene_pictures::moveTo;

void Lamp::onTouchBegan() {
  // Picking sets lightstate to 1 before the next test reads it, so one touch cannot both pick and
  // switch on.
  if (lightstate == 0 && hit(lightbtn)) picklight();
  if (lightstate == 2 && hit(lighttool)) switchonlight();
}

void Lamp::onTouchMoved(const engine::TouchSet&) {
  if (lightstate == 1) draglight();
}

void Lamp::onTouchEnded() {
  if (lightstate == 1) releaselight();
}

void Lamp::arriveInPanel() { arrive(lightbtn, kSlot); }

void Lamp::bobArrow() {
  downarrow->runAction(VynRepeatForever::applyRepeatForever(
      VynSequence::applySequence(moveTo(kArrowHigh, kArrowStep), moveTo(kArrowLow, kArrowStep), nullptr)));
}

void Lamp::picklight() {
  pickpreamble();
  functioncreatelight();
  lightoutline->setVisible(true);
  scene_.entertoolholdmode();
}

void Lamp::draglight() {
  lighttool->setPosition(scene_.touchpoint);
  // Placing sets lightstate to 2, so further moves of the same finger no longer drag the lamp and
  // its lift does not send it back.
  if (reaches(lighttool, kLampTarget)) functionsetlightposition();
}

void Lamp::switchonlight() {
  downarrow->setVisible(false);
  VynSound::playEffect("Light Switch.m4a");
  scene_.functiontounganimation(true);
  functionlightaction();
  // The hold mode entered at the pick ends here and not at the placing, so it also spans the wait
  // for the tap.
  scene_.leavetoolholdmode();
}

void Lamp::releaselight() {
  lightoutline->setVisible(false);
  scene_.functionopenmouth(true);
  functionmove_light_to_panel();
  scene_.leavetoolholdmode();
}

void Lamp::functioncreatelight() {
  scene_.functionopenmouth(false);
  takeFromPanel(lightbtn, lighttool, lightcaption);
  lightstate = 1;
}

void Lamp::functionmove_light_to_panel() {
  putBackInPanel(lightbtn, lighttool, lightcaption);
  lightstate = 0;
}

void Lamp::functionsetlightposition() {
  lightstate = 2;
  settle(lighttool, kLampSpot, lightoutline, lightcaption);
  lighttool->runAction(VynSequence::applySequence(squash(), unsquash(), nullptr));
  downarrow->setVisible(true);
  scene_.blinkingEyeExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kLampPlacedFace);
}

void Lamp::functionlightaction() {
  scene_.functionimageeffect(lighttool);
  scene_.functionhidedirt(false);
  lightstate = 3;
  lighttool->imageChange("light_on.png");
  done();
  scene_.happyExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kLampOnFace);
  scene_.scheduleRandomExpressions();
}

}  // namespace hello_world
