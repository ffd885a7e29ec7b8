/*
 * Fits the design resolution to the frame with one scale for both axes, and converts touches with
 * the inverse of the drawing transform.
 */
#include "engine/director/View.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(Size pixels) {
  frameSize_ = pixels;
  update();
}

void View::setDesignResolution(Size points) {
  designSize_ = points;
  update();
}

void View::update() {
  if (designSize_.width <= 0 || designSize_.height <= 0) return;
  // The larger ratio fills the frame and centres the overflow: 320 × 480 in 800 × 960 gives scale
  // 2.5 and origin (0, -120).
  scale_ = std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
  viewportOrigin_ = Vec2((frameSize_.width - designSize_.width * scale_) * 0.5f,
                         (frameSize_.height - designSize_.height * scale_) * 0.5f);
}

Vec2 View::convertToGL(Vec2 viewPixels) const {
  // In that example a touch at the top edge becomes (960 + 120) / 2.5 = 432 points.
  const float yUp = frameSize_.height - viewPixels.y;
  return Vec2((viewPixels.x - viewportOrigin_.x) / scale_, (yUp - viewportOrigin_.y) / scale_);
}

AffineTransform View::pointsToPixels() const {
  // x_px = origin.x + x·s ;  y_px(top-down) = frameH − (origin.y + y·s)
  return AffineTransform{scale_, 0, 0, -scale_, viewportOrigin_.x, frameSize_.height - viewportOrigin_.y};
}

}  // namespace engine
