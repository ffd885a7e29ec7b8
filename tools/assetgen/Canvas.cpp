/*
 * Draws vector shapes, text and other canvases into a buffer of premultiplied float pixels. Fills
 * and strokes become polygons in pixel space: toPixels applies the current transform,
 * strokePolygons widens lines, and paintCoverage rasterises the result through Coverage and blends
 * the paint in. The shape helpers and text all end in fill or stroke, while draw, mask, blur and
 * the other whole-picture steps work on the pixels directly and take no paint. rgba8 and rgb8
 * convert to bytes at the end, without changing the canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "Coverage.h"
#include "Font.h"

namespace assetgen {

namespace {

// A colour whose r, g and b are already multiplied by its alpha, the form the pixel buffer holds.
struct Premul {
  float r, g, b, a;
};

Premul premul(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Blends premultiplied values, so a fully transparent end adds no colour of its own to the
// gradient. Clamping t extends the end colours beyond both gradient points.
Premul lerp(Premul a, Premul b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Shoelace formula; the sign tells the winding direction. The square (0,0), (1,0), (1,1), (0,1)
// gives +1, and the same points in reverse give -1.
float signedArea(const std::vector<Pt>& poly) {
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Pt a = poly[i], b = poly[(i + 1) % poly.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Coverage adds up signed areas, so overlapping pieces of a stroke must all wind the same way;
// opposite ones would cancel and leave holes.
void orientPositive(std::vector<Pt>& poly) {
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
}

void addDisc(std::vector<std::vector<Pt>>& out, Pt c, float r) {
  // The side count grows with the radius within limits: radius 2 gives 8 sides, radius 10 gives 20
  // and radius 30 gives 48.
  int n = std::clamp(static_cast<int>(r * 2.0f), 8, 48);
  std::vector<Pt> poly;
  for (int i = 0; i < n; ++i) {
    float t = 2 * kPi * i / n;
    poly.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  orientPositive(poly);
  out.push_back(std::move(poly));
}

// Quads along every segment plus discs at the corners and ends.
std::vector<std::vector<Pt>> strokePolygons(const std::vector<std::vector<Pt>>& lines,
                                            const std::vector<bool>& closed, float width) {
  std::vector<std::vector<Pt>> out;
  float h = width * 0.5f;
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& pts = lines[li];
    if (pts.empty()) continue;
    size_t n = pts.size();
    // A closed line has one more segment, from the last point back to the first.
    size_t segments = closed[li] ? n : n - 1;
    // A single point has no direction to build a quad from, so it is drawn as a dot of the
    // stroke's width.
    if (n == 1) {
      addDisc(out, pts[0], h);
      continue;
    }
    for (size_t i = 0; i < segments; ++i) {
      Pt a = pts[i], b = pts[(i + 1) % n];
      Pt d = b - a;
      float len = length(d);
      // Avoids dividing by a length near zero in the normal below.
      if (len < 1e-6f) continue;
      // The segment's normal scaled to half the stroke width; adding and subtracting it at both
      // ends gives the quad's four corners.
      Pt nrm{-d.y / len * h, d.x / len * h};
      std::vector<Pt> quad = {a + nrm, b + nrm, b - nrm, a - nrm};
      orientPositive(quad);
      out.push_back(std::move(quad));
    }
    for (size_t i = 0; i < n; ++i) {
      bool end = !closed[li] && (i == 0 || i == n - 1);
      bool corner = false;
      if (!end) {
        Pt prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Pt d0 = cur - prev, d1 = next - cur;
        float l0 = length(d0), l1 = length(d1);
        if (l0 > 1e-6f && l1 > 1e-6f) {
          float cosang = (d0.x * d1.x + d0.y * d1.y) / (l0 * l1);
          // The cosine limit 0.995 is a turn of about 5.7 degrees. Gentler bends, such as those
          // along a flattened curve, leave too small a gap between quads to need a disc.
          corner = cosang < 0.995f;
        }
      }
      if (end || corner) addDisc(out, pts[i], h);
    }
  }
  return out;
}

}  // namespace

// All zeros is fully transparent, so a new canvas starts empty.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::save() { stack_.push_back(transform_); }

// A call without a matching save leaves the transform as it is.
void Canvas::restore() {
  if (stack_.empty()) return;
  transform_ = stack_.back();
  stack_.pop_back();
}

// The new step goes ahead of the existing transform, so it acts in current user units: after
// scale(2, 2), translate(10, 0) moves by 20 pixels. rotate and scale compose the same way.
void Canvas::translate(float x, float y) { transform_ = Affine::translation(x, y).then(transform_); }
void Canvas::rotate(float degrees) { transform_ = Affine::rotation(degrees).then(transform_); }
void Canvas::scale(float sx, float sy) { transform_ = Affine::scaling(sx, sy).then(transform_); }

// Gives exactly one polygon per contour, in order, even for empty ones; stroke relies on this to
// match its `closed` flags by index.
std::vector<std::vector<Pt>> Canvas::toPixels(const Path& path) const {
  std::vector<std::vector<Pt>> out;
  for (const auto& contour : path.contours()) {
    std::vector<Pt> poly;
    poly.reserve(contour.points.size());
    for (Pt p : contour.points) poly.push_back(transform_.apply(p));
    out.push_back(std::move(poly));
  }
  return out;
}

void Canvas::paintCoverage(const std::vector<std::vector<Pt>>& polygons, const Paint& paint, Blend blend) {
  Coverage cov(polygons, width_, height_);
  if (cov.empty()) return;
  Premul c0 = premul(paint.c0), c1 = premul(paint.c1);
  // The gradient's points go through the same transform as the shape, so the gradient moves, turns
  // and scales with it.
  Pt g0 = transform_.apply(paint.p0), g1 = transform_.apply(paint.p1);
  float gradRadius = paint.radius * transform_.scaleFactor();
  Pt axis = g1 - g0;
  float axisLen2 = std::max(1e-6f, axis.x * axis.x + axis.y * axis.y);
  for (int y = cov.top(); y < cov.bottom(); ++y) {
    for (int x = cov.left(); x < cov.right(); ++x) {
      float k = cov.at(x, y);
      if (k <= 0.0f) continue;
      Premul s = c0;
      if (paint.kind == Paint::Kind::Linear) {
        // Projects the pixel's centre onto the gradient axis. For an axis from x = 0 to x = 100,
        // pixel 24 gives 24.5 * 100 / 10000 = 0.245.
        float t = ((x + 0.5f - g0.x) * axis.x + (y + 0.5f - g0.y) * axis.y) / axisLen2;
        s = lerp(c0, c1, t);
      } else if (paint.kind == Paint::Kind::Radial) {
        float t = length(Pt{x + 0.5f - g0.x, y + 0.5f - g0.y}) / std::max(1e-6f, gradRadius);
        s = lerp(c0, c1, t);
      }
      // Partial coverage scales all four channels, which keeps the colour premultiplied and
      // softens edges in each blend mode.
      s = {s.r * k, s.g * k, s.b * k, s.a * k};
      float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
      switch (blend) {
        case Blend::Over:
          d[0] = s.r + d[0] * (1 - s.a);
          d[1] = s.g + d[1] * (1 - s.a);
          d[2] = s.b + d[2] * (1 - s.a);
          d[3] = s.a + d[3] * (1 - s.a);
          break;
        case Blend::Erase:
          // Only the paint's alpha counts here; its colour has no effect.
          for (int i = 0; i < 4; ++i) d[i] *= (1 - s.a);
          break;
        // Paints only where something is already drawn: the source is weighted by the existing
        // alpha, which itself stays unchanged.
        case Blend::Atop: {
          float da = d[3];
          d[0] = s.r * da + d[0] * (1 - s.a);
          d[1] = s.g * da + d[1] * (1 - s.a);
          d[2] = s.b * da + d[2] * (1 - s.a);
          break;
        }
      }
    }
  }
}

void Canvas::fill(const Path& path, const Paint& paint, Blend blend) { paintCoverage(toPixels(path), paint, blend); }

// The outline is built after mapping to pixels, with the width multiplied by one scale factor, so
// a line keeps an even thickness even under an uneven scale.
void Canvas::stroke(const Path& path, float width, const Paint& paint, Blend blend) {
  std::vector<bool> closed;
  for (const auto& contour : path.contours()) closed.push_back(contour.closed);
  paintCoverage(strokePolygons(toPixels(path), closed, width * transform_.scaleFactor()), paint, blend);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, Blend blend) {
  fill(Path().ellipse(cx, cy, rx, ry), paint, blend);
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float width, const Paint& paint) {
  stroke(Path().ellipse(cx, cy, rx, ry), width, paint);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, const Paint& paint, Blend blend) {
  fill(Path().roundRect(x, y, w, h, r), paint, blend);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float width, const Paint& paint) {
  stroke(Path().roundRect(x, y, w, h, r), width, paint);
}

void Canvas::fillRect(float x, float y, float w, float h, const Paint& paint, Blend blend) {
  fill(Path().rect(x, y, w, h), paint, blend);
}

void Canvas::fillPolygon(const std::vector<Pt>& points, const Paint& paint, Blend blend) {
  fill(Path().polygon(points), paint, blend);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
  stroke(Path().moveTo(x0, y0).lineTo(x1, y1), width, paint);
}

void Canvas::fillAll(const Paint& paint) {
  save();
  // With the identity transform the rectangle covers the whole canvas, and the paint's gradient
  // points are read as pixels too.
  transform_ = Affine();
  fill(Path().rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)), paint);
  restore();
}

float Canvas::text(const std::string& utf8, float cx, float cy, const TextStyle& style) {
  float size = style.size;
  TextOutline shape = Font::shared().outline(utf8, size, style.bold);
  float w = shape.maxX - shape.minX;
  if (style.maxWidth > 0 && w > style.maxWidth && w > 0) {
    // Shrinks in proportion and builds the outline again: text 200 wide at size 32 with maxWidth
    // 100 is redone at size 16.
    size *= style.maxWidth / w;
    shape = Font::shared().outline(utf8, size, style.bold);
    w = shape.maxX - shape.minX;
  }
  save();
  // Moves the middle of the drawn bounds, not the baseline or pen advance, onto (cx, cy).
  translate(cx - (shape.minX + shape.maxX) * 0.5f, cy - (shape.minY + shape.maxY) * 0.5f);
  // The stroke is centred on the glyph edge and painted first, so an opaque fill hides its inner
  // half and about half of outlineWidth shows. The returned width does not include it.
  if (style.outlineWidth > 0 && style.outline.a > 0) stroke(shape.path, style.outlineWidth, style.outline);
  fill(shape.path, style.fill);
  restore();
  return w;
}

// Source-over of premultiplied pixels; opacity therefore scales the colour as well as the alpha.
// Pixels that land outside this canvas are skipped.
void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.height_; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < src.width_; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= width_) continue;
      const float* s = &src.px_[(static_cast<size_t>(y) * src.width_ + x) * 4];
      float* d = &px_[(static_cast<size_t>(ty) * width_ + tx) * 4];
      float sa = s[3] * opacity;
      for (int i = 0; i < 3; ++i) d[i] = s[i] * opacity + d[i] * (1 - sa);
      d[3] = sa + d[3] * (1 - sa);
    }
  }
}

void Canvas::mask(const Path& path) {
  Coverage cov(toPixels(path), width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Coverage may only be read inside its bounds. All other pixels count as uncovered and are
      // cleared, so an empty path clears the whole canvas.
      bool inside = !cov.empty() && x >= cov.left() && x < cov.right() && y >= cov.top() && y < cov.bottom();
      float k = inside ? cov.at(x, y) : 0.0f;
      float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
      for (int i = 0; i < 4; ++i) d[i] *= k;
    }
  }
}

// The colour is multiplied by the new alpha to stay premultiplied: alpha 0.5 with c.a 0.4 gives
// 0.2, and a red of 1 is stored as 0.2.
void Canvas::silhouette(Color c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    float a = px_[i + 3] * c.a;
    px_[i] = c.r * a;
    px_[i + 1] = c.g * a;
    px_[i + 2] = c.b * a;
    px_[i + 3] = a;
  }
}

// Keeps a running sum per line, so the cost per pixel does not grow with the radius. Pixels beyond
// the border count as transparent, which makes drawings fade towards the edges. With radius 2 one
// pass spreads a lone value of 1 as 0.2 over five pixels.
void Canvas::blur(int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(px_.size());
  auto pass = [&](bool horizontal) {
    int len = horizontal ? width_ : height_;
    int lines = horizontal ? height_ : width_;
    float norm = 1.0f / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
      auto index = [&](int i) {
        i = std::clamp(i, 0, len - 1);
        return horizontal ? (static_cast<size_t>(l) * width_ + i) * 4 : (static_cast<size_t>(i) * width_ + l) * 4;
      };
      float sum[4] = {0, 0, 0, 0};
      for (int i = -radius; i <= radius; ++i) {
        size_t k = index(i);
        bool outside = i < 0 || i >= len;
        for (int c = 0; c < 4; ++c) sum[c] += outside ? 0.0f : px_[k + c];
      }
      for (int i = 0; i < len; ++i) {
        size_t k = index(i);
        for (int c = 0; c < 4; ++c) tmp[k + c] = sum[c] * norm;
        // Slides the window from i to i + 1: one pixel leaves on the left and one enters on the
        // right, each only if it lies on the canvas.
        int out = i - radius, in = i + radius + 1;
        if (out >= 0 && out < len) {
          size_t ko = index(out);
          for (int c = 0; c < 4; ++c) sum[c] -= px_[ko + c];
        }
        if (in >= 0 && in < len) {
          size_t ki = index(in);
          for (int c = 0; c < 4; ++c) sum[c] += px_[ki + c];
        }
      }
    }
    // A pass reads px_ and writes every pixel of tmp, so the old buffer can serve as the next
    // target without being cleared.
    px_.swap(tmp);
  };
  // Repeating the box blur approximates a Gaussian; the spread reaches up to three times the
  // radius each way.
  for (int i = 0; i < 3; ++i) {
    pass(true);
    pass(false);
  }
}

// The shadow is finished on a second canvas before the original is drawn over it. Only the pixels
// are swapped back, so this canvas keeps its transform and saved stack.
void Canvas::dropShadow(int dx, int dy, int radius, Color c) {
  Canvas shadow(width_, height_);
  shadow.draw(*this, dx, dy);
  shadow.silhouette(c);
  shadow.blur(radius);
  shadow.draw(*this, 0, 0);
  px_.swap(shadow.px_);
}

void Canvas::fade(float opacity) {
  for (float& v : px_) v *= opacity;
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
      // Divides the alpha back out; the threshold avoids dividing by zero. A stored red of 0.25 at
      // alpha 0.5 becomes 0.5, written as 128.
      float v = a > 1e-6f ? px_[i + c] / a : 0.0f;
      out[i + c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    out[i + 3] = static_cast<uint8_t>(std::lround(a * 255.0f));
    // Pixels whose alpha rounds to 0 get black as their colour, so invisible pixels all have the
    // same bytes.
    if (out[i + 3] == 0) out[i] = out[i + 1] = out[i + 2] = 0;
  }
  return out;
}

std::vector<uint8_t> Canvas::rgb8(Color background) const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 3);
  for (size_t i = 0, o = 0; i < px_.size(); i += 4, o += 3) {
    float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
    const float bg[3] = {background.r, background.g, background.b};
    for (int c = 0; c < 3; ++c) {
      // The stored colour is already weighted by alpha, so only the background needs a weight. The
      // background counts as opaque; its own alpha is not used.
      float v = px_[i + c] + bg[c] * (1 - a);
      out[o + c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
  }
  return out;
}

}  // namespace assetgen
