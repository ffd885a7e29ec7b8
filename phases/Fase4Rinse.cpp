// Fase4's water steps: the shower that washes the foam away while the mouth fills, and the water
// remover.
#include "engine/base/Log.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase4.h"
#include "phases/fase4/Fase4Steps.h"

using namespace fase4;

// --- shower ----------------------------------------------------------------------------------

void Fase4::pickShower() {
  VynSound::playEffect("Object Select.m4a");
  stopactions();
  hairToRest(*this);
  functiontounganimation(true);
  swellanimation();
  water.pickShower(touchpoint);
  entertoolholdmode();
  unscheduleRandomExpressions();
  unscheduleExpression(FaceExpression::BlinkingEye);
  scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
}

// The face holds still while the shower is held. Over the mouth the stream washes every foamy
// bubble it points at; once 39 of the 41 are clean the foam is gone.
void Fase4::dragShower() {
  normalface = 0;
  if (!water.dragShower(touchpoint).inArea) return;
  const engine::Rect stream = toolparticles->boundingBox();
  for (int i = 0; i < kBubbleCount; ++i) {
    if (foam.foam[i] > kFoamClean && foam.bubbles[i]->boundingBox().intersectsRect(stream)) {
      foam.foam[i] -= kWashPerPass;
      foam.bubbles[i]->applyAlpha(foam.foam[i]);
    }
  }
  int clean = 0;
  for (float counter : foam.foam) {
    if (counter > kFoamClean) continue;
    ++clean;
    engine::log("%d", kBubbleCount - 1 - clean);
  }
  if (clean >= kCleanToFinish) finishShower();
}

void Fase4::finishShower() {
  VynSound::stopAllEffects();
  water.finishShower();
  for (VynImage* bubble : foam.bubbles) bubble->applyAlpha(0);
  completionburst(touchpoint, 0.5f);
  scheduleOnce(engine::timerSelector(&Fase4::functioncreatewaterremover), kNextToolAfter);
  blinkAndRest(*this, kRinseFace);
  toolsoundon = 0;
  leavetoolholdmode();
}

void Fase4::releaseShower() {
  water.releaseShower();
  confusedExpression();
  scheduleExpression(FaceExpression::Normal, kRinseFace);
  resumeRandomExpressions();
  leavetoolholdmode();
}

// --- water remover ---------------------------------------------------------------------------

void Fase4::pickWaterRemover() {
  hairToRest(*this);
  VynSound::playEffect("Object Select.m4a");
  functiontounganimation(true);
  swellanimation();
  water.pickWaterRemover();
  entertoolholdmode();
  resumeRandomExpressions();
}

// Each time the remover comes (back) into its area, its sound and the face's reaction start again.
void Fase4::dragWaterRemover() {
  const WaterMove move = water.dragWaterRemover(touchpoint);
  if (move.soundStarted) {
    weiredExpression();
    scheduleExpression(FaceExpression::Normal, 1.0f);
  }
  if (move.finished) finishWaterRemover();
}

void Fase4::finishWaterRemover() {
  VynSound::stopAllEffects();
  water.finishWaterRemover();
  freshener.arriveInPanel();
  completionburst(touchpoint, 0.5f);
  blinkAndRest(*this, kRinseFace);
  toolsoundon = 0;
  leavetoolholdmode();
}

void Fase4::releaseWaterRemover() {
  water.releaseWaterRemover();
  blinkAndRest(*this, kRinseFace);
  water.parkStream();
  leavetoolholdmode();
}
