/*
 * Gives Fase4's tools their shared motions: button slides, caption fades, face and hair resets,
 * hit tests and the clean-up of spent particle effects. Positions come in reference units and are
 * converted here, except the point given to hits, which is compared in window points.
 */
#include "phases/fase4/Fase4Steps.h"

#include "common/Layout.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Random.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "phases/Fase4Layout.h"

namespace fase4 {

void slideIn(VynImage* button, Vec2 slot) {
  const Vec2 to = layout::refPoint(slot.x, slot.y);
  button->runAction(VynEaseIn::applyEaseIn(VynMoveTo::applyMove(kSlideTime, to.x, to.y), kSlideEaseRate));
}

void showCaption(VynImage* caption) {
  caption->stopAllActions();
  caption->setVisible(true);
  caption->runAction(VynFadeIn::applyFadeIn(kCaptionFade));
}

void hideCaption(VynImage* caption) {
  caption->stopAllActions();
  caption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
}

bool hits(const VynImage* sprite, Vec2 point) { return sprite->boundingBox().containsPoint(point); }

void blinkAndRest(Scene& scene, float normalAfter) {
  // The pending random face is cancelled first so that it cannot cut into the blink and the normal
  // face that follow.
  scene.unscheduleRandomExpressions();
  scene.blinkingEyeExpression();
  scene.scheduleExpression(FaceExpression::Normal, normalAfter);
  scene.resumeRandomExpressions();
}

void hairToRest(Scene& scene) {
  const Vec2 rest = scene.restpos[RigPart::Hair];
  if (scene.hair) scene.hair->setPosition(layout::refPoint(rest.x, rest.y));
  if (scene.leftear) scene.leftear->stopAllActions();
}

namespace {

// The raw pointer stays valid because the callback belongs to an action run by the effect itself.
engine::FiniteTimeAction* takeOff(engine::Node* effect) {
  return engine::CallFunc::create([effect] { effect->removeFromParent(); });
}

}  // namespace

void removeWhenSpent(engine::Node* effect, float shows) {
  effect->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(shows), VynHide::create(), takeOff(effect),
                                               nullptr));
}

void removeWhenSpent(engine::Node* effect, float shows, float leaves, Vec2 away) {
  const Vec2 to = layout::refPoint(away.x, away.y);
  // Hiding precedes the move, so the trip is not seen, and removal is last because the earlier
  // steps need the node.
  effect->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(shows), VynHide::create(),
                                               VynMoveTo::applyMove(leaves, to.x, to.y), takeOff(effect), nullptr));
}

float unitClosed() { return static_cast<float>(engine::random() / 4294967295.0); }
float unitOpen() { return static_cast<float>(engine::random() / 4294967296.0); }

}  // namespace fase4
