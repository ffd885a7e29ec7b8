/*
 * Runs a transition from a single progress value, which a tween updates and the subclass reads
 * while drawing. Each draw records the renderer's pixel density and then hands over to the
 * subclass's drawEffect. From there the subclass can capture a scene offscreen and draw it as a
 * mesh, or draw it directly.
 */
#include "engine/transitions/CompositeTransition.h"

#include "engine/transitions/TransitionTween.h"

namespace engine {

void CompositeTransition::startEffect() {
  TransitionScene::startEffect();
  // A draw before the tween's first step then shows the start of the effect.
  progress_ = 0;
  runAction(TransitionTween::create(duration(), [this](float t) { progress_ = t; }));
}

void CompositeTransition::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Must be set before drawEffect, because capture reads it.
  pixelsPerPoint_ = OffscreenPicture::pixelsPerPointOf(renderer);
  drawEffect(renderer, parentToWorld);
}

Texture2D* CompositeTransition::captureOutgoing(Renderer& renderer) {
  return capture(renderer, outgoingPicture_, outgoing());
}

Texture2D* CompositeTransition::captureIncoming(Renderer& renderer) {
  return capture(renderer, incomingPicture_, incoming());
}

Texture2D* CompositeTransition::capture(Renderer& renderer, OffscreenPicture& picture, Scene* scene) {
  if (!scene) return nullptr;
  // Visited with the identity transform, since toWorld is applied later, when the mesh is drawn.
  return picture.capture(renderer, window(), pixelsPerPoint_,
                         [scene](Renderer& target) { scene->visit(target, AffineTransform::identity()); });
}

void CompositeTransition::drawDirectly(Renderer& renderer, Scene* scene, const AffineTransform& toWorld) {
  if (scene) scene->visit(renderer, toWorld);
}

void CompositeTransition::drawPicture(Renderer& renderer, const Texture2D* picture, const std::vector<Vertex>& vertices,
                                      const AffineTransform& toWorld, BlendFunc blend) {
  if (!picture || vertices.empty()) return;
  renderer.drawTriangles(picture, vertices.data(), vertices.size(), toWorld, blend);
}

}  // namespace engine
