#include "phases/hello_world/Drill.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace hello_world {

namespace {

const char* const kDrillFrames[] = {"Drill.png", "Drill2.png"};

}  // namespace

void Drill::onTouchBegan() {
  if (drillstate == 1 && hit(drillbtn)) pickdrill();
}

void Drill::onTouchMoved(const engine::TouchSet&) {
  if (drillstate == 2) dragdrill();
}

void Drill::onTouchEnded() {
  if (drillstate == 2) releasedrill();
}

void Drill::functioncreatedrill() {
  if (drillstate != 0) return;
  drillstate = 1;
  arrive(drillbtn, kSlot);
}

void Drill::functioncreatedrillframes() {
  drillframes = scene_pictures::frameNames(kDrillFrames);
}

void Drill::startdrillsound() {
  if (drillsoundon) return;
  drillsound = VynSound::playEffect("Drill.m4a", true);
  drillsoundon = true;
}

void Drill::stopdrillsound() {
  VynSound::stopEffect(drillsound);
  drillsoundon = false;
}

void Drill::pickdrill() {
  pickpreamble();
  placeAt(drillbtn, kTaken);
  drilltool->setPosition(scene_.touchpoint);
  showCaption(drillcaption);
  drillstate = 2;
  startdrillsound();
  scene_.unscheduleExpression(FaceExpression::Weired);
  scene_.scheduleExpression(FaceExpression::Weired, kDrillPainAfter);
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

// The drilled spot grows with the progress while the drill is on it.
void Drill::dragdrill() {
  drilltool->setPosition(scene_.touchpoint);
  flickerdrill();
  if (!drilltool->boundingBox().intersectsRect(drilledmark->boundingBox())) return;
  if (drillprogress > kDrillDone) {
    finishdrill();
  } else {
    drilledmark->applyScale(layout::refScale(drillprogress));
    drillprogress += kDrillStep;
  }
}

// One flicker runs for the whole grab: starting a fresh one on every move would pile up an
// animation per move and, with a move every frame, keep showing the first picture.
void Drill::flickerdrill() {
  if (drilltool->getActionByTag(kDrillFlickerTag)) return;
  engine::Action* flicker =
      VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kDrillFrameTime, drillframes.get()));
  flicker->setTag(kDrillFlickerTag);
  drilltool->runAction(flicker);
}

void Drill::finishdrill() {
  drillstate = 3;
  scene_.functionexitaction(drilltool);
  hideCaption(drillcaption, kDrillCaptionFade);
  placeAt(drilledmark, kCloseUpGone);
  done();
  scene_.functioncreateparticals();
  // The pick's pain face must not come after the finish and stay for good.
  scene_.unscheduleExpression(FaceExpression::Weired);
  scene_.normalExpression();
  stopdrillsound();
  scene_.leavetoolholdmode();
}

void Drill::releasedrill() {
  placeAt(drillbtn, kSlot);
  drilltool->stopAllActions();
  drilltool->imageChange("Drill.png");
  placeAt(drilltool, kToolGone);
  drillstate = 1;
  hideCaption(drillcaption);
  scene_.unscheduleExpression(FaceExpression::Weired);
  scene_.normalExpression();
  stopdrillsound();
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

}  // namespace hello_world
