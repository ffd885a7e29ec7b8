#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanKernels.h"
#include "engine/render/SpanShader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TriangleEdges.h"

namespace engine {
namespace raster {

// A triangle ready to fill: its edges, the pixels it may touch, and how to colour them.
struct PreparedTriangle {
  TriangleEdges edges;
  PixelRect area;
  ShadeInputs shade;
  SpanFunction span = nullptr;
  // Set when this triangle stands for a whole axis-aligned rectangle: every row of `area` is
  // covered from x0 to x1.
  bool rectangle = false;
  // Set when this triangle and `otherHalf` are the two halves of a parallelogram, shaded with
  // this triangle's planes: a row covered by both is one span.
  bool quad = false;
  TriangleEdges otherHalf;
};

}  // namespace raster

namespace {

using raster::PixelRect;
using raster::PreparedTriangle;

// A corner after the transform to target pixels.
struct PixelVertex {
  Vec2 position;
  Vec2 texCoord;
  float color[4];
};

// Below this many candidate pixels per draw, handing rows to other threads costs more than it
// saves (helpers poll between the draws of a frame, so handing over costs a few microseconds).
constexpr long kPixelsWorthSharing = 16 * 1024;
// A clear is shared out in pieces of this many pixels.
constexpr size_t kClearPiece = 64 * 1024;
constexpr int kRowsPerPiece = 16;
// Triangles reaching beyond this are cut down first, keeping the fixed-point maths in range.
constexpr float kGuardBand = raster::TriangleEdges::kMaxCoordinate / 2;

bool isFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool withinGuardBand(const PixelVertex (&t)[3]) {
  for (const PixelVertex& v : t) {
    if (std::fabs(v.position.x) > kGuardBand || std::fabs(v.position.y) > kGuardBand) return false;
  }
  return true;
}

PixelVertex mix(const PixelVertex& a, const PixelVertex& b, float t) {
  PixelVertex m;
  m.position = a.position + (b.position - a.position) * t;
  m.texCoord = a.texCoord + (b.texCoord - a.texCoord) * t;
  for (int i = 0; i < 4; ++i) m.color[i] = a.color[i] + (b.color[i] - a.color[i]) * t;
  return m;
}

// Cuts the polygon to one side of an axis-aligned line (Sutherland–Hodgman).
std::vector<PixelVertex> cutPolygon(const std::vector<PixelVertex>& in, bool alongX, float limit,
                                    bool keepBelow) {
  std::vector<PixelVertex> out;
  auto inside = [&](const PixelVertex& v) {
    const float c = alongX ? v.position.x : v.position.y;
    return keepBelow ? c <= limit : c >= limit;
  };
  for (size_t i = 0; i < in.size(); ++i) {
    const PixelVertex& a = in[i];
    const PixelVertex& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      const float ca = alongX ? a.position.x : a.position.y;
      const float cb = alongX ? b.position.x : b.position.y;
      out.push_back(mix(a, b, (limit - ca) / (cb - ca)));
    }
  }
  return out;
}

std::vector<PixelVertex> cutToGuardBand(const PixelVertex (&t)[3]) {
  std::vector<PixelVertex> polygon(t, t + 3);
  for (bool alongX : {true, false}) {
    polygon = cutPolygon(polygon, alongX, -kGuardBand, false);
    polygon = cutPolygon(polygon, alongX, kGuardBand, true);
  }
  return polygon;
}

// Whether no pixel centre of the clip can lie inside the corners' bounds: then the triangles they
// make cover nothing there, however far outside they reach.
template <size_t N>
bool missesClip(const Vec2 (&corners)[N], const PixelRect& clip) {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  // The clip's pixel centres lie in [x0 + 0.5, x1 - 0.5]; a margin of half a pixel more covers
  // the corners' snapping to 1/256 pixel.
  return x1 < float(clip.x0) || x0 > float(clip.x1) || y1 < float(clip.y0) || y0 > float(clip.y1);
}

// Whether a source that is transparent everywhere leaves the target as it is under this blend:
// the source's share is then zero whatever its factor, so the destination factor decides.
bool leavesTargetUnchanged(uint32_t transparentSource, BlendFunc blend) {
  if (transparentSource != 0) return false;
  return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
         blend.dst == BlendFactor::OneMinusSrcColor;
}

uint32_t packColor(const float (&c)[4]) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return pixel::pack(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
}

bool prepare(const PixelVertex (&t)[3], const Image* texture, bool bilinear, BlendFunc blend,
             const PixelRect& clip, PreparedTriangle& out) {
  const Vec2 corners[3] = {t[0].position, t[1].position, t[2].position};
  if (!out.edges.setup(corners)) return false;
  out.area = out.edges.bounds().intersect(clip);
  if (out.area.empty()) return false;
  raster::ShadeInputs& s = out.shade;
  s.blend = blend;
  if (texture != nullptr) {
    s.sample = bilinear ? raster::SampleMode::Bilinear : raster::SampleMode::Nearest;
    s.texels = texture->pixels.data();
    s.textureWidth = texture->width;
    s.textureHeight = texture->height;
    const double us[3] = {t[0].texCoord.x * double(texture->width) - 0.5,
                          t[1].texCoord.x * double(texture->width) - 0.5,
                          t[2].texCoord.x * double(texture->width) - 0.5};
    const double vs[3] = {t[0].texCoord.y * double(texture->height) - 0.5,
                          t[1].texCoord.y * double(texture->height) - 0.5,
                          t[2].texCoord.y * double(texture->height) - 0.5};
    s.u = out.edges.plane(us);
    s.v = out.edges.plane(vs);
  }
  const bool constant = std::equal(t[0].color, t[0].color + 4, t[1].color) &&
                        std::equal(t[0].color, t[0].color + 4, t[2].color);
  if (constant) {
    s.constantColor = packColor(t[0].color);
    // A picture tinted fully transparent (a faded-out sprite) draws nothing.
    if (leavesTargetUnchanged(s.constantColor, blend)) return false;
    s.color = s.constantColor == 0xFFFFFFFFu ? raster::ColorMode::White : raster::ColorMode::Constant;
  } else {
    s.color = raster::ColorMode::Interpolated;
    for (int i = 0; i < 4; ++i) {
      const double values[3] = {t[0].color[i], t[1].color[i], t[2].color[i]};
      s.channels[i] = out.edges.plane(values);
    }
  }
  out.span = raster::prepareSpans(s);
  return true;
}

// The pixels of row y that triangle t covers, as [x0, x1); for a quad, of both its halves when they
// meet (as they do, sharing the diagonal, unless one of them misses the row). False when there
// are none; `x2, x3` is a second stretch when the halves do not meet, else empty.
bool rowSpan(const PreparedTriangle& t, int y, int& x0, int& x1, int& x2, int& x3) {
  x2 = x3 = 0;
  t.edges.span(y, x0, x1);
  if (t.quad) {
    t.otherHalf.span(y, x2, x3);
    if (x2 >= x3) {
      x2 = x3 = 0;
    } else if (x0 >= x1) {
      std::swap(x0, x2);
      std::swap(x1, x3);
      x2 = x3 = 0;
    } else if (x1 == x2 || x3 == x0) {
      x0 = std::min(x0, x2);
      x1 = std::max(x1, x3);
      x2 = x3 = 0;
    }
    x2 = std::max(x2, t.area.x0);
    x3 = std::min(x3, t.area.x1);
  }
  x0 = std::max(x0, t.area.x0);
  x1 = std::min(x1, t.area.x1);
  return x0 < x1 || x2 < x3;
}

void fillRows(const PreparedTriangle& t, Image& target, int rowBegin, int rowEnd) {
  const int y0 = std::max(t.area.y0, rowBegin);
  const int y1 = std::min(t.area.y1, rowEnd);
  if (t.rectangle) {
    raster::shadeRectangle(t.shade, t.span, target.pixels.data(), static_cast<size_t>(target.width) * 4, t.area.x0,
                           t.area.x1, y0, y1);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    int x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    if (!rowSpan(t, y, x0, x1, x2, x3)) continue;
    uint8_t* row = target.pixel(0, y);
    // The target is rarely in cache: ask for the next row's pixels while this one is shaded.
    if (y + 1 < y1) raster::prefetchRow(row + target.width * 4, std::min(x0, x2 < x3 ? x2 : x0), std::max(x1, x3));
    if (x0 < x1) t.span(t.shade, row, y, x0, x1);
    if (x2 < x3) t.span(t.shade, row, y, x2, x3);
  }
}

// Where pixel centres at c + 0.5 first reach `edge` (snapped to 1/256 pixel as triangle corners
// are): a rectangle covers the centres from its low edge (inclusive) to its high edge (exclusive),
// as its two triangles do under the top-left rule.
int firstCentreAtOrAfter(float edge) {
  const int64_t snapped = std::llround(static_cast<double>(edge) * 256);
  const int64_t offset = snapped - 128;
  return static_cast<int>(offset >= 0 ? (offset + 255) / 256 : -((-offset) / 256));
}

// Whether two triangles are a quad as drawQuad makes them (lower-left, lower-right, upper-left,
// then upper-left, lower-right, upper-right) with one colour at every corner.
bool oneColourQuad(const PixelVertex (&first)[3], const PixelVertex (&second)[3]) {
  auto same = [](const PixelVertex& a, const PixelVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.texCoord.x == b.texCoord.x &&
           a.texCoord.y == b.texCoord.y;
  };
  if (!same(second[0], first[2]) || !same(second[1], first[1])) return false;
  for (const PixelVertex* v : {&first[1], &first[2], &second[0], &second[1], &second[2]}) {
    if (!std::equal(v->color, v->color + 4, first[0].color)) return false;
  }
  return true;
}

// Such a quad, when it is an axis-aligned rectangle in pixels with a texture mapped without shear:
// the pixels it covers, else false.
bool axisAlignedRectangle(const PixelVertex (&first)[3], const PixelVertex (&second)[3], PixelRect& covered) {
  const PixelVertex& lowerLeft = first[0];
  const PixelVertex& lowerRight = first[1];
  const PixelVertex& upperLeft = first[2];
  const PixelVertex& upperRight = second[2];
  if (!oneColourQuad(first, second)) return false;
  const bool sidesVertical = lowerLeft.position.x == upperLeft.position.x && lowerRight.position.x == upperRight.position.x;
  const bool sidesHorizontal = lowerLeft.position.y == lowerRight.position.y && upperLeft.position.y == upperRight.position.y;
  if (!sidesVertical || !sidesHorizontal) return false;
  // The texture must vary along x only with x and along y only with y, or not at all.
  const bool textureStraight = lowerLeft.texCoord.y == lowerRight.texCoord.y && upperLeft.texCoord.y == upperRight.texCoord.y &&
                               lowerLeft.texCoord.x == upperLeft.texCoord.x && lowerRight.texCoord.x == upperRight.texCoord.x;
  if (!textureStraight) return false;
  const float xs[2] = {std::min(lowerLeft.position.x, lowerRight.position.x), std::max(lowerLeft.position.x, lowerRight.position.x)};
  const float ys[2] = {std::min(lowerLeft.position.y, upperLeft.position.y), std::max(lowerLeft.position.y, upperLeft.position.y)};
  covered = {firstCentreAtOrAfter(xs[0]), firstCentreAtOrAfter(ys[0]), firstCentreAtOrAfter(xs[1]),
             firstCentreAtOrAfter(ys[1])};
  return true;
}

// Such a quad, when it is a parallelogram in pixels and in the texture: then one plane (the first
// triangle's) shades both halves.
bool parallelogram(const PixelVertex (&first)[3], const PixelVertex (&second)[3]) {
  const PixelVertex& lowerLeft = first[0];
  const PixelVertex& lowerRight = first[1];
  const PixelVertex& upperLeft = first[2];
  const PixelVertex& upperRight = second[2];
  if (!oneColourQuad(first, second)) return false;
  // The fourth corner where the other three put it, to well within the 1/256 pixel corners snap to.
  constexpr float kCornerTolerance = 1.0f / 1024;
  const Vec2 across = upperRight.position - upperLeft.position;
  const Vec2 expected = lowerRight.position - lowerLeft.position;
  const bool closes = std::fabs(across.x - expected.x) <= kCornerTolerance &&
                      std::fabs(across.y - expected.y) <= kCornerTolerance;
  return closes && upperRight.texCoord.x - upperLeft.texCoord.x == lowerRight.texCoord.x - lowerLeft.texCoord.x &&
         upperRight.texCoord.y - upperLeft.texCoord.y == lowerRight.texCoord.y - lowerLeft.texCoord.y;
}

bool isUsable(const Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

// Large frames scale well up to about eight threads; beyond that memory traffic dominates.
int defaultThreadCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}

}  // namespace

SoftwareRenderer::SoftwareRenderer() : workers_(std::make_unique<raster::BandWorkers>(defaultThreadCount())) {
  levels_.push_back({&screen_, {}, nullptr, nullptr});
}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::setThreadCount(int count) {
  count = std::clamp(count, 1, 64);
  if (count != workers_->threads()) workers_ = std::make_unique<raster::BandWorkers>(count);
}

int SoftwareRenderer::threadCount() const { return workers_->threads(); }

SoftwareRenderer::ClipBox SoftwareRenderer::currentClip() const {
  const Image& image = levels_.back().canvas->image;
  ClipBox box{0, 0, image.width, image.height};
  const std::vector<ClipBox>& clips = levels_.back().clips;
  if (!clips.empty()) {
    box.x0 = std::max(box.x0, clips.back().x0);
    box.y0 = std::max(box.y0, clips.back().y0);
    box.x1 = std::min(box.x1, clips.back().x1);
    box.y1 = std::min(box.y1, clips.back().y1);
  }
  return box;
}

void SoftwareRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                                     const AffineTransform& transform, BlendFunc blend) {
  Canvas& canvas = currentTarget();
  if (vertices == nullptr || count < 3 || !isUsable(canvas.image)) return;
  const Image* texels = texture != nullptr ? &texture->image() : nullptr;
  if (texels != nullptr && !isUsable(*texels)) return;
  const bool bilinear = texture != nullptr && texture->antiAliased();
  const ClipBox box = currentClip();
  const PixelRect clip{box.x0, box.y0, box.x1, box.y1};
  if (clip.empty()) return;

  const AffineTransform toPixels = canvas.pointsToPixels * transform;
  std::vector<PreparedTriangle>& triangles = prepared_;
  triangles.clear();
  long candidatePixels = 0;
  // Triangles are prepared in place, at the end of the list: this counts the last one's pixels, or
  // takes it back when it has none.
  auto keepLast = [&] {
    const PixelRect& area = triangles.back().area;
    if (area.empty()) {
      triangles.pop_back();
      return;
    }
    candidatePixels += long{area.x1 - area.x0} * (area.y1 - area.y0);
  };
  auto add = [&](const PixelVertex (&t)[3]) {
    if (prepare(t, texels, bilinear, blend, clip, triangles.emplace_back())) {
      keepLast();
    } else {
      triangles.pop_back();
    }
  };
  auto toPixelVertex = [&](const Vertex& v) {
    return PixelVertex{toPixels.apply(v.position), v.texCoord,
                       {float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)}};
  };
  // A quad (drawQuad's six corners) that is an axis-aligned rectangle in pixels is shaded row by row
  // without edge walking; one that is a parallelogram, one span per row for both halves together.
  auto addWholeQuad = [&](const PixelVertex (&t)[3], const Vertex* rest) {
    PixelVertex second[3];
    for (int k = 0; k < 3; ++k) {
      second[k] = toPixelVertex(rest[k]);
      if (!isFinite(second[k].position)) return false;
    }
    if (!withinGuardBand(second)) return false;
    PixelRect covered;
    const bool rectangle = axisAlignedRectangle(t, second, covered);
    if (!rectangle && !parallelogram(t, second)) return false;
    PreparedTriangle& prepared = triangles.emplace_back();
    const Vec2 corners[3] = {second[0].position, second[1].position, second[2].position};
    if (!prepare(t, texels, bilinear, blend, clip, prepared) || (!rectangle && !prepared.otherHalf.setup(corners))) {
      triangles.pop_back();
      // A rectangle's first half spans its bounds: without area there, there is nothing to draw.
      return rectangle;
    }
    if (rectangle) {
      prepared.rectangle = true;
      prepared.area = covered.intersect(clip);
    } else {
      const PixelRect first = prepared.edges.bounds(), other = prepared.otherHalf.bounds();
      prepared.quad = true;
      prepared.area = PixelRect{std::min(first.x0, other.x0), std::min(first.y0, other.y0),
                                std::max(first.x1, other.x1), std::max(first.y1, other.y1)}
                          .intersect(clip);
    }
    keepLast();
    return true;
  };
  for (size_t i = 0; i + 3 <= count; i += 3) {
    PixelVertex t[3];
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
      t[k] = toPixelVertex(vertices[i + static_cast<size_t>(k)]);
      finite = finite && isFinite(t[k].position);
    }
    if (!finite) continue;
    // Particles and sprites parked far outside are common: they need neither cutting nor set-up.
    // A quad's halves are judged together, so that a quad drawn at all is still drawn whole.
    if (count == 6 && i == 0) {
      Vec2 quad[6];
      for (size_t k = 0; k < 6; ++k) quad[k] = toPixels.apply(vertices[k].position);
      if (missesClip(quad, clip)) break;
    } else {
      const Vec2 corners[3] = {t[0].position, t[1].position, t[2].position};
      if (missesClip(corners, clip)) continue;
    }
    if (withinGuardBand(t)) {
      if (count == 6 && i == 0 && addWholeQuad(t, vertices + 3)) break;
      add(t);
      continue;
    }
    const std::vector<PixelVertex> polygon = cutToGuardBand(t);
    for (size_t k = 1; k + 1 < polygon.size(); ++k) {
      const PixelVertex fan[3] = {polygon[0], polygon[k], polygon[k + 1]};
      add(fan);
    }
  }
  if (triangles.empty()) return;

  Image& target = canvas.image;
  if (workers_->threads() == 1 || candidatePixels < kPixelsWorthSharing) {
    for (const PreparedTriangle& t : triangles) fillRows(t, target, clip.y0, clip.y1);
    return;
  }
  // Each piece is a band of rows that draws every triangle in order, so every pixel sees the
  // same sequence of blends as on one thread.
  const int pieces = (clip.y1 - clip.y0 + kRowsPerPiece - 1) / kRowsPerPiece;
  workers_->run(pieces, [&](int piece) {
    const int rowBegin = clip.y0 + piece * kRowsPerPiece;
    const int rowEnd = std::min(rowBegin + kRowsPerPiece, clip.y1);
    for (const PreparedTriangle& t : triangles) fillRows(t, target, rowBegin, rowEnd);
  });
}

void SoftwareRenderer::setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) {
  widthPixels = std::max(widthPixels, 0);
  heightPixels = std::max(heightPixels, 0);
  if (screen_.image.width != widthPixels || screen_.image.height != heightPixels) {
    screen_.image = Image(widthPixels, heightPixels);
  }
  screen_.pointsToPixels = pointsToPixels;
}

void SoftwareRenderer::pushTarget(Canvas& canvas) { levels_.push_back({&canvas, {}, nullptr, nullptr}); }

void SoftwareRenderer::pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) {
  auto canvas = std::make_unique<Canvas>();
  canvas->image = std::move(texture.mutableImage());
  canvas->pointsToPixels = pointsToPixels;
  Canvas* drawnInto = canvas.get();
  levels_.push_back({drawnInto, {}, &texture, std::move(canvas)});
}

void SoftwareRenderer::popTarget() {
  if (levels_.size() <= 1) {
    log("renderer: popTarget without a matching pushTarget; ignored");
    return;
  }
  Level& level = levels_.back();
  if (level.texture != nullptr) level.texture->mutableImage() = std::move(level.borrowed->image);
  levels_.pop_back();
}

Canvas& SoftwareRenderer::currentTarget() { return *levels_.back().canvas; }

void SoftwareRenderer::clear(Color4F color) {
  Image& image = currentTarget().image;
  if (!isUsable(image)) return;
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const uint32_t value = pixel::pack(byte(color.r * a), byte(color.g * a), byte(color.b * a), byte(a));
  uint32_t* pixels = reinterpret_cast<uint32_t*>(image.pixels.data());
  const size_t count = image.pixels.size() / 4;
  const int pieces = static_cast<int>((count + kClearPiece - 1) / kClearPiece);
  workers_->run(pieces, [&](int piece) {
    const size_t begin = static_cast<size_t>(piece) * kClearPiece;
    raster::fillRun(pixels + begin, value, std::min(kClearPiece, count - begin));
  });
}

void SoftwareRenderer::pushClip(const Rect& pointsRect) {
  const Rect r = currentTarget().pointsToPixels.apply(pointsRect);
  auto edge = [](float v) {
    return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e9f, 1e9f)));
  };
  ClipBox box{edge(r.minX()), edge(r.minY()), edge(r.maxX()), edge(r.maxY())};
  std::vector<ClipBox>& clips = levels_.back().clips;
  if (!clips.empty()) {
    box.x0 = std::max(box.x0, clips.back().x0);
    box.y0 = std::max(box.y0, clips.back().y0);
    box.x1 = std::min(box.x1, clips.back().x1);
    box.y1 = std::min(box.y1, clips.back().y1);
  }
  clips.push_back(box);
}

void SoftwareRenderer::popClip() {
  std::vector<ClipBox>& clips = levels_.back().clips;
  if (clips.empty()) {
    log("renderer: popClip without a matching pushClip; ignored");
    return;
  }
  clips.pop_back();
}

}  // namespace engine
