#include "phases/fase4/Rinse.h"

#include "engine/particles/ParticleSystem.h"
#include "kit/VynSound.h"
#include "phases/FaceReactions.h"
#include "phases/Fase4Layout.h"

namespace fase4 {

// --- shower ----------------------------------------------------------------------------------

void Rinse::pickShower(engine::Vec2 finger) {
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  face_reactions::hairToRest(scene_);
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickShower(finger);
  scene_.entertoolholdmode();
  scene_.unscheduleRandomExpressions();
  scene_.unscheduleExpression(FaceExpression::BlinkingEye);
  scene_.scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
}

// The face holds still while the shower is held. Over the mouth the stream washes every foamy
// bubble it points at; once kCleanToFinish bubbles are clean the foam is gone.
bool Rinse::dragShower(engine::Vec2 finger) {
  scene_.normalface = 0;
  if (!water_.dragShower(finger).inArea) return false;
  if (foam_.wash(scene_.toolparticles->boundingBox()) < kCleanToFinish) return false;
  finishShower(finger);
  return true;
}

void Rinse::finishShower(engine::Vec2 finger) {
  VynSound::stopAllEffects();
  water_.finishShower();
  foam_.clear();
  scene_.completionburst(finger, 0.5f);
  face_reactions::blinkAndRest(scene_, kRinseFace);
  sound_.on = 0;
  scene_.leavetoolholdmode();
}

void Rinse::releaseShower() {
  water_.releaseShower();
  scene_.confusedExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kRinseFace);
  scene_.resumeRandomExpressions();
  scene_.leavetoolholdmode();
}

// --- water remover ---------------------------------------------------------------------------

void Rinse::pickWaterRemover() {
  face_reactions::hairToRest(scene_);
  VynSound::playEffect("Object Select.m4a");
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickWaterRemover();
  scene_.entertoolholdmode();
  scene_.resumeRandomExpressions();
}

// Each time the remover comes (back) into its area, its sound and the face's reaction start again.
bool Rinse::dragWaterRemover(engine::Vec2 finger) {
  const WaterMove move = water_.dragWaterRemover(finger);
  if (move.soundStarted) {
    scene_.weiredExpression();
    scene_.scheduleExpression(FaceExpression::Normal, 1.0f);
  }
  if (!move.finished) return false;
  finishWaterRemover(finger);
  return true;
}

void Rinse::finishWaterRemover(engine::Vec2 finger) {
  sound_.stop();
  water_.finishWaterRemover();
  scene_.completionburst(finger, 0.5f);
  face_reactions::blinkAndRest(scene_, kRinseFace);
  scene_.leavetoolholdmode();
}

void Rinse::releaseWaterRemover() {
  water_.releaseWaterRemover();
  face_reactions::blinkAndRest(scene_, kRinseFace);
  water_.parkStream();
  scene_.leavetoolholdmode();
}

}  // namespace fase4
