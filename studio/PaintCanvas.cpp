#include "studio/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Layout.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "kit/VynImage.h"
#include "studio/HueCycle.h"

using engine::Vec2;
using namespace design;

namespace {

constexpr engine::BlendFunc kEraserBlend{engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSrcAlpha};

// The range of n in [0, count] for which origin + n · (stepX, stepY) lies inside `box` (Liang–Barsky);
// false when none does.
bool stampsInside(Vec2 origin, double stepX, double stepY, int count, const engine::Rect& box, int& first,
                  int& last) {
  double low = 0, high = count;
  const double p[4] = {-stepX, stepX, -stepY, stepY};
  const double q[4] = {origin.x - box.minX(), box.maxX() - origin.x, origin.y - box.minY(), box.maxY() - origin.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) low = std::max(low, t);
    if (p[i] > 0) high = std::min(high, t);
  }
  if (low > high) return false;
  first = static_cast<int>(std::ceil(low));
  last = static_cast<int>(std::floor(high));
  return first <= last;
}

}  // namespace

void PaintCanvas::create(engine::Node* layer) {
  layer_ = layer;
  const float density = engine::Director::shared().view().scale();
  canvas = engine::RenderTexture::create(kCanvasWidthPoints, kCanvasHeightPoints, density);
  canvas->setPosition(kCanvasPoints);
  layer->addChild(canvas, 0);
  brush = VynImage::imageAdd(kFirstBrush);
  brush->applyScaleX(layout::refScaleX(1));
  brush->applyScaleY(layout::refScaleY(1));
  tint(kStartBrushColour);
  layer->addChild(brush, kBrushZ);
}

void PaintCanvas::tint(Rgb colour) { brush->applyColor(colour.r, colour.g, colour.b); }

void PaintCanvas::dot(Vec2 point) {
  canvas->begin();
  stamp(point);
  canvas->end();
}

void PaintCanvas::stroke(Vec2 current, Vec2 previous) {
  canvas->begin();
  strokeSegment(current, previous);
  canvas->end();
}

void PaintCanvas::stamp(Vec2 point) {
  engine::Renderer* renderer = engine::Director::shared().renderer();
  if (!renderer) return;
  brush->setPosition(point);
  brush->visit(*renderer, layer_->nodeToWorldTransform());
}

// Stamps lie at the distances ⌊d⌋, ⌊d⌋ − 1, …, 0 from `current` towards `previous`. Stamps that
// could not touch the canvas are left out, so a wild touch far off the page costs nothing.
void PaintCanvas::strokeSegment(Vec2 current, Vec2 previous) {
  if (!std::isfinite(current.x) || !std::isfinite(current.y) || !std::isfinite(previous.x) ||
      !std::isfinite(previous.y)) {
    return;
  }
  // In double: far off the page a float could not place a stamp to the point.
  const double ax = double(previous.x) - current.x, ay = double(previous.y) - current.y;
  const double d = std::sqrt(ax * ax + ay * ay);
  if (d == 0) {
    stamp(current);
    if (multicolour == 1) stepHue();
    return;
  }
  const engine::Size reach = brush->boundingBox().size;
  const engine::Rect page(-reach.width, -reach.height, kCanvasWidthPoints + 2 * reach.width,
                          kCanvasHeightPoints + 2 * reach.height);
  int first = 0, last = 0;
  const int whole = static_cast<int>(std::min(std::floor(d), 1e9));
  if (!stampsInside(current, ax / d, ay / d, whole, page, first, last)) return;
  for (int n = last; n >= first; --n) {
    const double t = n / d;
    stamp(Vec2(static_cast<float>(current.x + ax * t), static_cast<float>(current.y + ay * t)));
    if (multicolour == 1) stepHue();
  }
}

void PaintCanvas::stepHue() {
  ::stepHue(huestate, huecolour);
  tint(huecolour);
}

void PaintCanvas::choosePaint(int i) {
  multicolour = i == kMulticolour ? 1 : 0;
  if (i >= kFirstPencil) currentcolour = kPalette[i - kFirstPencil];
  tint(currentcolour);
  brush->setBlendFunc(i == kEraser ? kEraserBlend : engine::BlendFunc::premultiplied());
}

// The brush keeps its size, scale and tint; a new shape paints again after the eraser.
void PaintCanvas::chooseBrush(int i) {
  const std::string picture = "Main_Brush_" + std::to_string(i) + ".png";
  brush->setTexture(engine::TextureCache::shared().addImage(picture));
  brush->setBlendFunc(engine::BlendFunc::premultiplied());
}

void PaintCanvas::clear() {
  canvas->beginWithClear(0, 0, 0, 0);
  canvas->end();
}
