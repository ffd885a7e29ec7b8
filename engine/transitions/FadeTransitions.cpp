/*
 * Draws two kinds of fade from the transition's progress. The cross-fade captures both scenes
 * offscreen and adds them together by weight. The colour fade draws one scene directly and covers
 * it with a rectangle that is opaque at half-way, which hides the switch from one scene to the
 * other.
 */
#include "engine/transitions/FadeTransitions.h"

#include <algorithm>

#include "engine/render/WindowMesh.h"

namespace engine {

CrossFadeTransition* CrossFadeTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<CrossFadeTransition>(duration, incoming);
}

void CrossFadeTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  const float t = progress();
  const Rect whole(0, 0, window().width, window().height);
  WindowMesh leaving(window());
  // At t = 0.25 the outgoing picture gets opacity 191.25 and the incoming one 63.75, together 255.
  leaving.addRect(whole, whole, opacityColor(255 * (1 - t)));
  WindowMesh arriving(window());
  arriving.addRect(whole, whole, opacityColor(255 * t));
  // The incoming picture is added rather than laid over, so the two weights sum to one and a
  // half-way frame is an even mix of both scenes instead of the old scene seen through the new.
  drawPicture(renderer, captureOutgoing(renderer), leaving.vertices(), toWorld);
  drawPicture(renderer, captureIncoming(renderer), arriving.vertices(), toWorld,
              BlendFunc{BlendFactor::One, BlendFactor::One});
}

FadeTransition* FadeTransition::create(float duration, Scene* incoming) {
  return create(duration, incoming, Color3B{0, 0, 0});
}

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color3B color) {
  FadeTransition* transition = createTransitionOfType<FadeTransition>(duration, incoming);
  if (transition) transition->color_ = color;
  return transition;
}

void FadeTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  const float t = progress();
  const bool firstHalf = t < 0.5f;
  drawDirectly(renderer, firstHalf ? outgoing() : incoming(), toWorld);

  // Rises from 0 to 1 in the first half and falls back in the second: t = 0.25 and t = 0.75 both
  // give 0.5, and so an alpha of 128.
  const float cover = std::clamp(firstHalf ? 2 * t : 2 * (1 - t), 0.0f, 1.0f);
  const auto alpha = static_cast<unsigned>(255 * cover + 0.5f);
  // Premultiplied blending needs colour channels already scaled by alpha: a red of 200 at alpha
  // 128 becomes 100.
  const Color4B veil{static_cast<unsigned char>(color_.r * alpha / 255), static_cast<unsigned char>(color_.g * alpha / 255),
                     static_cast<unsigned char>(color_.b * alpha / 255), static_cast<unsigned char>(alpha)};
  const float w = window().width;
  const float h = window().height;
  const Vertex corners[6] = {{Vec2(0, 0), Vec2(), veil}, {Vec2(w, 0), Vec2(), veil}, {Vec2(0, h), Vec2(), veil},
                             {Vec2(0, h), Vec2(), veil}, {Vec2(w, 0), Vec2(), veil}, {Vec2(w, h), Vec2(), veil}};
  renderer.drawTriangles(nullptr, corners, 6, toWorld, BlendFunc::premultiplied());
}

}  // namespace engine
