#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "studio/DesignLayout.h"

class VynImage;

// The studio's paint. The canvas is a render texture laid over the window; painting stamps the
// brush sprite into it, one stamp per window point of finger travel. The brush takes one of the
// palette's colours, the colour-cycling pen (one hue step a stamp) or the eraser, and one of the
// brush shapes.
class PaintCanvas {
 public:
  // The canvas and the brush on `layer`, whose transform the stamps are drawn with.
  void create(engine::Node* layer);

  // A dot where a finger comes down, and the stroke of one move.
  void dot(engine::Vec2 point);
  void stroke(engine::Vec2 current, engine::Vec2 previous);
  // The brush drawn once into the open canvas at a window point.
  void stamp(engine::Vec2 point);
  // The stamps of one move into the open canvas: one per window point from `previous` to
  // `current`, both included.
  void strokeSegment(engine::Vec2 current, engine::Vec2 previous);

  // Paint item i of the strip: the eraser, the multicolour pen or a pencil.
  void choosePaint(int i);
  // Brush shape i (1 … kBrushes).
  void chooseBrush(int i);
  // One step of the hue cycle, then the brush takes its colour.
  void stepHue();
  // Nothing painted any more.
  void clear();

  engine::RenderTexture* canvas = nullptr;
  VynImage* brush = nullptr;
  design::Rgb currentcolour = design::kStartColour;
  int multicolour = 0;
  int huestate = 1;
  design::Rgb huecolour{255, 0, 0};

 private:
  void tint(design::Rgb colour);

  engine::Node* layer_ = nullptr;
};
