/*
 * Lets the player drag a presser onto the tongue, which then moves down together with its dirt.
 * Picking, dragging and releasing go through tonguepressstate, and a release before the target
 * returns the tool to the panel. Applying it starts the press at once and queues the follow-up
 * steps, which share one delay, kPresserAfter. The same public call that brings the presser in
 * also sends it away once it has been applied.
 */
#include "phases/hello_world/TonguePresser.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"

namespace hello_world {

using scene_pictures::moveTo;

void TonguePresser::onTouchBegan() {
  if (tonguepressstate == 1 && hit(tonguepressbtn)) picktonguepress();
}

void TonguePresser::onTouchMoved(const engine::TouchSet&) {
  if (tonguepressstate == 2) dragtonguepress();
}

void TonguePresser::onTouchEnded() {
  if (tonguepressstate == 2) releasetonguepress();
}

void TonguePresser::functioncreatetonguepress() {
  // States 1 and 2 match neither branch, so a call while the presser waits in the panel or is held
  // changes nothing. The leaving branch keeps state 3, so the presser cannot be picked again.
  if (tonguepressstate == 0) {
    tonguepressstate = 1;
    arrive(tonguepressbtn, kSlot);
  } else if (tonguepressstate == 3) {
    tonguepresstool->runAction(VynEaseOut::applyEaseOut(moveTo(kTaken, kSlideTime), kSlideEaseRate));
  }
}

void TonguePresser::picktonguepress() {
  pickpreamble();
  tonguepressoutline->setVisible(true);
  functionsettonguepressposition();
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

void TonguePresser::dragtonguepress() {
  tonguepresstool->setPosition(scene_.touchpoint);
  // The action sets state 3 before anything else, so it runs once even if the finger keeps moving
  // over the target.
  if (reaches(tonguepresstool, kPresserTarget)) functiontonguepressaction();
}

void TonguePresser::releasetonguepress() {
  tonguepressoutline->setVisible(false);
  functionmove_tonguepress_to_panel();
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

void TonguePresser::functionsettonguepressposition() {
  takeFromPanel(tonguepressbtn, tonguepresstool, tonguepresscaption);
  tonguepressstate = 2;
}

void TonguePresser::functionmove_tonguepress_to_panel() {
  putBackInPanel(tonguepressbtn, tonguepresstool, tonguepresscaption);
  tonguepressstate = 1;
}

void TonguePresser::functiontonguepressaction() {
  tonguepressstate = 3;
  settle(tonguepresstool, kPresserSpot, tonguepressoutline, tonguepresscaption);
  tonguepresstool->runAction(VynSequence::applySequence(
      squash(), unsquash(), VynEaseIn::applyEaseIn(moveTo(kPresserRest, kPresserRestTime), kPresserEaseRate), nullptr));
  scene_.functiontounganimation(false);
  scene_.functionimageeffect(scene_.tongue);
  // Tongue and dirt get the same goal and the same time, so they arrive together; changing one
  // alone would pull the dirt off the tongue.
  scene_.tongue->runAction(moveTo(kTonguePressed, kTonguePressTime));
  scene_.tonguedirt->runAction(moveTo(kTonguePressed, kTonguePressTime));
  scene_.weiredExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kPresserAfter);
  done();
  // The particles, the normal face, the start of the menu's move and showsettings all wait
  // kPresserAfter, so a change to that constant shifts them together.
  scene_.scheduleOnce(engine::timerSelector(&Scene::functioncreateparticals), kPresserAfter);
  restartrandomexpressions();
  // The frame comes back only when the presser has left.
  scene_.nextmenu->runAction(
      VynSequence::applySequence(VynDelayTime::applyDelayTime(kPresserAfter), moveTo({640, 860}, 0.2f), nullptr));
  scene_.runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kPresserAfter),
                                              VynCallFunc::create(&scene_, &Scene::showsettings), nullptr));
}

}  // namespace hello_world
