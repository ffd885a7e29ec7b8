#pragma once

#include <vector>

#include "Geometry.h"

namespace assetgen {

// A shape outline made of closed polygons; curves are flattened when added.
class Path {
 public:
  // One outline; `closed` matters only for strokes (fills always close).
  struct Contour {
    std::vector<Pt> points;
    bool closed = false;
  };

  Path& moveTo(float x, float y);
  Path& lineTo(float x, float y);
  Path& quadTo(float cx, float cy, float x, float y);
  Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
  Path& close();

  Path& ellipse(float cx, float cy, float rx, float ry);
  Path& roundRect(float x, float y, float w, float h, float r);
  Path& rect(float x, float y, float w, float h);
  Path& polygon(const std::vector<Pt>& points);
  // A circular arc as an open polyline piece (degrees, clockwise on screen from +x).
  Path& arc(float cx, float cy, float r, float fromDeg, float toDeg);
  // Regular star with `points` tips.
  Path& star(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90);
  Path& append(const Path& other);

  const std::vector<Contour>& contours() const { return polys_; }
  bool empty() const { return polys_.empty(); }

 private:
  std::vector<Pt>& current();
  void addClosed(std::vector<Pt> points);
  std::vector<Contour> polys_;
  bool open_ = false;
};

}  // namespace assetgen
