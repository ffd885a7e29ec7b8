/*
 * Bundles the frame, face, button and caption changes that the tools of this phase make on a pick,
 * a release or a finish. It keeps no state of its own. Each pickUpFrame needs a later
 * putBackFrame, or tool-hold mode and the pause in random faces last on.
 */
#include "phases/fase3/Fase3Steps.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/Fase3Layout.h"

namespace fase3 {

void pickUpFrame(Scene& scene) {
  VynSound::playEffect("Object Select.m4a");
  scene.entertoolholdmode();
  scene.holdRandomExpressions();
}

void putBackFrame(Scene& scene) {
  scene.leavetoolholdmode();
  scene.resumeRandomExpressions();
}

void faceOnPick(Scene& scene) {
  scene.stopactions();
  scene.functiontounganimation(true);
  scene.swellanimation();
}

// `slot` is in reference units and becomes window points here.
void slideIn(VynImage* button, Vec2 slot) {
  const Vec2 to = layout::refPoint(slot.x, slot.y);
  button->runAction(VynEaseIn::applyEaseIn(VynMoveTo::applyMove(kSlideTime, to.x, to.y), kSlideEaseRate));
}

void showCaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(fade));
}

// Only fades: the caption keeps its visible flag.
void hideCaption(VynImage* caption, float fade) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(fade));
}

bool hits(const VynImage* sprite, Vec2 point) { return sprite->boundingBox().containsPoint(point); }

}  // namespace fase3
