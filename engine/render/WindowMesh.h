#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Builds the triangles that show (parts of) a window-sized picture: a scene snapshot is drawn
// by mapping window points to texture coordinates, (x, y) -> (x / width, 1 - y / height).
// Positions are in window points.
class WindowMesh {
 public:
  explicit WindowMesh(Size window) : window_(window) {}

  // The texture coordinate that shows window point `p`.
  Vec2 texCoordOf(Vec2 p) const;

  // The window rectangle `source`, shown at `destination`.
  void addRect(const Rect& destination, const Rect& source, Color4B color);
  // The window rectangle `source`, shown with its corners moved to the given positions.
  void addQuad(const Rect& source, Vec2 lowerLeft, Vec2 lowerRight, Vec2 upperLeft, Vec2 upperRight, Color4B color);
  // The part of the window inside the angular sector from `fromDegrees` to `toDegrees`, clockwise
  // from twelve o'clock around the window centre (a span of 360 or more is the whole window).
  void addSector(float fromDegrees, float toDegrees, Color4B color);

  // A warped grid over the whole window: `cols` x `rows` cells whose corners go through `warp`.
  struct WarpedPoint {
    Vec2 position;
    float depth = 0;  // towards the viewer; triangles are ordered back to front by it
    Color4B color;
  };
  using Warp = std::function<WarpedPoint(Vec2 windowPoint)>;
  void addWarpedGrid(int cols, int rows, const Warp& warp);
  // The same from the warped corners themselves, row by row from the bottom, (cols + 1) per row;
  // nothing when their number does not fit the grid.
  void addWarpedGrid(int cols, int rows, const std::vector<WarpedPoint>& corners);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  bool empty() const { return vertices_.empty(); }
  Size window() const { return window_; }

 private:
  void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);

  Size window_;
  std::vector<Vertex> vertices_;
};

// A premultiplied white that shows a texture at `opacity` (0 to 255).
Color4B opacityColor(float opacity);

}  // namespace engine
