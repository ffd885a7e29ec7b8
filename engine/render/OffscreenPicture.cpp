/*
 * Renders a caller's drawing into a texture kept between calls. The density comes from the target
 * current when pixelsPerPointOf runs; capture clamps it again, sizes the texture, then pushes it,
 * clears, draws and pops.
 */
#include "engine/render/OffscreenPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Bounds the offscreen pictures' memory whatever the target claims.
constexpr float kMinPixelsPerPoint = 0.25f;
constexpr float kMaxPixelsPerPoint = 4.0f;

int pixelCount(float points, float pixelsPerPoint) {
  // Empty, negative and non-finite lengths still give one pixel, so the image never has a zero
  // side.
  if (!std::isfinite(points) || points <= 0) return 1;
  return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
}

}  // namespace

OffscreenPicture::~OffscreenPicture() {
  if (texture_) texture_->release();
}

float OffscreenPicture::pixelsPerPointOf(Renderer& renderer) {
  const AffineTransform map = renderer.currentPointsToPixels();
  // The length of the mapped x axis is unaffected by rotation: a = 0, b = 2 still gives 2.
  const float scale = std::sqrt(map.a * map.a + map.b * map.b);
  if (!std::isfinite(scale)) return 1;
  return std::clamp(scale, kMinPixelsPerPoint, kMaxPixelsPerPoint);
}

Texture2D* OffscreenPicture::capture(Renderer& renderer, Size points, float pixelsPerPoint,
                                     const std::function<void(Renderer&)>& draw) {
  const float scale =
      std::isfinite(pixelsPerPoint) ? std::clamp(pixelsPerPoint, kMinPixelsPerPoint, kMaxPixelsPerPoint) : 1.0f;
  const int width = pixelCount(points.width, scale);
  const int height = pixelCount(points.height, scale);
  if (!texture_) {
    texture_ = Texture2D::createWithImage(Image(width, height));
    texture_->retain();
  } else if (texture_->pixelsWide() != width || texture_->pixelsHigh() != height) {
    // Only the pixels are replaced; the texture object, and so the returned pointer, stays the
    // same.
    texture_->mutableImage() = Image(width, height);
  }

  // Flips y: at scale 2 and height 200, point y = 0 maps to 200 and y = 100 to 0.
  renderer.pushTarget(*texture_, AffineTransform{scale, 0, 0, -scale, 0, static_cast<float>(height)});
  renderer.clear(Color4F{0, 0, 0, 0});
  if (draw) draw(renderer);
  renderer.popTarget();
  return texture_;
}

}  // namespace engine
