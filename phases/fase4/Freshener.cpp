/*
 * Turns touches into a pick, drag and release of the mouth freshener, with freshenerstate deciding
 * which of them may run. While held, the tool follows the touch point, and each move that overlaps
 * the dent sprite adds a mist. The shared sound flag makes the loop and the happy face start once
 * per entry; leaving the teeth or releasing clears it.
 */
#include "phases/fase4/Freshener.h"

#include "common/Layout.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"

namespace fase4 {

void Freshener::onTouchBegan() {
  if (freshenerstate == 0 && hits(freshenerbtn, scene_.touchpoint)) pickFreshener();
}

void Freshener::onTouchMoved() {
  if (freshenerstate == 1) dragFreshener();
}

void Freshener::onTouchEnded() {
  if (freshenerstate == 1) releaseFreshener();
}

void Freshener::arriveInPanel() {
  VynSound::playEffect("Sheet Filling.m4a");
  slideIn(freshenerbtn, kFreshenerSlot);
}

void Freshener::pickFreshener() {
  hairToRest(scene_);
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  placeAt(freshenerbtn, kFreshenerTaken);
  freshenertool->setPosition(scene_.touchpoint);
  showCaption(freshenercaption);
  freshenerstate = 1;
  scene_.entertoolholdmode();
  scene_.resumeRandomExpressions();
  // Cleared so that the first move over the teeth starts this tool's sound, whatever the flag held
  // before.
  toolsoundon_ = 0;
}

void Freshener::dragFreshener() {
  freshenertool->setPosition(scene_.touchpoint);
  // The test uses the box at the position just set; outside the teeth every playing effect is
  // stopped, not only the spray's.
  if (!freshenertool->boundingBox().intersectsRect(scene_.dent->boundingBox())) {
    VynSound::stopAllEffects();
    toolsoundon_ = 0;
    return;
  }
  if (toolsoundon_ == 0) {
    VynSound::playEffect("Mouth freshner.m4a", true);
    toolsoundon_ = 1;
    scene_.blinkingEyeExpression();
    scene_.scheduleExpression(FaceExpression::Happy, kFreshenerHappy);
    scene_.scheduleExpression(FaceExpression::Normal, kFreshenerNormal);
  }
  // Outside the flag's test, so later moves keep spraying while the sound runs on.
  spray();
}

// Every spray leaves the scene once it is hidden, so spraying for as long as the child likes
// keeps the scene's size.
void Freshener::spray() {
  const Vec2 at =
      scene_.touchpoint + Vec2(kSprayAbove.x * layout::refScaleX(1), kSprayAbove.y * layout::refScaleY(1));
  engine::ParticleSystem* mist = VynParticle::particleAdd(nullptr, "mouthfreshner.plist", at.x, at.y);
  mist->setScale(layout::refScale(1));
  scene_.addChild(mist, kSprayZ);
  removeWhenSpent(mist, kSprayShows);
}

void Freshener::releaseFreshener() {
  freshenerstate = 0;
  placeAt(freshenerbtn, kFreshenerSlot);
  placeAt(freshenertool, kFreshenerToolWaiting);
  hideCaption(freshenercaption);
  scene_.functionimageeffect(freshenerbtn);
  blinkAndRest(scene_, kFreshenerBackFace);
  VynSound::stopAllEffects();
  toolsoundon_ = 0;
  scene_.leavetoolholdmode();
}

}  // namespace fase4
