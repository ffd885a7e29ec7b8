#include "phases/fase3/Rinse.h"

#include "phases/Fase3Layout.h"
#include "phases/fase3/ToolHold.h"

namespace fase3 {

void Rinse::pickShower(engine::Vec2 finger) {
  scene_.stopactions();
  scene_.blinkingEyeExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kShowerPickFace);
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  water_.pickShower(finger);
  pickUp(scene_);
}

// The shower's loop is silenced before the next tool's arrival sound, which would otherwise be
// cut off at once.
bool Rinse::dragShower(engine::Vec2 finger) {
  if (!water_.dragShower(finger).finished) return false;
  water_.finishShower();
  sound_.stop();
  scene_.completionburst(finger, kBurstWait);
  putBack(scene_);
  return true;
}

void Rinse::releaseShower() {
  water_.releaseShower();
  putBack(scene_);
}

void Rinse::pickWaterRemover() {
  faceOnPick(scene_);
  water_.pickWaterRemover();
  scene_.weiredExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kRemoverPickFace);
  pickUp(scene_);
}

bool Rinse::dragWaterRemover(engine::Vec2 finger) {
  if (!water_.dragWaterRemover(finger).finished) return false;
  water_.finishWaterRemover();
  scene_.completionburst(finger, kBurstWait);
  sound_.stop();
  putBack(scene_);
  return true;
}

void Rinse::releaseWaterRemover() {
  water_.releaseWaterRemover();
  putBack(scene_);
}

}  // namespace fase3
