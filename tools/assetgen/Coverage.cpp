/*
 * Computes how much of each pixel a set of polygons covers. The constructor finds the clipped
 * bounding box and sends each polygon edge through addClippedLine, which keeps it within the
 * grid's width, to addLine, which records signed area changes in cells_. Only after all edges are
 * in does a running sum along each row turn those changes into coverage, so cells_ has two
 * meanings during construction.
 */
#include "Coverage.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Coverage::Coverage(const std::vector<std::vector<Pt>>& polygons, int width, int height) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const auto& poly : polygons) {
    for (Pt p : poly) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  // Without any points the bounds stay zero, which empty() reports.
  if (minX > maxX) return;
  x0_ = std::clamp(static_cast<int>(std::floor(minX)), 0, width);
  y0_ = std::clamp(static_cast<int>(std::floor(minY)), 0, height);
  x1_ = std::clamp(static_cast<int>(std::ceil(maxX)) + 1, 0, width);
  y1_ = std::clamp(static_cast<int>(std::ceil(maxY)) + 1, 0, height);
  if (empty()) return;
  // The two extra columns take the writes addLine makes at and just past the right border, so they
  // do not spill into the next row.
  stride_ = x1_ - x0_ + 2;
  cells_.assign(static_cast<size_t>(stride_) * (y1_ - y0_), 0.0f);
  for (const auto& poly : polygons) {
    if (poly.size() < 3) continue;
    for (size_t i = 0; i < poly.size(); ++i) {
      Pt a = poly[i], b = poly[(i + 1) % poly.size()];
      addClippedLine({a.x - x0_, a.y - y0_}, {b.x - x0_, b.y - y0_});
    }
  }
  // Prefix sums turn the accumulated edge contributions into coverage.
  for (int y = 0; y < y1_ - y0_; ++y) {
    float* row = &cells_[static_cast<size_t>(y) * stride_];
    float acc = 0;
    for (int x = 0; x < stride_; ++x) {
      acc += row[x];
      // The absolute value accepts either winding direction, and the cap at 1 makes overlaps of
      // the same direction count once.
      row[x] = std::min(1.0f, std::fabs(acc));
    }
  }
}

// Keeps every edge inside [0, width] horizontally: the parts left or right of the
// grid become vertical edges on its border, which leaves the coverage inside unchanged.
void Coverage::addClippedLine(Pt p0, Pt p1) {
  const float maxX = static_cast<float>(x1_ - x0_);
  Pt pts[4] = {p0, p0, p0, p1};
  int n = 0;
  pts[n++] = p0;
  float lo = 0, hi = maxX;
  if (p0.x != p1.x) {
    float tLo = (lo - p0.x) / (p1.x - p0.x), tHi = (hi - p0.x) / (p1.x - p0.x);
    float ts[2] = {std::min(tLo, tHi), std::max(tLo, tHi)};
    // The crossings are sorted so the pieces run from p0 to p1. On a grid 10 wide, the edge (-5,0)
    // to (5,10) splits at (0,5): the first piece is clamped to a vertical one at x = 0, the second
    // is kept.
    for (float t : ts) {
      if (t > 0 && t < 1) pts[n++] = {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
    }
  }
  pts[n++] = p1;
  for (int i = 0; i + 1 < n; ++i) {
    Pt a = pts[i], b = pts[i + 1];
    a.x = std::clamp(a.x, lo, hi);
    b.x = std::clamp(b.x, lo, hi);
    addLine(a, b);
  }
}

void Coverage::addLine(Pt p0, Pt p1) {
  // A horizontal edge changes no coverage, and its slope would divide by zero.
  if (std::fabs(p0.y - p1.y) <= 1e-7f) return;
  float dir = 1.0f;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1.0f;
  }
  const int rows = y1_ - y0_;
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  // Moves x along the edge to where it enters row 0, when the edge starts above the grid.
  if (p0.y < 0) x -= p0.y * dxdy;
  int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  int yEnd = std::min(rows, static_cast<int>(std::ceil(p1.y)));
  for (int y = yStart; y < yEnd; ++y) {
    float* row = &cells_[static_cast<size_t>(y) * stride_];
    float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
    float xnext = x + dxdy * dy;
    float d = dy * dir;
    float xa = std::min(x, xnext), xb = std::max(x, xnext);
    float xaFloor = std::floor(xa);
    int xai = static_cast<int>(xaFloor);
    float xbCeil = std::ceil(xb);
    int xbi = static_cast<int>(xbCeil);
    xai = std::clamp(xai, 0, stride_ - 2);
    if (xbi <= xai + 1) {
      // The edge stays within one pixel column in this row. A full-height edge at x = 2.25 adds
      // 0.75 to column 2 and 0.25 to column 3, so the running sum gives 0.75 and then 1.
      float xmf = 0.5f * (x + xnext) - xaFloor;
      row[xai] += d - d * xmf;
      row[xai + 1] += d * xmf;
    } else {
      // The edge crosses several columns, and `d` is shared out by the area to its right in each.
      // Running from x = 0.5 to 2.5 with d = 1, the columns get 0.0625, 0.4375, 0.4375 and 0.0625,
      // which add up to 1.
      xbi = std::min(xbi, stride_ - 1);
      float s = 1.0f / (xb - xa);
      float xaf = xa - xaFloor;
      float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
      float xbf = xb - xbCeil + 1;
      float am = 0.5f * s * xbf * xbf;
      row[xai] += d * a0;
      if (xbi == xai + 2) {
        row[xai + 1] += d * (1 - a0 - am);
      } else {
        float a1 = s * (1.5f - xaf);
        row[xai + 1] += d * (a1 - a0);
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
        float a2 = a1 + (xbi - xai - 3) * s;
        row[xbi - 1] += d * (1 - a2 - am);
      }
      row[xbi] += d * am;
    }
    x = xnext;
  }
}

}  // namespace assetgen
