/*
 * Runs the mouth freshener from pick to release: the panel handles button and tool, drags move the
 * tool and test it against the dent sprite, and each overlapping move adds a mist. The sound
 * object passed in decides when the face reacts, and release stops it and ends the tool-hold mode
 * that pick began.
 */
#include "phases/fase4/MouthFreshener.h"

#include "common/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/FaceReactions.h"
#include "phases/PanelMotion.h"
#include "phases/PhaseEffects.h"

namespace fase4 {

void MouthFreshener::pick(engine::Vec2 finger) {
  face_reactions::hairToRest(scene_);
  VynSound::playEffect("Object Select.m4a");
  scene_.stopactions();
  scene_.functiontounganimation(true);
  scene_.swellanimation();
  panel.take(finger, kFreshenerTaken, kCaptionFade);
  scene_.entertoolholdmode();
  scene_.resumeRandomExpressions();
  sound_.on = 0;
}

void MouthFreshener::drag(engine::Vec2 finger) {
  panel.tool->setPosition(finger);
  if (!panel.tool->boundingBox().intersectsRect(scene_.dent->boundingBox())) {
    sound_.stop();
    return;
  }
  // The blink and the happy and normal faces are set off only when start returns true, while the
  // spray below comes with every move over the teeth.
  if (sound_.start("Mouth freshner.m4a")) {
    scene_.blinkingEyeExpression();
    scene_.scheduleExpression(FaceExpression::Happy, kFreshenerHappy);
    scene_.scheduleExpression(FaceExpression::Normal, kFreshenerNormal);
  }
  spray(finger);
}

// Every spray leaves the scene once it is hidden, so spraying for as long as the child likes
// keeps the scene's size.
void MouthFreshener::spray(engine::Vec2 finger) {
  const engine::Vec2 at =
      finger + engine::Vec2(kSprayAbove.x * layout::refScaleX(1), kSprayAbove.y * layout::refScaleY(1));
  engine::ParticleSystem* mist = VynParticle::particleAdd(nullptr, "mouthfreshner.plist", at.x, at.y);
  mist->setScale(layout::refScale(1));
  scene_.addChild(mist, kSprayZ);
  // The removal comes last in the sequence because the steps before it act on the mist.
  mist->runAction(VynSequence::applySequence(
      VynDelayTime::applyDelayTime(kSprayShows), VynHide::create(),
      PhaseEffects::leaveParent(), nullptr));
}

void MouthFreshener::release() {
  panel.giveBack(kFreshenerSlot, kFreshenerToolWaiting, kCaptionFade);
  scene_.functionimageeffect(panel.button);
  face_reactions::blinkAndRest(scene_, kFreshenerBackFace);
  sound_.stop();
  scene_.leavetoolholdmode();
}

}  // namespace fase4
