#pragma once

#include "kit/VynImage.h"

// The darkness over the throat: a picture with a round hole in its middle that moves with the
// light. Wherever the light goes and whatever the window's shape, the window outside the
// picture is dark too: the overlay fills the rest of its parent's window rectangle with black at
// its own opacity, so only the hole shows what lies under it.
class DarkOverlay : public VynImage {
 public:
  // Adds the overlay made from `file` to `parent` (z-order 0), or null when it cannot be made.
  static DarkOverlay* overlayAdd(engine::Node* parent, const char* file);

  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
};
