#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Paint.h"
#include "Path.h"

namespace assetgen {

struct TextStyle {
  float size = 32;
  Color fill{1, 1, 1, 1};
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  bool bold = true;
  float maxWidth = 0;  // when > 0 the text shrinks to fit this width
};

// An RGBA picture being drawn, kept as premultiplied floats. Coordinates are pixels,
// origin at the top left, y down; a transform stack maps user space to pixels.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void save();
  void restore();
  void translate(float x, float y);
  void rotate(float degrees);
  void scale(float sx, float sy);
  const Affine& transform() const { return transform_; }

  void fill(const Path& path, const Paint& paint, Blend blend = Blend::Over);
  // Strokes with round joins and caps; `width` is in user units.
  void stroke(const Path& path, float width, const Paint& paint, Blend blend = Blend::Over);

  void fillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, Blend blend = Blend::Over);
  void strokeEllipse(float cx, float cy, float rx, float ry, float width, const Paint& paint);
  void fillRoundRect(float x, float y, float w, float h, float r, const Paint& paint, Blend blend = Blend::Over);
  void strokeRoundRect(float x, float y, float w, float h, float r, float width, const Paint& paint);
  void fillRect(float x, float y, float w, float h, const Paint& paint, Blend blend = Blend::Over);
  void fillPolygon(const std::vector<Pt>& points, const Paint& paint, Blend blend = Blend::Over);
  void line(float x0, float y0, float x1, float y1, float width, const Paint& paint);
  void fillAll(const Paint& paint);

  // Text centred on (cx, cy) by its drawn extent; returns the width it took.
  float text(const std::string& utf8, float cx, float cy, const TextStyle& style);

  // Composites another canvas over this one at a pixel offset (ignores the transform).
  void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);
  // Keeps only what lies inside the path (soft edge).
  void mask(const Path& path);
  // Every pixel takes the colour `c`, keeping its shape (alpha times c.a).
  void silhouette(Color c);
  // Box blur, three passes, radius in pixels.
  void blur(int radius);
  // A blurred, offset copy of the drawing in colour `c` is put behind it.
  void dropShadow(int dx, int dy, int radius, Color c);
  // Multiplies every pixel's opacity.
  void fade(float opacity);

  // Straight-alpha RGBA8, rows top to bottom.
  std::vector<uint8_t> rgba8() const;
  // RGB8 as shown over `background`.
  std::vector<uint8_t> rgb8(Color background) const;

 private:
  void paintCoverage(const std::vector<std::vector<Pt>>& polygons, const Paint& paint, Blend blend);
  std::vector<std::vector<Pt>> toPixels(const Path& path) const;

  int width_, height_;
  std::vector<float> px_;
  Affine transform_;
  std::vector<Affine> stack_;
};

}  // namespace assetgen
