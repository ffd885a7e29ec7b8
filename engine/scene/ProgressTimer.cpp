/*
 * Draws part of a sprite's picture as triangles. shownTriangles builds the shape in the timer's
 * own points, from barRegion for a bar or from a sector outline for a radial timer, and texCoordAt
 * maps each corner back into the sprite's texture rectangle. The setters clamp their values, and
 * the geometry code relies on those ranges. Nothing is cached: each draw rebuilds the triangles
 * from the current fields.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SectorOutline.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Infinity and NaN both become 0 here, unlike in setPercentage, where positive infinity clamps to
// 100.
float unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// Splits the rectangle along the diagonal from lower right to upper left; both triangles wind
// counter-clockwise.
void addRect(std::vector<Vec2>& triangles, const Rect& r) {
  const Vec2 ll(r.minX(), r.minY()), lr(r.maxX(), r.minY()), ul(r.minX(), r.maxY()), ur(r.maxX(), r.maxY());
  triangles.insert(triangles.end(), {ll, lr, ul, ul, lr, ur});
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  timer->initWithSprite(sprite);
  timer->autorelease();
  return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

ProgressTimer::~ProgressTimer() {
  if (sprite_) sprite_->release();
}

// The size is copied at this moment, so a later change to the sprite's own size is not followed. A
// null sprite leaves the timer with a zero size.
void ProgressTimer::setSprite(Sprite* sprite) {
  if (sprite == sprite_) return;
  if (sprite) sprite->retain();
  if (sprite_) sprite_->release();
  sprite_ = sprite;
  setContentSize(sprite_ ? sprite_->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  // std::clamp would let NaN through, and the comparisons in shownTriangles would then all fail,
  // so it is stopped here.
  if (std::isnan(percentage)) {
    log("ProgressTimer: the percentage is not a number; left at %g", static_cast<double>(percentage_));
    return;
  }
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = Vec2(unit(midpoint.x), unit(midpoint.y)); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { barChangeRate_ = Vec2(unit(rate.x), unit(rate.y)); }

void ProgressTimer::setOpacity(unsigned char opacity) {
  Node::setOpacity(opacity);
  // draw takes its colour from the sprite, so the value has to reach the sprite to show.
  if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (sprite_) sprite_->setColor(color);
}

Rect ProgressTimer::barRegion() const {
  const float alpha = percentage_ / 100;
  Vec2 from = midpoint_;
  if (reverse_) {
    if (barChangeRate_.x > 0) from.x = 1 - from.x;
    if (barChangeRate_.y > 0) from.y = 1 - from.y;
  }
  // Each side grows from (1 - rate) of the full side at 0 percent to the full side at 100,
  // and the midpoint splits what is not shown between the two ends.
  const float w = (1 - barChangeRate_.x) + barChangeRate_.x * alpha;
  const float h = (1 - barChangeRate_.y) + barChangeRate_.y * alpha;
  // At 25 percent with midpoint (0, 0.5) and rate (1, 0), w is 0.25 and h is 1, so the bar starts
  // at x 0. Reversed, from.x is 1 and the bar starts at 0.75, against the right edge.
  return Rect(from.x * (1 - w), from.y * (1 - h), w, h);
}

std::vector<Vec2> ProgressTimer::shownTriangles() const {
  std::vector<Vec2> triangles;
  const Size size = contentSize();
  if (!sprite_ || size.width <= 0 || size.height <= 0) return triangles;
  if (type_ == Type::Bar) {
    const Rect unitRegion = barRegion();
    if (unitRegion.size.width <= 0 || unitRegion.size.height <= 0) return triangles;
    addRect(triangles, Rect(unitRegion.minX() * size.width, unitRegion.minY() * size.height,
                            unitRegion.size.width * size.width, unitRegion.size.height * size.height));
    return triangles;
  }
  const Rect whole(0, 0, size.width, size.height);
  // Empty and full are settled here, so sectorOutline is asked just for sweeps strictly between 0
  // and 360 degrees.
  if (percentage_ <= 0) return triangles;
  if (percentage_ >= 100) {
    addRect(triangles, whole);
    return triangles;
  }
  // 25 percent sweeps 90 degrees: from 0 to 90 forwards, or from 270 to 360 reversed.
  const float sweep = 360 * percentage_ / 100;
  const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
  const std::vector<Vec2> outline =
      reverse_ ? sectorOutline(whole, centre, 360 - sweep, 360) : sectorOutline(whole, centre, 0, sweep);
  // Builds a fan around the centre, where n outline points give n - 1 triangles. Writing the test
  // as i + 1 avoids unsigned wrap-around when the outline is empty.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    triangles.insert(triangles.end(), {centre, outline[i], outline[i + 1]});
  }
  return triangles;
}

// Needs a sprite and a non-zero content size; draw calls it just for points from shownTriangles,
// which returns none otherwise. With a rectangle at (10, 20) of 100 x 50 in a 200 x 100 texture,
// the top-left corner has u 0 and v 1 and maps to (0.05, 0.2); flipped in x, it maps to (0.55,
// 0.2).
Vec2 ProgressTimer::texCoordAt(Vec2 point) const {
  const Texture2D* texture = sprite_->texture();
  const Size size = contentSize();
  if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) return Vec2();
  float u = point.x / size.width;
  float v = point.y / size.height;
  if (sprite_->isFlipX()) u = 1 - u;
  if (sprite_->isFlipY()) v = 1 - v;
  // Texture rows run downwards: the top of the picture is the rectangle's first row.
  const Rect& rect = sprite_->textureRect();
  return Vec2((rect.minX() + u * rect.size.width) / static_cast<float>(texture->pixelsWide()),
              (rect.minY() + (1 - v) * rect.size.height) / static_cast<float>(texture->pixelsHigh()));
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!sprite_ || !sprite_->texture()) return;
  const std::vector<Vec2> triangles = shownTriangles();
  if (triangles.empty()) return;
  const Color4B color = sprite_->displayColor();
  std::vector<Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const Vec2& point : triangles) vertices.push_back(Vertex{point, texCoordAt(point), color});
  // The sprite itself is never visited, so its own position, scale and rotation have no effect
  // here.
  renderer.drawTriangles(sprite_->texture(), vertices.data(), vertices.size(), nodeToWorld, sprite_->blendFunc());
}

}  // namespace engine
