#pragma once

#include "engine/transitions/CompositeTransition.h"

namespace engine {

// A page turn. Forwards, the outgoing scene is a page that peels off from its bottom-right
// corner, rolls over a cylinder and folds back over itself until it has left the window,
// uncovering the incoming scene. Backwards, the incoming scene is the page and the same
// motion runs in reverse: it unrolls over the outgoing scene. The curled part is shaded so
// its roundness and its back side read.
class PageTurnTransition : public CompositeTransition {
 public:
  static PageTurnTransition* create(float duration, Scene* incoming, bool backwards = false);
  bool isBackwards() const { return backwards_; }

 protected:
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  bool backwards_ = false;
};

}  // namespace engine
