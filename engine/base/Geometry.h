/*
 * Small value types for points, rectangles, 2D transforms, colours and blending; they own nothing
 * and are copied freely. Their defaults are neutral: zero for positions and sizes, the identity
 * for transforms, opaque white for colours. Transforms work on the points and rectangles: a
 * product chains two of them, apply() carries a point or a box through, and inverted() gives the
 * way back.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares exactly, without a tolerance, so two calculations of the same position may count as
  // different after rounding.
  constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};
using Point = Vec2;

// A point in front of or behind the window plane: z points towards the viewer.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
  constexpr Vec3(Vec2 p, float pz) : x(p.x), y(p.y), z(pz) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(Vec3 o) const { return x == o.x && y == o.y && z == o.z; }
  constexpr bool operator!=(Vec3 o) const { return !(*this == o); }
  // Simply drops z; no perspective is applied.
  constexpr Vec2 xy() const { return {x, y}; }
};

struct Size {
  float width = 0;
  float height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(Size o) const { return !(*this == o); }
};

// The origin is the corner with the smallest x and y. Width and height must not be negative,
// because the tests below take maxX() and maxY() as the larger edges.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width * 0.5f; }
  constexpr float midY() const { return origin.y + size.height * 0.5f; }
  // All four edges belong to the rectangle, so a point on the common edge of two neighbours is
  // inside both.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersectsRect(const Rect& o) const {
    // Two rectangles are apart only if there is a gap along x or y. Touching counts as meeting:
    // spans of 0 to 10 and 10 to 20 intersect.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  // These defaults form the identity, which identity() and inverted() rely on when they return {}.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise rotation in degrees, in a y-up space.
  static AffineTransform rotationClockwise(float degrees);

  // Adds tx and ty, so it suits positions; a direction or an offset would be shifted as well.
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this · other: other is applied first, then this.
  AffineTransform operator*(const AffineTransform& other) const;
  AffineTransform inverted() const;
  // The axis-aligned bounds of a rectangle after this transform.
  Rect apply(const Rect& r) const;
};

// At 90 degrees cs is about 0 and sn is 1, so (1, 0) goes to (0, -1): what pointed right now
// points down.
inline AffineTransform AffineTransform::rotationClockwise(float degrees) {
  const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  return {cs, -sn, sn, cs, 0, 0};
}

// Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), while the reverse
// product takes it to (22, 2). The other transform's offset passes through this one's a, b, c and
// d before tx and ty are added.
inline AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
  return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Undoes the linear part and the offset together: with a = d = 2 and tx = 10, det is 4, so the
// result has a = 0.5 and tx = -5, which takes 12 back to 1.
inline AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane, such as scaling(0, 1), has no inverse; the identity is
  // returned instead of dividing by zero.
  if (det == 0) return {};
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// Needs all four corners, since a rotation can make any of them the outermost. A 10 by 10 square
// turned by 45 degrees gives a box about 14.14 wide. Boxing again after each rotation makes the
// box grow, so multiply the transforms first and apply the product once.
inline Rect AffineTransform::apply(const Rect& r) const {
  const Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                     apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::fmin(minX, q.x);
    maxX = std::fmax(maxX, q.x);
    minY = std::fmin(minY, q.y);
    maxY = std::fmax(maxY, q.y);
  }
  // The size comes out as largest minus smallest, so it is not negative even where a scale mirrors
  // the rectangle.
  return {minX, minY, maxX - minX, maxY - minY};
}

struct Color3B {
  unsigned char r = 255, g = 255, b = 255;
  constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Color4B {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
};

// Blend factors, as in the common particle and sprite formats.
enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstAlpha,
  OneMinusDstAlpha,
  DstColor,
  OneMinusDstColor,
};

// Maps the numeric GL enum values stored in particle files (0, 1, 0x300…0x307) to factors.
BlendFactor blendFactorFromGL(int value, BlendFactor fallback);

// The drawn colour times src is added to the colour already there times dst. The default pair
// expects colours already multiplied by their alpha.
struct BlendFunc {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
  constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
  static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
  // Weights the drawn colour by its alpha and keeps the whole of what lies below, so overlapping
  // pictures only get brighter.
  static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
};

}  // namespace engine
