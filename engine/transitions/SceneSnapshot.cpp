/*
 * Renders a scene into a texture that the snapshot owns, by lending the texture's pixels to a
 * canvas, making that canvas the render target and moving the pixels back afterwards.
 */
#include "engine/transitions/SceneSnapshot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Bounds the offscreen pictures' memory whatever the target claims.
constexpr float kMinPixelsPerPoint = 0.25f;
constexpr float kMaxPixelsPerPoint = 4.0f;

// At least one pixel, so a tiny or empty window still gives a valid image size.
int pixelCount(float points, float pixelsPerPoint) {
  return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
}

}  // namespace

SceneSnapshot::~SceneSnapshot() {
  if (texture_) texture_->release();
}

// Measures the length of the mapped x unit vector, so a rotated target gives the same density as
// an upright one.
float SceneSnapshot::pixelsPerPointOf(Renderer& renderer) {
  const AffineTransform& map = renderer.currentTarget().pointsToPixels;
  const float scale = std::sqrt(map.a * map.a + map.b * map.b);
  if (!std::isfinite(scale)) return 1;
  return std::clamp(scale, kMinPixelsPerPoint, kMaxPixelsPerPoint);
}

Texture2D* SceneSnapshot::capture(Renderer& renderer, Scene* scene, Size windowPoints, float pixelsPerPoint) {
  if (!scene) return nullptr;
  const float scale = std::clamp(pixelsPerPoint, kMinPixelsPerPoint, kMaxPixelsPerPoint);
  const int width = pixelCount(windowPoints.width, scale);
  const int height = pixelCount(windowPoints.height, scale);
  if (!texture_) {
    texture_ = Texture2D::createWithImage(Image(width, height));
    // This reference keeps the texture across frames; the destructor gives it back, so callers
    // only borrow the result.
    texture_->retain();
  }

  // The texture's own pixels become the canvas for the time of the drawing, so nothing is copied.
  Canvas canvas;
  canvas.image = std::move(texture_->mutableImage());
  // A changed window size or density replaces the pixels but keeps the texture object.
  if (canvas.image.width != width || canvas.image.height != height) canvas.image = Image(width, height);
  // Flips y, as image rows run downwards: with a height of 600 points at scale 2, y = 600 lands on
  // row 0 and y = 0 on row 1200.
  canvas.pointsToPixels = {scale, 0, 0, -scale, 0, static_cast<float>(height)};
  renderer.pushTarget(canvas);
  // The reused pixels still hold the previous picture.
  renderer.clear(Color4F{0, 0, 0, 0});
  scene->visit(renderer, AffineTransform::identity());
  renderer.popTarget();
  texture_->mutableImage() = std::move(canvas.image);
  return texture_;
}

}  // namespace engine
