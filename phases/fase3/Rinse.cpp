/*
 * Runs the rinse as two tools in turn, leaving their movement and water level to WaterTools and
 * adding faces, sounds and tool-hold mode around it. Each drag hands on the finger's place and
 * reads back whether the step is finished. A finished shower brings in the water remover's button,
 * and a finished remover calls the scene's callback. The looping-sound flag is shared with the
 * scene, so a finish that silences the loop also clears it.
 */
#include "phases/fase3/Rinse.h"

#include "kit/VynSound.h"
#include "phases/Fase3Layout.h"
#include "phases/WaterTools.h"

namespace fase3 {

void Rinse::showerArrives() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(water_.showerbtn, kSlot);
}

// --- shower ----------------------------------------------------------------------------------

void Rinse::pickShower() {
  scene_.stopactions();
  scene_.blinkingEyeExpression();
  // The blink is temporary: the normal face follows after kShowerPickFace.
  scene_.scheduleExpression(FaceExpression::Normal, kShowerPickFace);
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickShower(scene_.touchpoint);
  pickUpFrame(scene_);
}

void Rinse::dragShower() {
  if (water_.dragShower(scene_.touchpoint).finished) finishShower();
}

// The shower's loop is silenced before the water remover's arrival sound, which would otherwise
// be cut off at once.
void Rinse::finishShower() {
  water_.finishShower();
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(water_.waterremoverbtn, kSlot);
  scene_.completionburst(scene_.touchpoint, kBurstWait);
  putBackFrame(scene_);
}

void Rinse::releaseShower() {
  water_.releaseShower();
  putBackFrame(scene_);
}

// --- water remover ---------------------------------------------------------------------------

void Rinse::pickWaterRemover() {
  // Comes first because it stops the face's actions; the weired face and its timed return to
  // normal are set afterwards.
  faceOnPick(scene_);
  water_.pickWaterRemover();
  scene_.weiredExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kRemoverPickFace);
  pickUpFrame(scene_);
}

void Rinse::dragWaterRemover() {
  if (water_.dragWaterRemover(scene_.touchpoint).finished) finishWaterRemover();
}

void Rinse::finishWaterRemover() {
  water_.finishWaterRemover();
  scene_.completionburst(scene_.touchpoint, kBurstWait);
  // Empty until whenDrained has set it, hence the test.
  if (drained_) drained_();
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  putBackFrame(scene_);
}

void Rinse::releaseWaterRemover() {
  water_.releaseWaterRemover();
  putBackFrame(scene_);
}

}  // namespace fase3
