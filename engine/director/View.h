#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The drawing surface: its size in pixels and how the design area maps onto it.
// The no-border policy scales the design area by the larger of the two ratios so that it
// covers the whole frame, keeps the aspect ratio, centres it and cuts off what overflows.
class View {
 public:
  void setFrameSize(Size pixels);
  Size frameSize() const { return frameSize_; }
  void setDesignResolution(Size points);
  Size designSize() const { return designSize_; }

  // Pixels per point.
  float scale() const { return scale_; }
  // Where the design area's lower-left corner lies, in pixels from the frame's lower-left.
  Vec2 viewportOrigin() const { return viewportOrigin_; }

  // A point in view pixels (origin top left) as window points (origin bottom left).
  Vec2 convertToGL(Vec2 viewPixels) const;
  // The map from window points to frame pixels (origin top left), for the renderer.
  AffineTransform pointsToPixels() const;

 private:
  void update();

  Size frameSize_{320, 480};
  Size designSize_{320, 480};
  float scale_ = 1;
  Vec2 viewportOrigin_;
};

}  // namespace engine
