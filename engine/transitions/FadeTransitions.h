#pragma once

#include "engine/transitions/CompositeTransition.h"

namespace engine {

// The outgoing scene fades out while the incoming one fades in over it: every frame shows
// (1 - t) of the one and t of the other.
class CrossFadeTransition : public CompositeTransition {
 public:
  static CrossFadeTransition* create(float duration, Scene* incoming);

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;
};

// The outgoing scene fades into a colour during the first half, then the incoming scene
// fades in out of it.
class FadeTransition : public CompositeTransition {
 public:
  // Fades through black.
  static FadeTransition* create(float duration, Scene* incoming);
  static FadeTransition* create(float duration, Scene* incoming, Color3B color);
  Color3B color() const { return color_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  Color3B color_{0, 0, 0};
};

}  // namespace engine
