#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// A transition that draws its own picture of the two scenes every frame from its progress:
// a scene it has to cut, warp or fade is first drawn offscreen and then shown as a textured
// mesh; a scene it shows whole is drawn directly.
class CompositeTransition : public TransitionScene {
 protected:
  // Progress of the effect, 0 when it starts and approaching 1 when it ends.
  float progress() const { return progress_; }
  Size window() const { return contentSize(); }

  void startEffect() override;
  void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) final;
  // Draws the effect at progress(); `toWorld` maps window points to the target.
  virtual void drawEffect(Renderer& renderer, const AffineTransform& toWorld) = 0;

  // Offscreen pictures of the scenes as they look this frame (null when there is no scene).
  Texture2D* captureOutgoing(Renderer& renderer);
  Texture2D* captureIncoming(Renderer& renderer);
  // Draws a scene whole, as it draws itself.
  void drawDirectly(Renderer& renderer, Scene* scene, const AffineTransform& toWorld);
  // Draws `vertices` textured with `picture`; nothing when either is missing.
  void drawPicture(Renderer& renderer, const Texture2D* picture, const std::vector<Vertex>& vertices,
                   const AffineTransform& toWorld, BlendFunc blend = BlendFunc::premultiplied());

 private:
  Texture2D* capture(Renderer& renderer, OffscreenPicture& picture, Scene* scene);

  OffscreenPicture outgoingPicture_;
  OffscreenPicture incomingPicture_;
  float pixelsPerPoint_ = 1;
  float progress_ = 0;
};

}  // namespace engine
