/*
 * Turns touches into the grab, the rub and the give-back of the tongue cleaner. Each touch step
 * acts in a single value of tonguestate, so after a finish in mid-drag the lift of the finger does
 * nothing. A pick enters tool-hold mode; both ways out leave it, silence the loop and clear the
 * shared sound flag.
 */
#include "phases/fase4/TongueCleaner.h"

#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace fase4 {

void TongueCleaner::onTouchBegan() {
  if (tonguestate == 0 && hits(tonguecleanerbtn, scene_.touchpoint)) pickTongueCleaner();
}

void TongueCleaner::onTouchMoved() {
  if (tonguestate == 1) dragTongueCleaner();
}

void TongueCleaner::onTouchEnded() {
  if (tonguestate == 1) releaseTongueCleaner();
}

void TongueCleaner::pickTongueCleaner() {
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  placeAt(tonguecleanerbtn, kButtonTaken);
  tonguecleanertool->setPosition(scene_.touchpoint);
  showCaption(tonguecleanercaption);
  tonguestate = 1;
  scene_.unscheduleRandomExpressions();
  scene_.unscheduleExpression(FaceExpression::BlinkingEye);
  scene_.scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
  scene_.entertoolholdmode();
}

// Moves that miss the tongue dirt change nothing; the sound plays on until the release.
void TongueCleaner::dragTongueCleaner() {
  tonguecleanertool->setPosition(scene_.touchpoint);
  VynImage* dirt = scene_.tonguedirt;
  if (!tonguecleanertool->boundingBox().intersectsRect(dirt->boundingBox())) return;
  if (toolsoundon_ == 0) {
    VynSound::playEffect("Tongue Cleaner.m4a", true);
    toolsoundon_ = 1;
  }
  // The count doubles as the dirt's opacity and is used before it drops: from 2, two touching
  // moves set opacity 2 and 1, and the third finds 0 and finishes.
  if (tonguedirtcount > 0) {
    dirt->setOpacity(static_cast<unsigned char>(tonguedirtcount));
    --tonguedirtcount;
  } else {
    finishTongueCleaner();
  }
}

void TongueCleaner::finishTongueCleaner() {
  scene_.completionburst(scene_.touchpoint, 0.5f);
  placeAt(tonguecleanertool, kToolWaiting);
  tonguestate = 2;
  blinkAndRest(scene_, kToolDoneFace);
  VynSound::stopAllEffects();
  if (done_) done_();
  hideCaption(tonguecleanercaption);
  toolsoundon_ = 0;
  scene_.leavetoolholdmode();
}

// The dirt count is left as it is, so the next grab goes on from the same fade.
void TongueCleaner::releaseTongueCleaner() {
  placeAt(tonguecleanerbtn, kSlot);
  hideCaption(tonguecleanercaption);
  placeAt(tonguecleanertool, kToolWaiting);
  tonguestate = 0;
  blinkAndRest(scene_, kToolBackFace);
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  scene_.leavetoolholdmode();
}

}  // namespace fase4
