#pragma once

#include <vector>

#include "compare/DrawList.h"

namespace compare {

// An affine map x' = a·x + c·y + tx, y' = b·x + d·y + ty, in double precision.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  engine::Vec2 apply(engine::Vec2 p) const;
};

// One piece of a draw as a two-dimensional library takes it: a picture (or none, for a plain
// colour) mapped affinely onto a quad or a triangle of target pixels.
struct DrawPiece {
  const engine::Image* texture = nullptr;
  int rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;  // the part of the picture shown
  Affine toTexture;  // target pixels to pixels of that part
  Affine toTarget;   // its inverse
  std::vector<engine::Vec2> corners;  // in target pixels
  engine::Color4B color;
  engine::BlendFunc blend;
};

// A draw's triangles, a two-triangle quad kept whole; degenerate triangles are left out.
std::vector<DrawPiece> piecesOf(const DrawCommand& draw, const engine::AffineTransform& pointsToPixels);

// The clip rectangle in target pixels, rounded as the renderer rounds it.
void clipInPixels(const engine::Rect& points, const engine::AffineTransform& pointsToPixels, int& x0, int& y0, int& x1,
                  int& y1);

}  // namespace compare
