#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine::raster {

// A half-open rectangle of pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  PixelRect intersect(const PixelRect& o) const;
};

// A value that varies linearly over the pixel plane: base + ddx·x + ddy·y.
struct Plane {
  double base = 0, ddx = 0, ddy = 0;
  double at(double x, double y) const { return base + ddx * x + ddy * y; }
};

// A triangle in pixel space (y down), its corners snapped to 1/256 pixel. A pixel belongs to the
// triangle when its centre lies inside, or on a top or left edge; so triangles that share an edge
// cover each pixel along it exactly once.
class TriangleEdges {
 public:
  // Corners as large as this many pixels from the origin are handled; the caller clips beyond.
  static constexpr float kMaxCoordinate = 1 << 20;

  // False when the triangle covers no area or lies beyond the supported range.
  bool setup(const Vec2 corners[3]);
  // The pixels whose centres lie within the triangle's bounds.
  const PixelRect& bounds() const { return bounds_; }
  // The covered pixels of row y, as [x0, x1); empty when x0 >= x1.
  void span(int y, int& x0, int& x1) const;
  // The plane through values given at the corners (in the order passed to setup).
  Plane plane(const double values[3]) const;

 private:
  struct Edge {
    int64_t ax, ay, dx, dy;
    int64_t bias;  // 0 for a top or left edge, 1 otherwise
  };
  int64_t x_[3] = {}, y_[3] = {};
  Edge edges_[3] = {};
  PixelRect bounds_;
};

}  // namespace engine::raster
