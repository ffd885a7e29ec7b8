#include "phases/fase4/ToothBrush.h"

#include "common/Layout.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/FaceReactions.h"
#include "phases/PanelMotion.h"

using panel_motion::placeAt;

namespace fase4 {

engine::Vec2 ToothBrush::head(engine::Vec2 finger) {
  return finger - engine::Vec2(kBrushHeadLeft * layout::refScaleX(1), 0);
}

void ToothBrush::createSponge() {
  const engine::Vec2 parked = layout::refPoint(kSpongeStart.x, kSpongeStart.y);
  sponge = VynParticle::particleAdd(nullptr, "spongeBubbles.plist", parked.x, parked.y);
  sponge->setScale(layout::refScale(kSpongeScale));
  scene_.addChild(sponge, kSpongeZ);
}

void ToothBrush::pick(engine::Vec2 finger) {
  scene_.stopactions();
  scene_.swellanimation();
  VynSound::playEffect("Object Select.m4a");
  panel.take(finger, kButtonTaken, kCaptionFade);
  scene_.injectmark->setPosition(head(finger));
  scene_.unscheduleExpression(FaceExpression::Confused);
  scene_.scheduleExpression(FaceExpression::Confused, kConfusedAfterPick);
  scene_.entertoolholdmode();
}

// The brushing sound plays while the head is over the teeth.
bool ToothBrush::drag(engine::Vec2 finger) {
  panel.tool->setPosition(finger);
  scene_.injectmark->setPosition(head(finger));
  const engine::Rect brushHead = scene_.injectmark->boundingBox();
  if (brushHead.intersectsRect(scene_.dent->boundingBox())) {
    sound_.start("Brushing.m4a");
  } else {
    sound_.stop();
  }
  if (foam_.soap(brushHead)) {
    sponge->resetSystem();
    sponge->setPosition(head(finger));
  } else {
    placeAt(sponge, kSpongeAway);
  }
  if (foam_.fullBubbles() <= kBubblesToBrush) return false;
  finish(finger);
  return true;
}

void ToothBrush::finish(engine::Vec2 finger) {
  panel.state = 2;
  scene_.completionburst(finger, 0.5f);
  placeAt(panel.tool, kToolWaiting);
  placeAt(scene_.injectmark, kToolWaiting);
  panel_motion::hideCaption(panel.caption, kCaptionFade);
  face_reactions::blinkAndRest(scene_, kToolDoneFace);
  placeAt(sponge, kSpongeBrushed);
  sound_.stop();
  foam_.swell();
  scene_.leavetoolholdmode();
}

void ToothBrush::release() {
  panel.giveBack(kSlot, kToolWaiting, kCaptionFade);
  placeAt(scene_.injectmark, kToolWaiting);
  scene_.confusedExpression();
  placeAt(sponge, kSpongeBack);
  sound_.stop();
  scene_.scheduleExpression(FaceExpression::Normal, kToolBackFace);
  scene_.resumeRandomExpressions();
  scene_.leavetoolholdmode();
}

}  // namespace fase4
