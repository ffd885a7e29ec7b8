#pragma once

#include <cstdint>

#include "Geometry.h"

namespace assetgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color mix(Color o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color darker(float t) const { return mix(Color{0, 0, 0, a}, t); }
  Color lighter(float t) const { return mix(Color{1, 1, 1, a}, t); }
};

inline Color hex(uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// What fills a shape: one colour or a two-colour linear or radial gradient.
// Gradient points are in the user space of the canvas at the time of drawing.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color c0, c1;
  Pt p0, p1;
  float radius = 1;

  Paint() = default;
  Paint(Color c) : c0(c), c1(c) {}  // NOLINT: a colour is a paint
  static Paint linear(Pt from, Pt to, Color a, Color b) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = from;
    p.p1 = to;
    p.c0 = a;
    p.c1 = b;
    return p;
  }
  static Paint radial(Pt centre, float r, Color inner, Color outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    p.radius = r;
    p.c0 = inner;
    p.c1 = outer;
    return p;
  }
};

enum class Blend {
  Over,     // the shape over what is there
  Erase,    // the shape removes what is there
  Atop,     // the shape is painted only where something is already drawn
};

}  // namespace assetgen
