/*
 * Runs the shower and the water remover: water_ handles the tools and reports what a drag reached,
 * while these methods add the sounds, the faces and the tool-hold mode. A shower drag lowers the
 * foam counters, fades the bubbles to match and finishes when enough are clean; the remover
 * finishes when its move says so. Each finish calls its own callback, if one is set. None of the
 * methods checks which tool is held, so the caller must.
 */
#include "phases/fase4/Rinse.h"

#include "engine/base/Log.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase4Layout.h"
#include "phases/WaterTools.h"
#include "phases/fase4/Foam.h"

namespace fase4 {

void Rinse::showerArrives() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(water_.showerbtn, kSlot);
}

void Rinse::waterRemoverArrives() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(water_.waterremoverbtn, kSlot);
}

// --- shower ----------------------------------------------------------------------------------

void Rinse::pickShower() {
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  hairToRest(scene_);
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickShower(scene_.touchpoint);
  scene_.entertoolholdmode();
  scene_.unscheduleRandomExpressions();
  // A blink already scheduled is dropped first, so the new delay counts from this pick.
  scene_.unscheduleExpression(FaceExpression::BlinkingEye);
  scene_.scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
}

// The face holds still while the shower is held. Over the mouth the stream washes every foamy
// bubble it points at; once 39 of the 41 are clean the foam is gone.
void Rinse::dragShower() {
  scene_.normalface = 0;
  if (!water_.dragShower(scene_.touchpoint).inArea) return;
  const engine::Rect stream = scene_.toolparticles->boundingBox();
  for (int i = 0; i < kBubbleCount; ++i) {
    if (foam_.foam[i] > kFoamClean && foam_.bubbles[i]->boundingBox().intersectsRect(stream)) {
      foam_.foam[i] -= kWashPerPass;
      // The counter doubles as the bubble's alpha, so washing fades it step by step.
      foam_.bubbles[i]->applyAlpha(foam_.foam[i]);
    }
  }
  // The clean bubbles are counted afresh on each move, including those that were never foamy.
  int clean = 0;
  for (float counter : foam_.foam) {
    if (counter > kFoamClean) continue;
    ++clean;
    engine::log("%d", kBubbleCount - 1 - clean);
  }
  if (clean >= kCleanToFinish) finishShower();
}

void Rinse::finishShower() {
  VynSound::stopAllEffects();
  water_.finishShower();
  // Up to two bubbles may still show foam when the limit is met; they vanish here.
  for (VynImage* bubble : foam_.bubbles) bubble->applyAlpha(0);
  scene_.completionburst(scene_.touchpoint, 0.5f);
  // The callback runs while tool-hold mode is still on.
  if (washed_) washed_();
  blinkAndRest(scene_, kRinseFace);
  toolsoundon_ = 0;
  scene_.leavetoolholdmode();
}

void Rinse::releaseShower() {
  water_.releaseShower();
  scene_.confusedExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kRinseFace);
  // Restarts the random faces that the pick had unscheduled; a finished shower gets this through
  // blinkAndRest.
  scene_.resumeRandomExpressions();
  scene_.leavetoolholdmode();
}

// --- water remover ---------------------------------------------------------------------------

void Rinse::pickWaterRemover() {
  hairToRest(scene_);
  VynSound::playEffect("Object Select.m4a");
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickWaterRemover();
  scene_.entertoolholdmode();
  scene_.resumeRandomExpressions();
}

// Each time the remover comes (back) into its area, its sound and the face's reaction start again.
void Rinse::dragWaterRemover() {
  const WaterMove move = water_.dragWaterRemover(scene_.touchpoint);
  if (move.soundStarted) {
    scene_.weiredExpression();
    scene_.scheduleExpression(FaceExpression::Normal, 1.0f);
  }
  if (move.finished) finishWaterRemover();
}

void Rinse::finishWaterRemover() {
  VynSound::stopAllEffects();
  water_.finishWaterRemover();
  if (drained_) drained_();
  scene_.completionburst(scene_.touchpoint, 0.5f);
  blinkAndRest(scene_, kRinseFace);
  // Cleared along with the sound, so the flag does not claim a loop that has been stopped.
  toolsoundon_ = 0;
  scene_.leavetoolholdmode();
}

void Rinse::releaseWaterRemover() {
  water_.releaseWaterRemover();
  blinkAndRest(scene_, kRinseFace);
  water_.parkStream();
  scene_.leavetoolholdmode();
}

}  // namespace fase4
