/*
 * Builds the triangles that show a window's picture whole, in part, as a sector or bent over a
 * grid. Each shape is appended to one vertex list, three vertices to a triangle. Texture
 * coordinates come from a point's place in the unmoved window, so a vertex can be drawn elsewhere
 * and still show its own piece of the picture.
 */
#include "engine/render/WindowMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SectorOutline.h"

namespace engine {

Color4B opacityColor(float opacity) {
  // The same level goes into all four channels, because the colour is premultiplied: white at half
  // opacity is about 128 in each. An opacity of 300 counts as 255.
  const float clamped = std::clamp(opacity, 0.0f, 255.0f);
  const auto level = static_cast<unsigned char>(std::lround(clamped));
  return Color4B{level, level, level, level};
}

Vec2 WindowMesh::texCoordOf(Vec2 p) const {
  const float u = window_.width > 0 ? p.x / window_.width : 0;
  // Window y runs up while texture v runs down: y = 50 in a window 200 high gives 0.75. A window
  // without size gives 0 instead of a division by zero.
  const float v = window_.height > 0 ? 1 - p.y / window_.height : 0;
  return Vec2(u, v);
}

void WindowMesh::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
  vertices_.push_back(Vertex{a, texCoordOf(a), color});
  vertices_.push_back(Vertex{b, texCoordOf(b), color});
  vertices_.push_back(Vertex{c, texCoordOf(c), color});
}

void WindowMesh::addRect(const Rect& destination, const Rect& source, Color4B color) {
  addQuad(source, Vec2(destination.minX(), destination.minY()), Vec2(destination.maxX(), destination.minY()),
          Vec2(destination.minX(), destination.maxY()), Vec2(destination.maxX(), destination.maxY()), color);
}

void WindowMesh::addQuad(const Rect& source, Vec2 lowerLeft, Vec2 lowerRight, Vec2 upperLeft, Vec2 upperRight,
                         Color4B color) {
  const Vertex ll{lowerLeft, texCoordOf(Vec2(source.minX(), source.minY())), color};
  const Vertex lr{lowerRight, texCoordOf(Vec2(source.maxX(), source.minY())), color};
  const Vertex ul{upperLeft, texCoordOf(Vec2(source.minX(), source.maxY())), color};
  const Vertex ur{upperRight, texCoordOf(Vec2(source.maxX(), source.maxY())), color};
  // Two triangles that share the diagonal from lower right to upper left.
  vertices_.insert(vertices_.end(), {ll, lr, ul, ul, lr, ur});
}

void WindowMesh::addSector(float fromDegrees, float toDegrees, Color4B color) {
  const float span = toDegrees - fromDegrees;
  // Also turns away a NaN angle, which would pass a plain "span <= 0" test.
  if (!(span > 0)) return;
  const Rect whole(0, 0, window_.width, window_.height);
  if (span >= 360) {
    addRect(whole, whole, color);
    return;
  }
  const Vec2 centre(window_.width * 0.5f, window_.height * 0.5f);
  const std::vector<Vec2> outline = sectorOutline(whole, centre, fromDegrees, toDegrees);
  // A fan around the centre: n outline points give n - 1 triangles. Comparing i + 1 keeps an empty
  // outline from wrapping around.
  for (size_t i = 0; i + 1 < outline.size(); ++i) addTriangle(centre, outline[i], outline[i + 1], color);
}

void WindowMesh::addWarpedGrid(int cols, int rows, const Warp& warp) {
  if (cols <= 0 || rows <= 0) return;
  const float cellW = window_.width / static_cast<float>(cols);
  const float cellH = window_.height / static_cast<float>(rows);
  std::vector<WarpedPoint> warped;
  // There is one more point than cells each way: 2 by 1 cells need 3 * 2 = 6 points. They are
  // filled row by row from the bottom, the order the other overload indexes them in.
  warped.reserve(static_cast<size_t>(cols + 1) * (rows + 1));
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col <= cols; ++col) warped.push_back(warp(Vec2(col * cellW, row * cellH)));
  }
  addWarpedGrid(cols, rows, warped);
}

void WindowMesh::addWarpedGrid(int cols, int rows, const std::vector<WarpedPoint>& warped) {
  if (cols <= 0 || rows <= 0) return;
  // A list that does not match the grid adds nothing, since the indices below would run outside
  // it.
  if (warped.size() != static_cast<size_t>(cols + 1) * static_cast<size_t>(rows + 1)) return;
  const float cellW = window_.width / static_cast<float>(cols);
  const float cellH = window_.height / static_cast<float>(rows);

  struct Triangle {
    int corner[3];
    float depth;
  };
  // Gathered first instead of being written straight to the mesh, because the drawing order is
  // known only once every depth is.
  std::vector<Triangle> triangles;
  triangles.reserve(static_cast<size_t>(cols) * rows * 2);
  // With 4 columns, point (2, 1) is 1 * 5 + 2 = 7; the loop at the end gets it back as 7 % 5 = 2
  // and 7 / 5 = 1.
  auto index = [cols](int col, int row) { return row * (cols + 1) + col; };
  auto depthOf = [&warped](int a, int b, int c) {
    // A triangle is sorted by the mean depth of its corners; a larger value is nearer the viewer
    // and is drawn later.
    return (warped[static_cast<size_t>(a)].depth + warped[static_cast<size_t>(b)].depth +
            warped[static_cast<size_t>(c)].depth) /
           3.0f;
  };
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const int ll = index(col, row), lr = index(col + 1, row), ul = index(col, row + 1), ur = index(col + 1, row + 1);
      triangles.push_back(Triangle{{ll, lr, ul}, depthOf(ll, lr, ul)});
      triangles.push_back(Triangle{{ul, lr, ur}, depthOf(ul, lr, ur)});
    }
  }
  // Painter's order: what lies further from the viewer is drawn first.
  std::stable_sort(triangles.begin(), triangles.end(),
                   [](const Triangle& a, const Triangle& b) { return a.depth < b.depth; });

  vertices_.reserve(vertices_.size() + triangles.size() * 3);
  for (const Triangle& triangle : triangles) {
    for (int corner : triangle.corner) {
      const int col = corner % (cols + 1);
      const int row = corner / (cols + 1);
      const WarpedPoint& point = warped[static_cast<size_t>(corner)];
      // The position is the warped one, but the texture coordinate is that of the flat grid point,
      // which is what makes the picture bend.
      vertices_.push_back(Vertex{point.position, texCoordOf(Vec2(col * cellW, row * cellH)), point.color});
    }
  }
}

}  // namespace engine
