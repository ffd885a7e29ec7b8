#pragma once

#include <cmath>

namespace assetgen {

struct Pt {
  float x = 0;
  float y = 0;
};

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, float s) { return {a.x * s, a.y * s}; }
inline float length(Pt a) { return std::sqrt(a.x * a.x + a.y * a.y); }

constexpr float kPi = 3.14159265358979f;
inline float radians(float degrees) { return degrees * kPi / 180.0f; }

// A 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Pt apply(Pt p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This map applied after `inner`.
  Affine then(const Affine& outer) const {
    return {outer.a * a + outer.c * b, outer.b * a + outer.d * b, outer.a * c + outer.c * d,
            outer.b * c + outer.d * d, outer.a * e + outer.c * f + outer.e, outer.b * e + outer.d * f + outer.f};
  }
  float scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise on screen (y points down).
  static Affine rotation(float degrees) {
    float r = radians(degrees);
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
};

}  // namespace assetgen
