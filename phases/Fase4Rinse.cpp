// Fase4's last three steps: the shower that washes the foam away while the mouth fills, the water
// remover and the mouth freshener, which sprays for as long as the child likes.
#include "common/Layout.h"
#include "engine/base/Log.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/Fase4.h"

using engine::Vec2;
using namespace fase4;

namespace {

void placeAt(engine::Node* node, Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

}  // namespace

// --- shower ----------------------------------------------------------------------------------

void Fase4::pickShower() {
  VynSound::playEffect("Object Select.m4a");
  stopactions();
  hairToRest();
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
    if (foam[i] > kFoamClean && bubbles[i]->boundingBox().intersectsRect(stream)) {
      foam[i] -= kWashPerPass;
      bubbles[i]->applyAlpha(foam[i]);
    }
  }
  int clean = 0;
  for (float counter : foam) {
    if (counter > kFoamClean) continue;
    ++clean;
    engine::log("%d", kBubbleCount - 1 - clean);
  }
  if (clean >= kCleanToFinish) finishShower();
}

void Fase4::finishShower() {
  VynSound::stopAllEffects();
  water.finishShower();
  for (VynImage* bubble : bubbles) bubble->applyAlpha(0);
  completionburst(touchpoint, 0.5f);
  scheduleOnce(engine::timerSelector(&Fase4::functioncreatewaterremover), kNextToolAfter);
  blinkAndRest(kRinseFace);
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
  hairToRest();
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
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(freshenerbtn, kFreshenerSlot);
  completionburst(touchpoint, 0.5f);
  blinkAndRest(kRinseFace);
  toolsoundon = 0;
  leavetoolholdmode();
}

void Fase4::releaseWaterRemover() {
  water.releaseWaterRemover();
  blinkAndRest(kRinseFace);
  water.parkStream();
  leavetoolholdmode();
}

// --- mouth freshener -------------------------------------------------------------------------

void Fase4::pickFreshener() {
  hairToRest();
  VynSound::playEffect("Object Select.m4a");
  stopactions();
  functiontounganimation(true);
  swellanimation();
  placeAt(freshenerbtn, kFreshenerTaken);
  freshenertool->setPosition(touchpoint);
  showcaption(freshenercaption);
  freshenerstate = 1;
  entertoolholdmode();
  resumeRandomExpressions();
  toolsoundon = 0;
}

void Fase4::dragFreshener() {
  freshenertool->setPosition(touchpoint);
  if (!freshenertool->boundingBox().intersectsRect(dent->boundingBox())) {
    VynSound::stopAllEffects();
    toolsoundon = 0;
    return;
  }
  if (toolsoundon == 0) {
    VynSound::playEffect("Mouth freshner.m4a", true);
    toolsoundon = 1;
    blinkingEyeExpression();
    scheduleExpression(FaceExpression::Happy, kFreshenerHappy);
    scheduleExpression(FaceExpression::Normal, kFreshenerNormal);
  }
  spray();
}

// Every spray leaves the scene once it is hidden, so spraying for as long as the child likes
// keeps the scene's size.
void Fase4::spray() {
  const Vec2 at = touchpoint + Vec2(kSprayAbove.x * layout::refScaleX(1), kSprayAbove.y * layout::refScaleY(1));
  engine::ParticleSystem* mist = VynParticle::particleAdd(nullptr, "mouthfreshner.plist", at.x, at.y);
  mist->setScale(layout::refScale(1));
  addChild(mist, kSprayZ);
  mist->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(kSprayShows), VynHide::create(),
                                             VynCallFuncN::create(this, &Fase4::removespent), nullptr));
}

void Fase4::releaseFreshener() {
  freshenerstate = 0;
  placeAt(freshenerbtn, kFreshenerSlot);
  placeAt(freshenertool, kFreshenerToolWaiting);
  hidecaption(freshenercaption);
  functionimageeffect(freshenerbtn);
  blinkAndRest(kFreshenerBackFace);
  VynSound::stopAllEffects();
  toolsoundon = 0;
  leavetoolholdmode();
}
