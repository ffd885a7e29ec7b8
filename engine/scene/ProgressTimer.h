#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture, by a percentage from 0 to 100 (all of it).
//
// A bar shows a rectangle of the picture that grows from the midpoint. Along each axis the
// change rate r (0 to 1) says how much of the side grows with the percentage: the bar covers
// (1 - r) + r x percentage / 100 of the side, so rate 1 grows from nothing and rate 0 always
// covers the whole side. The midpoint (0 to 1 of the picture each way) says where it grows
// from: midpoint (0, 0.5) with rate (1, 0) grows from the left edge, (1, y) with rate (1, 0)
// from the right, and any midpoint with rate (1, 1) outwards in both directions from it.
// Reversed, a bar grows from the mirrored midpoint (the other edge).
//
// A radial timer shows the sector swept clockwise from twelve o'clock around the midpoint
// (angles as seen on the picture, in points); reversed, it sweeps counter-clockwise.
//
// The timer has the sprite's content size and anchor (0.5, 0.5), and draws with the sprite's
// texture, texture rectangle, flips, colour, opacity and blend function; its own colour and
// opacity are handed to the sprite. The sprite is held, not attached: it is not on stage.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  // A null sprite makes a timer that shows nothing until it is given one.
  static ProgressTimer* create(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);
  ~ProgressTimer() override;

  Sprite* sprite() const { return sprite_; }
  // The content size becomes the sprite's.
  void setSprite(Sprite* sprite);

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  float percentage() const { return percentage_; }
  // Clamped to 0..100; a value that is not a number is logged and ignored.
  virtual void setPercentage(float percentage);
  // Each component clamped to 0..1 (default (0.5, 0.5)).
  Vec2 midpoint() const { return midpoint_; }
  void setMidpoint(Vec2 midpoint);
  // Each component clamped to 0..1 (default (1, 1)).
  Vec2 barChangeRate() const { return barChangeRate_; }
  void setBarChangeRate(Vec2 rate);
  bool isReverseDirection() const { return reverse_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }

  void setOpacity(unsigned char opacity) override;
  void setColor(const Color3B& color) override;

  // The shown part as triangles in the timer's own points (three corners each); empty when
  // nothing shows.
  std::vector<Vec2> shownTriangles() const;

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  // The shown bar as a rectangle of the picture, in 0..1 of its width and height.
  Rect barRegion() const;
  Vec2 texCoordAt(Vec2 point) const;

  Sprite* sprite_ = nullptr;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
