/*
 * Combines the face's expression, hair and ear controls into short reactions that act on the scene
 * passed in.
 */
#include "phases/FaceReactions.h"

#include "common/Layout.h"
#include "kit/VynImage.h"
#include "patient/FaceScene.h"

namespace face_reactions {

void blinkAndRest(FaceScene& face, float normalAfter) {
  face.unscheduleRandomExpressions();
  face.blinkingEyeExpression();
  face.scheduleExpression(FaceExpression::Normal, normalAfter);
  face.resumeRandomExpressions();
}

void hairToRest(FaceScene& face) {
  const engine::Vec2 rest = face.restpos[RigPart::Hair];
  // The rest place is in reference units, so refPoint converts it before the hair is moved.
  if (face.hair) face.hair->setPosition(layout::refPoint(rest.x, rest.y));
  if (face.leftear) face.leftear->stopAllActions();
}

}  // namespace face_reactions
