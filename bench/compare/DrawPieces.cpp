/*
 * Turns recorded triangle draws into pieces a two-dimensional library can paint: a polygon in
 * target pixels, a part of a picture, and the affine maps between them. piecesOf recognises a quad
 * or walks the triangles, makePiece fills in each piece, and affineThrough solves its two maps
 * from three corner pairs. clipInPixels stands apart and rounds clip rectangles for the same
 * players.
 */
#include "compare/DrawPieces.h"

#include <algorithm>
#include <cmath>

namespace compare {

using namespace engine;

namespace {

// The map taking the three points `from` to the three points `to`; false when `from` is degenerate.
bool affineThrough(const Vec2 (&from)[3], const Vec2 (&to)[3], Affine& out) {
  const double ux = from[1].x - from[0].x, uy = from[1].y - from[0].y;
  const double vx = from[2].x - from[0].x, vy = from[2].y - from[0].y;
  // The determinant is twice the triangle's signed area; near zero, its corners lie on a line and
  // fix no map. Taking (0,0), (10,0), (0,20) to (0,0), (5,0), (0,5) gives det 200, a = 5·20/200 =
  // 0.5 and d = 5·10/200 = 0.25.
  const double det = ux * vy - vx * uy;
  if (std::fabs(det) < 1e-9) return false;
  const double px = to[1].x - to[0].x, py = to[1].y - to[0].y;
  const double qx = to[2].x - to[0].x, qy = to[2].y - to[0].y;
  // [a c; b d] · [u v] = [p q]
  out.a = (px * vy - qx * uy) / det;
  out.c = (qx * ux - px * vx) / det;
  out.b = (py * vy - qy * uy) / det;
  out.d = (qy * ux - py * vx) / det;
  // The shift is whatever still separates the first point from its image once the linear part is
  // applied.
  out.tx = to[0].x - (out.a * from[0].x + out.c * from[0].y);
  out.ty = to[0].y - (out.b * from[0].x + out.d * from[0].y);
  return true;
}

bool sameCorner(const Vertex& p, const Vertex& q) {
  return p.position.x == q.position.x && p.position.y == q.position.y && p.texCoord.x == q.texCoord.x &&
         p.texCoord.y == q.texCoord.y;
}

bool sameColor(const Vertex* v, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    if (v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g || v[i].color.b != v[0].color.b ||
        v[i].color.a != v[0].color.a)
      return false;
  }
  return true;
}

bool makePiece(const DrawCommand& draw, const AffineTransform& toPixels, const Vertex* v, const int* order, int n,
               DrawPiece& piece) {
  piece.blend = draw.blend;
  // A piece carries one colour, that of its first corner.
  piece.color = v[order[0]].color;
  for (int i = 0; i < n; ++i) piece.corners.push_back(toPixels.apply(v[order[i]].position));
  const Image* image = draw.texture ? &draw.texture->image() : nullptr;
  if (image == nullptr) {
    piece.rectWidth = piece.rectHeight = 1;
    return true;
  }
  piece.texture = image;
  double u0 = 1e9, v0 = 1e9, u1 = -1e9, v1 = -1e9;
  Vec2 texels[3];
  for (int i = 0; i < n; ++i) {
    const double u = v[order[i]].texCoord.x * image->width, w = v[order[i]].texCoord.y * image->height;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, w), v1 = std::max(v1, w);
    if (i < 3) texels[i] = Vec2(static_cast<float>(u), static_cast<float>(w));
  }
  // The part grows outwards to whole pixels, and the 1e-3 keeps rounding noise from adding a row
  // or column: 31.9996 starts at 32, not 31, and an end of 64.0004 stays 64. The clamps keep the
  // part inside the image and at least one pixel wide and high.
  piece.rectX = std::clamp(static_cast<int>(std::floor(u0 + 1e-3)), 0, image->width - 1);
  piece.rectY = std::clamp(static_cast<int>(std::floor(v0 + 1e-3)), 0, image->height - 1);
  piece.rectWidth = std::clamp(static_cast<int>(std::ceil(u1 - 1e-3)), piece.rectX + 1, image->width) - piece.rectX;
  piece.rectHeight = std::clamp(static_cast<int>(std::ceil(v1 - 1e-3)), piece.rectY + 1, image->height) - piece.rectY;
  // Texture positions become relative to the part: 40.5 in a part starting at 32 is 8.5.
  for (Vec2& t : texels) t = Vec2(t.x - static_cast<float>(piece.rectX), t.y - static_cast<float>(piece.rectY));
  const Vec2 corners[3] = {piece.corners[0], piece.corners[1], piece.corners[2]};
  // Three corners settle an affine map, so a quad's fourth is not consulted. A piece flat on the
  // target or in the picture fails here and is left out.
  return affineThrough(corners, texels, piece.toTexture) && affineThrough(texels, corners, piece.toTarget);
}

}  // namespace

Vec2 Affine::apply(Vec2 p) const {
  return Vec2(static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty));
}

std::vector<DrawPiece> piecesOf(const DrawCommand& draw, const AffineTransform& pointsToPixels) {
  std::vector<DrawPiece> pieces;
  const AffineTransform toPixels = pointsToPixels * draw.transform;
  const Vertex* v = draw.vertices.data();
  const size_t n = draw.vertices.size();
  // The quad drawQuad makes: lower-left, lower-right, upper-left, upper-left, lower-right, upper-right.
  if (n == 6 && sameCorner(v[2], v[3]) && sameCorner(v[1], v[4]) && sameColor(v, n)) {
    // Walks the outline, lower-left, lower-right, upper-right, upper-left, so the corners form a
    // closed path without crossing.
    static const int quad[4] = {0, 1, 5, 2};
    DrawPiece piece;
    if (makePiece(draw, toPixels, v, quad, 4, piece)) pieces.push_back(std::move(piece));
    return pieces;
  }
  // Leftover vertices that make no full triangle are ignored: seven give two triangles.
  for (size_t i = 0; i + 3 <= n; i += 3) {
    static const int triangle[3] = {0, 1, 2};
    DrawPiece piece;
    if (makePiece(draw, toPixels, v + i, triangle, 3, piece)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

void clipInPixels(const Rect& points, const AffineTransform& pointsToPixels, int& x0, int& y0, int& x1, int& y1) {
  const Rect r = pointsToPixels.apply(points);
  // A pixel is inside when its centre is at or past the low edge and before the high one: 10.5
  // rounds to 10 and 10.6 to 11. Clips that share an edge therefore never share a pixel.
  auto edge = [](float value) { return static_cast<int>(std::ceil(value - 0.5f)); };
  x0 = edge(r.minX()), y0 = edge(r.minY()), x1 = edge(r.maxX()), y1 = edge(r.maxY());
}

}  // namespace compare
