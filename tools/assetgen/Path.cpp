/*
 * Builds outlines as lists of points, flattening curves into short straight segments as they are
 * added. The pen-style calls extend the last contour while open_ is set, whereas whole shapes such
 * as rect and star add a finished contour and clear the flag. A pen call after a whole shape or
 * close() therefore starts a new contour instead of continuing the old one.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Aims for one segment per two units: a length of 100 gives 50. The limits keep tiny curves from
// collapsing and huge ones from growing without end.
int segmentsFor(float length) { return std::clamp(static_cast<int>(length / 2.0f), 4, 96); }

}  // namespace

// The returned reference points into polys_, so it must not be used after another contour is
// added.
std::vector<Pt>& Path::current() {
  if (!open_ || polys_.empty()) {
    polys_.emplace_back();
    open_ = true;
  }
  return polys_.back().points;
}

void Path::addClosed(std::vector<Pt> points) {
  open_ = false;
  polys_.push_back({std::move(points), true});
}

Path& Path::moveTo(float x, float y) {
  polys_.emplace_back();
  polys_.back().points.push_back({x, y});
  open_ = true;
  return *this;
}

Path& Path::lineTo(float x, float y) {
  current().push_back({x, y});
  return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
  std::vector<Pt>& poly = current();
  // Copied by value, because the push_back calls below may reallocate the points. With no start
  // point yet, the control point stands in for it.
  Pt p0 = poly.empty() ? Pt{cx, cy} : poly.back();
  Pt c{cx, cy}, p1{x, y};
  // The control polygon is never shorter than the curve, so it is a cheap upper estimate of the
  // length.
  int n = segmentsFor(length(c - p0) + length(p1 - c));
  // Starts at 1 because the contour already holds the start point.
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    poly.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
  }
  return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  std::vector<Pt>& poly = current();
  Pt p0 = poly.empty() ? Pt{c1x, c1y} : poly.back();
  Pt c1{c1x, c1y}, c2{c2x, c2y}, p1{x, y};
  int n = segmentsFor(length(c1 - p0) + length(c2 - c1) + length(p1 - c2));
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    poly.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
  }
  return *this;
}

Path& Path::close() {
  if (open_ && !polys_.empty()) polys_.back().closed = true;
  open_ = false;
  return *this;
}

Path& Path::ellipse(float cx, float cy, float rx, float ry) {
  open_ = false;
  std::vector<Pt> poly;
  // About one point per 1.5 units of the larger radius's circumference: a radius of 30 gives 125
  // points. The end point is not repeated, as the contour is closed.
  int n = std::clamp(static_cast<int>(2 * kPi * std::max(rx, ry) / 1.5f), 24, 400);
  for (int i = 0; i < n; ++i) {
    float t = 2 * kPi * i / n;
    poly.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  addClosed(std::move(poly));
  return *this;
}

Path& Path::roundRect(float x, float y, float w, float h, float r) {
  open_ = false;
  // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 200 by 100
  // box with r = 80 uses 50.
  r = std::max(0.0f, std::min(r, std::min(w, h) * 0.5f));
  if (r <= 0) return rect(x, y, w, h);
  std::vector<Pt> poly;
  int n = std::clamp(static_cast<int>(r * kPi / 2 / 1.5f), 4, 64);
  // Corner centres run clockwise from the top right, matching the start angles -90, 0, 90 and 180;
  // the straight sides come from joining one corner's last point to the next corner's first.
  const Pt centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -90.0f + 90.0f * corner;
    for (int i = 0; i <= n; ++i) {
      float t = radians(start + 90.0f * i / n);
      poly.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
    }
  }
  addClosed(std::move(poly));
  return *this;
}

Path& Path::rect(float x, float y, float w, float h) {
  addClosed({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
  return *this;
}

Path& Path::polygon(const std::vector<Pt>& points) {
  addClosed(points);
  return *this;
}

Path& Path::arc(float cx, float cy, float r, float fromDeg, float toDeg) {
  std::vector<Pt>& poly = current();
  int n = std::clamp(static_cast<int>(std::fabs(toDeg - fromDeg) / 360.0f * 2 * kPi * r / 1.5f), 4, 256);
  // Both ends are included, and an already open contour is joined to the arc's start by a straight
  // line.
  for (int i = 0; i <= n; ++i) {
    float t = radians(fromDeg + (toDeg - fromDeg) * i / n);
    poly.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  return *this;
}

Path& Path::star(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
  open_ = false;
  std::vector<Pt> poly;
  for (int i = 0; i < points * 2; ++i) {
    float r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate every half step: five points give ten vertices 36 degrees apart,
    // beginning with a tip.
    float t = radians(rotationDeg + 180.0f * i / points);
    poly.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  addClosed(std::move(poly));
  return *this;
}

Path& Path::append(const Path& other) {
  open_ = false;
  polys_.insert(polys_.end(), other.polys_.begin(), other.polys_.end());
  return *this;
}

}  // namespace assetgen
