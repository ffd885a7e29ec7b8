/*
 * Works out which pixels a triangle covers, in integer arithmetic so that neighbouring triangles
 * agree exactly. setup snaps the corners, orients the edges and finds the bounds; span then solves
 * the three edge functions for a row's pixel range, and plane fits a linear value to the same
 * snapped corners. Call span and plane only after setup has returned true: plane divides by the
 * area that setup checked.
 */
#include "engine/render/TriangleEdges.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

constexpr int kSubpixelBits = 8;
constexpr int64_t kOne = int64_t{1} << kSubpixelBits;
constexpr int64_t kHalf = kOne / 2;

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
  // Plain division rounds toward zero, which is wrong for negatives here: -7 over 2 must give -4,
  // computed as -(8 / 2).
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

int clampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30));
}

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool TriangleEdges::setup(const Vec2 corners[3]) {
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = corners[i];
    // The negated comparisons reject NaN too. The limit keeps coordinates within 28 bits, so the
    // edge products fit in 64.
    if (!(std::fabs(p.x) < kMaxCoordinate) || !(std::fabs(p.y) < kMaxCoordinate)) return false;
    x_[i] = std::llround(static_cast<double>(p.x) * kOne);
    y_[i] = std::llround(static_cast<double>(p.y) * kOne);
  }
  // Twice the signed area. It can be zero for corners that differed only before snapping.
  const int64_t area = (x_[1] - x_[0]) * (y_[2] - y_[0]) - (y_[1] - y_[0]) * (x_[2] - x_[0]);
  if (area == 0) return false;
  // Walk the corners so that the inside is where every edge function is positive.
  const int order[3] = {0, area > 0 ? 1 : 2, area > 0 ? 2 : 1};
  for (int i = 0; i < 3; ++i) {
    const int from = order[i];
    const int to = order[(i + 1) % 3];
    Edge& e = edges_[i];
    e.ax = x_[from];
    e.ay = y_[from];
    e.dx = x_[to] - x_[from];
    e.dy = y_[to] - y_[from];
    const bool top = e.dy == 0 && e.dx > 0;
    const bool left = e.dy < 0;
    // On integers, taking off 1 turns "at least 0" into "above 0", so a centre exactly on a shared
    // edge goes to just one of the two triangles.
    e.bias = (top || left) ? 0 : 1;
  }
  const int64_t minX = std::min({x_[0], x_[1], x_[2]});
  const int64_t maxX = std::max({x_[0], x_[1], x_[2]});
  const int64_t minY = std::min({y_[0], y_[1], y_[2]});
  const int64_t maxY = std::max({y_[0], y_[1], y_[2]});
  // The centre of pixel x is at 256x + 128. Corners from 128 to 640 give x0 = 0 and x1 = 2 + 1 =
  // 3, so both outermost centres are included.
  bounds_ = {clampToInt(ceilDiv(minX - kHalf, kOne)), clampToInt(ceilDiv(minY - kHalf, kOne)),
             clampToInt(floorDiv(maxX - kHalf, kOne) + 1), clampToInt(floorDiv(maxY - kHalf, kOne) + 1)};
  return !bounds_.empty();
}

void TriangleEdges::span(int y, int& x0, int& x1) const {
  int64_t first = bounds_.x0;
  int64_t last = bounds_.x1 - 1;
  const int64_t py = int64_t{y} * kOne + kHalf;
  for (const Edge& e : edges_) {
    // The edge function at pixel x of this row, less the bias, is rest - kOne·dy·x.
    const int64_t rest = e.dx * (py - e.ay) - e.dy * (kHalf - e.ax) - e.bias;
    if (e.dy == 0) {
      if (rest < 0) {
        x0 = x1 = 0;
        return;
      }
    } else if (e.dy < 0) {
      // A falling dy bounds the row from the left and a rising one from the right; rounding goes
      // inward, so only covered centres remain.
      first = std::max(first, ceilDiv(-rest, -e.dy * kOne));
    } else {
      last = std::min(last, floorDiv(rest, e.dy * kOne));
    }
  }
  x0 = static_cast<int>(first);
  // Keeps x1 from falling below x0 when the edges leave nothing.
  x1 = static_cast<int>(std::max(first, last + 1));
}

// Uses the corners in the caller's order, not the edge order; if that makes det negative, the
// numerators change sign with it.
Plane TriangleEdges::plane(const double values[3]) const {
  const double x0 = static_cast<double>(x_[0]) / kOne, y0 = static_cast<double>(y_[0]) / kOne;
  const double ex1 = static_cast<double>(x_[1]) / kOne - x0, ey1 = static_cast<double>(y_[1]) / kOne - y0;
  const double ex2 = static_cast<double>(x_[2]) / kOne - x0, ey2 = static_cast<double>(y_[2]) / kOne - y0;
  const double det = ex1 * ey2 - ex2 * ey1;
  const double f1 = values[1] - values[0];
  const double f2 = values[2] - values[0];
  Plane p;
  p.ddx = (f1 * ey2 - f2 * ey1) / det;
  p.ddy = (f2 * ex1 - f1 * ex2) / det;
  p.base = values[0] - p.ddx * x0 - p.ddy * y0;
  return p;
}

}  // namespace engine::raster
