/*
 * Builds canvases whose map flips y-up points into y-down pixel rows, and reduces rectangles to
 * two triangles. drawRect goes through drawQuad, which hands six vertices to the backend's
 * drawTriangles.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Texture2D.h"

namespace engine {

Canvas Canvas::forPoints(int width, int height) {
  Canvas canvas;
  canvas.image = Image(width > 0 ? width : 0, height > 0 ? height : 0);
  canvas.pointsToPixels = {1, 0, 0, -1, 0, static_cast<float>(canvas.image.height)};
  return canvas;
}

Canvas Canvas::forPoints(int width, int height, float pixelsPerPoint) {
  // The negated comparison also catches NaN, which like zero and negative densities falls back to
  // one pixel per point.
  if (!(pixelsPerPoint > 0) || pixelsPerPoint == 1) return forPoints(width, height);
  auto pixels = [pixelsPerPoint](int points) {
    return points > 0 ? std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint))) : 0;
  };
  Canvas canvas;
  canvas.image = Image(pixels(width), pixels(height));
  // Dividing the rounded pixel count by the points makes them fill the image exactly: 3 points at
  // density 1.5 give 5 pixels and a scale of 5/3.
  const float sx = width > 0 ? static_cast<float>(canvas.image.width) / static_cast<float>(width) : 1;
  const float sy = height > 0 ? static_cast<float>(canvas.image.height) / static_cast<float>(height) : 1;
  canvas.pointsToPixels = {sx, 0, 0, -sy, 0, static_cast<float>(canvas.image.height)};
  return canvas;
}

void Renderer::drawQuad(const Texture2D* texture, const Rect& textureRect, Size size,
                        const AffineTransform& transform, Color4B color, BlendFunc blend, bool flipX,
                        bool flipY) {
  // Without a usable texture the coordinates stay zero, which also avoids dividing by a zero size.
  float left = 0, right = 0, top = 0, bottom = 0;
  if (texture != nullptr && texture->pixelsWide() > 0 && texture->pixelsHigh() > 0) {
    const float w = static_cast<float>(texture->pixelsWide());
    const float h = static_cast<float>(texture->pixelsHigh());
    left = textureRect.minX() / w;
    right = textureRect.maxX() / w;
    top = textureRect.minY() / h;
    bottom = textureRect.maxY() / h;
  }
  // Swapping coordinates mirrors the picture while the corners stay in place.
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  // The quad's lower edge shows the bottom of the texture rectangle (texture rows run downwards).
  const Vertex lowerLeft{Vec2(0, 0), Vec2(left, bottom), color};
  const Vertex lowerRight{Vec2(size.width, 0), Vec2(right, bottom), color};
  const Vertex upperLeft{Vec2(0, size.height), Vec2(left, top), color};
  const Vertex upperRight{Vec2(size.width, size.height), Vec2(right, top), color};
  // SoftwareRenderer recognises a quad by this corner order, with the lower-right to upper-left
  // diagonal shared; another order would lose its whole-quad path.
  const Vertex vertices[6] = {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight};
  drawTriangles(texture, vertices, 6, transform, blend);
}

void Renderer::drawRect(Size size, const AffineTransform& transform, Color4B color, BlendFunc blend) {
  drawQuad(nullptr, Rect(), size, transform, color, blend);
}

}  // namespace engine
