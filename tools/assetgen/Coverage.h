#pragma once

#include <vector>

#include "Geometry.h"

namespace assetgen {

// Anti-aliased coverage of a set of polygons on a pixel grid: exact area coverage
// from signed-area accumulation, non-zero winding (overlaps count once).
class Coverage {
 public:
  // Rasterises the polygons (already in pixel coordinates) clipped to width x height.
  Coverage(const std::vector<std::vector<Pt>>& polygons, int width, int height);

  int left() const { return x0_; }
  int top() const { return y0_; }
  int right() const { return x1_; }   // exclusive
  int bottom() const { return y1_; }  // exclusive
  bool empty() const { return x1_ <= x0_ || y1_ <= y0_; }
  // Coverage 0..1 of pixel (x, y); only valid inside the bounds above.
  float at(int x, int y) const { return cells_[(y - y0_) * stride_ + (x - x0_)]; }

 private:
  void addLine(Pt p0, Pt p1);
  void addClippedLine(Pt p0, Pt p1);
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, stride_ = 0;
  std::vector<float> cells_;
};

}  // namespace assetgen
