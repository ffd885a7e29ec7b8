/*
 * Poses the outgoing and incoming scenes for a progress value t in three zoom variants. Each
 * place() works out absolute scales, positions or rotations from t alone instead of adding to the
 * last pose, so a skipped frame leaves no error behind. The outgoing scene may be null and is
 * tested before use, while the incoming one must exist.
 */
#include "engine/transitions/ZoomTransitions.h"

#include <algorithm>

namespace engine {
namespace {

// Stands in for zero, which would leave the scene's transform without an inverse.
constexpr float kVanishingScale = 0.001f;

float visibleScale(float scale) { return std::max(scale, kVanishingScale); }

}  // namespace

JumpZoomTransition* JumpZoomTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<JumpZoomTransition>(duration, incoming);
}

void JumpZoomTransition::place(float t) {
  const float w = window().width;
  const float hopHeight = window().height / 4;
  Scene* in = incoming();
  Scene* out = outgoing();
  if (t < 1.0f / 3) {
    const float q = t * 3;
    if (out) {
      out->setVisible(true);
      out->setScale(1 - 0.5f * q);
      out->setPosition(Vec2(0, 0));
    }
    in->setVisible(false);
    in->setScale(0.5f);
    in->setPosition(Vec2(w, 0));
  } else if (t < 2.0f / 3) {
    const float q = (t - 1.0f / 3) * 3;
    // A parabola that is 0 at both ends and peaks halfway: q = 0.5 gives 4 * 0.5 * 0.5 = 1, the
    // full hopHeight.
    const float hop = hopHeight * 4 * q * (1 - q);
    if (out) {
      out->setVisible(true);
      out->setScale(0.5f);
      out->setPosition(Vec2(-w * q, hop));
    }
    in->setVisible(true);
    in->setScale(0.5f);
    // Keeps the incoming scene exactly one window width to the right of the outgoing one, because
    // w * (1 - q) - (-w * q) is w.
    in->setPosition(Vec2(w * (1 - q), hop));
  } else {
    // The cap keeps rounding from pushing the final scale past full size.
    const float q = std::min((t - 2.0f / 3) * 3, 1.0f);
    if (out) out->setVisible(false);
    in->setVisible(true);
    in->setScale(0.5f + 0.5f * q);
    in->setPosition(Vec2(0, 0));
  }
}

RotoZoomTransition* RotoZoomTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<RotoZoomTransition>(duration, incoming);
}

void RotoZoomTransition::place(float t) {
  constexpr float kTurn = 720;
  Scene* in = incoming();
  Scene* out = outgoing();
  if (t < 0.5f) {
    const float q = 2 * t;
    if (out) {
      out->setVisible(true);
      out->setScale(visibleScale(1 - q));
      out->setRotation(kTurn * q);
    }
    in->setVisible(false);
  } else {
    const float q = std::min(2 * t - 1, 1.0f);
    if (out) out->setVisible(false);
    in->setVisible(true);
    in->setScale(visibleScale(q));
    // The angle runs down to 0 so the scene ends upright; t = 0.75 gives q = 0.5 and 360 degrees.
    in->setRotation(kTurn * (1 - q));
  }
}

ShrinkGrowTransition* ShrinkGrowTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ShrinkGrowTransition>(duration, incoming);
}

void ShrinkGrowTransition::place(float t) {
  // Quadratic ease-out: t = 0.5 gives 0.75, so three quarters of the zoom is done by half time.
  const float eased = 1 - (1 - t) * (1 - t);
  if (Scene* out = outgoing()) {
    out->setAnchorPoint(Vec2(1.0f / 3, 0.5f));
    out->setScale(visibleScale(1 - eased));
  }
  incoming()->setAnchorPoint(Vec2(2.0f / 3, 0.5f));
  incoming()->setScale(visibleScale(eased));
}

}  // namespace engine
