#include "phases/fase4/TongueCleaner.h"

#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/FaceReactions.h"
#include "phases/PanelMotion.h"

namespace fase4 {

void TongueCleaner::pick(engine::Vec2 finger) {
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  panel.take(finger, kButtonTaken, kCaptionFade);
  scene_.unscheduleRandomExpressions();
  scene_.unscheduleExpression(FaceExpression::BlinkingEye);
  scene_.scheduleExpression(FaceExpression::BlinkingEye, kBlinkAfterPick);
  scene_.entertoolholdmode();
}

// Moves that miss the tongue dirt change nothing; the sound plays on until the release.
bool TongueCleaner::drag(engine::Vec2 finger) {
  panel.tool->setPosition(finger);
  if (!panel.tool->boundingBox().intersectsRect(scene_.tonguedirt->boundingBox())) return false;
  sound_.start("Tongue Cleaner.m4a");
  if (dirtLeft > 0) {
    scene_.tonguedirt->setOpacity(static_cast<unsigned char>(dirtLeft));
    --dirtLeft;
    return false;
  }
  finish(finger);
  return true;
}

void TongueCleaner::finish(engine::Vec2 finger) {
  scene_.completionburst(finger, 0.5f);
  panel_motion::placeAt(panel.tool, kToolWaiting);
  panel.state = 2;
  face_reactions::blinkAndRest(scene_, kToolDoneFace);
  sound_.stop();
  panel_motion::hideCaption(panel.caption, kCaptionFade);
  scene_.leavetoolholdmode();
}

void TongueCleaner::release() {
  panel.giveBack(kSlot, kToolWaiting, kCaptionFade);
  face_reactions::blinkAndRest(scene_, kToolBackFace);
  sound_.stop();
  scene_.leavetoolholdmode();
}

}  // namespace fase4
