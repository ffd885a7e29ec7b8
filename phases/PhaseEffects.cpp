/*
 * Builds the shared motions as sequences of PhaseScale steps mixed with moves, fades and turns. A
 * scale step carries its form, so the same numbers can end at different node scales from scene to
 * scene; nothing runs until the caller gives the action to a node.
 */
#include "phases/PhaseEffects.h"

#include "common/Layout.h"
#include "kit/VynActions.h"

using layout::refPoint;

engine::Action* PhaseEffects::pressEffect(const PressEffectForm& form) {
  const float shake = form.shakeInPageUnits ? layout::refX(7) : 7.0f;
  // With stretch set to Reference, the fourth step reads only the 1 of (1, 0.8) and scales both
  // axes alike, so the flattening is lost.
  return VynSequence::applySequence(PhaseScale::reference(0.8f).as(form.squash).scaleTo(0.2f),
                                    VynMoveBy::applyMove(0.1f, -shake, 0), VynMoveBy::applyMove(0.1f, shake, 0),
                                    PhaseScale::axis(1, 0.8f).as(form.stretch).scaleTo(0.2f),
                                    PhaseScale::axis(1, 1).scaleTo(0.2f), nullptr);
}

engine::Action* PhaseEffects::picturePulse() {
  return VynSequence::applySequence(PhaseScale::reference(0.8f).scaleTo(0.3f), PhaseScale::axis(1, 0.8f).scaleTo(0.3f),
                                    PhaseScale::axis(1, 1).scaleTo(0.3f), nullptr);
}

engine::Action* PhaseEffects::charselSquash(ScaleForm first) {
  return VynSequence::applySequence(PhaseScale::axis(0.9f, 0.8f).as(first).scaleTo(0.15f),
                                    PhaseScale::axis(0.8f, 0.9f).scaleTo(0.15f), PhaseScale::axis(1, 1).scaleTo(0.15f),
                                    nullptr);
}

engine::Action* PhaseEffects::exitShrinkAndFade() {
  // The final move is unseen: the node has already shrunk to nothing, and the move only takes it
  // off the page.
  const engine::Vec2 away = refPoint(-300, -300);
  return VynSequence::applySequence(
      PhaseScale::reference(1.1f).scaleTo(0.5f),
      VynSpawn::applySpawn(PhaseScale::raw(0, 0).scaleTo(0.5f), VynFadeOut::applyFadeOut(0.5f), nullptr),
      VynMoveTo::applyMove(1.0f, away.x, away.y), nullptr);
}

engine::Action* PhaseEffects::exitSpin(float delay) {
  const engine::Vec2 end = refPoint(384, 350);
  return VynSequence::applySequence(
      VynDelayTime::applyDelayTime(delay),
      VynSpawn::applySpawn(VynRotateBy::applyRotate(1.0f, 1800), PhaseScale::raw(0, 0).scaleTo(1.0f),
                           VynMoveTo::applyMove(1.0f, end.x, end.y), nullptr),
      nullptr);
}
