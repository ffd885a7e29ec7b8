/*
 * Stands in for a real renderer by writing down each draw together with the target that was
 * current at the time. Pushing a target puts its pixel buffer on a stack and drawing reads the top
 * of it, or the window when the stack is empty. A textured draw also notes its texture's buffer,
 * so a snapshot can be matched with the draws that went into it. The geometry helpers then measure
 * a recorded draw after its transform.
 */
#include "engine/transitions/support/RecordingRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace transition_test {

std::vector<Vec2> RecordedDraw::worldPositions() const {
  std::vector<Vec2> points;
  points.reserve(vertices.size());
  for (const Vertex& v : vertices) points.push_back(transform.apply(v.position));
  return points;
}

namespace {

// Half the cross product of two edges, negative for clockwise corners: (0, 0), (10, 0), (0, 10)
// gives 50.
float signedArea(Vec2 a, Vec2 b, Vec2 c) { return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

}  // namespace

float RecordedDraw::area() const {
  const std::vector<Vec2> p = worldPositions();
  float total = 0;
  // The absolute value makes mirrored or flipped triangles count in full instead of cancelling
  // others.
  for (size_t i = 0; i + 2 < p.size(); i += 3) total += std::fabs(signedArea(p[i], p[i + 1], p[i + 2]));
  return total;
}

Rect RecordedDraw::bounds() const {
  const std::vector<Vec2> p = worldPositions();
  if (p.empty()) return Rect();
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 RecordedDraw::centroid() const {
  const std::vector<Vec2> p = worldPositions();
  float total = 0;
  Vec2 sum;
  for (size_t i = 0; i + 2 < p.size(); i += 3) {
    const float a = std::fabs(signedArea(p[i], p[i + 1], p[i + 2]));
    // The mean of the three corners is weighted by the triangle's area, so small triangles pull
    // less. With no area at all the result is the origin, which avoids a division by zero.
    sum += (p[i] + p[i + 1] + p[i + 2]) * (a / 3);
    total += a;
  }
  return total > 0 ? sum * (1 / total) : Vec2();
}

RecordingRenderer::RecordingRenderer(float pixelsPerPoint) {
  // One pixel is enough, since the image is needed for the address of its buffer, which identifies
  // the window.
  window_.image = engine::Image(1, 1);
  // Points count upwards and pixels downwards: at density 1, y = 480 maps to row 0 and y = 0 to
  // 480.
  window_.pointsToPixels = {pixelsPerPoint, 0, 0, -pixelsPerPoint, 0, 480 * pixelsPerPoint};
}

void RecordingRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                                      const AffineTransform& transform, BlendFunc blend) {
  RecordedDraw draw;
  draw.texture = texture;
  draw.textureBuffer = texture ? texture->image().pixels.data() : nullptr;
  // Copied, because the caller's array may be gone after the call, as the marker's local triangle
  // is.
  draw.vertices.assign(vertices, vertices + count);
  draw.transform = transform;
  draw.blend = blend;
  draw.target = stack_.empty() ? windowBuffer() : stack_.back().buffer;
  draws.push_back(std::move(draw));
}

void RecordingRenderer::push(const engine::Image& image, const AffineTransform& pointsToPixels) {
  stack_.push_back({image.pixels.data(), pointsToPixels});
  pushes.push_back(RecordedPush{image.pixels.data(), image.width, image.height, pointsToPixels});
}

void RecordingRenderer::pushTarget(Canvas& canvas) { push(canvas.image, canvas.pointsToPixels); }

void RecordingRenderer::pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) {
  push(texture.image(), pointsToPixels);
}

void RecordingRenderer::popTarget() {
  if (!stack_.empty()) stack_.pop_back();
  // Counted even when the stack is empty, so a surplus pop shows up as a difference from the
  // pushes.
  ++pops;
}

AffineTransform RecordingRenderer::currentPointsToPixels() {
  return stack_.empty() ? window_.pointsToPixels : stack_.back().pointsToPixels;
}

void RecordingRenderer::clear(Color4F) { ++clears; }

void RecordingRenderer::pushClip(const Rect&) { ++clipDepth; }

void RecordingRenderer::popClip() { --clipDepth; }

// Clears the record of a frame but not the target stack or the clip depth, so a target left open
// stays visible in depth().
void RecordingRenderer::forget() {
  draws.clear();
  pushes.clear();
  pops = 0;
  clears = 0;
}

}  // namespace transition_test
