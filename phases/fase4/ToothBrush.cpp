/*
 * Runs the brushing step: touches drive brushstate, and a drag adds foam to the shared Foam object
 * wherever the brush head covers its bubbles. The head is a point left of the finger, marked by
 * the scene's inject mark, whose box serves for the hit tests. Progress lives in Foam and not
 * here, so it outlasts a give-back. Finishing and releasing both put the mark and the particles
 * away, stop the sound and leave tool-hold mode.
 */
#include "phases/fase4/ToothBrush.h"

#include <algorithm>
#include <iterator>

#include "common/Layout.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/fase4/Foam.h"

namespace fase4 {

void ToothBrush::onTouchBegan() {
  if (brushstate == 0 && hits(toothbrushbtn, scene_.touchpoint)) pickBrush();
}

void ToothBrush::onTouchMoved() {
  if (brushstate == 1) dragBrush();
}

void ToothBrush::onTouchEnded() {
  if (brushstate == 1) releaseBrush();
}

void ToothBrush::createSponge() {
  const Vec2 parked = layout::refPoint(kSpongeStart.x, kSpongeStart.y);
  spongeparticles = VynParticle::particleAdd(nullptr, "spongeBubbles.plist", parked.x, parked.y);
  spongeparticles->setScale(layout::refScale(kSpongeScale));
  scene_.addChild(spongeparticles, kSpongeZ);
}

void ToothBrush::arriveInPanel() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(toothbrushbtn, kTongueCleanerSlot);
}

// The offset is in reference units, so it is scaled by the page's x scale before it is taken from
// the touch point; y stays the finger's.
Vec2 ToothBrush::brushhead() const { return scene_.touchpoint - Vec2(kBrushHeadLeft * layout::refScaleX(1), 0); }

void ToothBrush::pickBrush() {
  scene_.stopactions();
  scene_.swellanimation();
  VynSound::playEffect("Object Select.m4a");
  placeAt(toothbrushbtn, kButtonTaken);
  toothbrushtool->setPosition(scene_.touchpoint);
  showCaption(toothbrushcaption);
  scene_.injectmark->setPosition(brushhead());
  brushstate = 1;
  scene_.unscheduleExpression(FaceExpression::Confused);
  scene_.scheduleExpression(FaceExpression::Confused, kConfusedAfterPick);
  scene_.entertoolholdmode();
}

// The brush head soaps every bubble it covers; the sponge particles show there while it covers
// one. More than 35 full bubbles end the step.
void ToothBrush::dragBrush() {
  toothbrushtool->setPosition(scene_.touchpoint);
  // The mark must move before its box is read below, or the tests would use the head's place from
  // the last move.
  scene_.injectmark->setPosition(brushhead());
  const engine::Rect head = scene_.injectmark->boundingBox();
  if (head.intersectsRect(scene_.dent->boundingBox())) {
    if (toolsoundon_ == 0) {
      VynSound::playEffect("Brushing.m4a", true);
      toolsoundon_ = 1;
    }
  } else {
    // Clearing the flag lets the loop start again when the head comes back to the teeth in the
    // same grab.
    toolsoundon_ = 0;
    VynSound::stopAllEffects();
  }
  bool onFoam = false;
  for (int i = 0; i < kBubbleCount; ++i) {
    if (!head.intersectsRect(foam_.bubbles[i]->boundingBox())) continue;
    onFoam = true;
    spongeparticles->resetSystem();
    spongeparticles->setPosition(brushhead());
    // A full bubble still counts as covered, so the particles stay with the brush, but it takes no
    // more foam. The last pass may carry a value past kFoamFull, which is why the count below
    // tests for at least full.
    if (foam_.foam[i] < kFoamFull) {
      foam_.foam[i] += kFoamPerPass;
      foam_.bubbles[i]->applyAlpha(foam_.foam[i]);
    }
  }
  if (!onFoam) placeAt(spongeparticles, kSpongeAway);
  const int full = static_cast<int>(
      std::count_if(std::begin(foam_.foam), std::end(foam_.foam), [](float f) { return f >= kFoamFull; }));
  // The comparison is strict: a count equal to kBubblesToBrush goes on brushing.
  if (full > kBubblesToBrush) finishBrush();
}

void ToothBrush::finishBrush() {
  // Leaving state 1 first means that the lift of the finger no longer reaches releaseBrush, which
  // would put the button back in the panel.
  brushstate = 2;
  scene_.completionburst(scene_.touchpoint, 0.5f);
  placeAt(toothbrushtool, kToolWaiting);
  placeAt(scene_.injectmark, kToolWaiting);
  hideCaption(toothbrushcaption);
  if (done_) done_();
  blinkAndRest(scene_, kToolDoneFace);
  placeAt(spongeparticles, kSpongeBrushed);
  VynSound::stopAllEffects();
  foam_.swellbubbles();
  scene_.leavetoolholdmode();
  toolsoundon_ = 0;
}

void ToothBrush::releaseBrush() {
  placeAt(toothbrushbtn, kSlot);
  hideCaption(toothbrushcaption);
  placeAt(toothbrushtool, kToolWaiting);
  placeAt(scene_.injectmark, kToolWaiting);
  brushstate = 0;
  scene_.confusedExpression();
  placeAt(spongeparticles, kSpongeBack);
  VynSound::stopAllEffects();
  scene_.scheduleExpression(FaceExpression::Normal, kToolBackFace);
  scene_.resumeRandomExpressions();
  scene_.leavetoolholdmode();
  toolsoundon_ = 0;
}

}  // namespace fase4
