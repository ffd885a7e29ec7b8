#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/DepthProjection.h"

namespace engine {

class Renderer;
class WindowMesh;

// What a grid effect draws a node through. While a node has a grid, the node and its children
// are drawn into an offscreen picture of the grid's area (the window, in the points of the
// target drawn into) and that picture is shown as a mesh of `cols` x `rows` cells whose corners
// the effect has moved. Corners may also be lifted towards the viewer or pushed away (z); they
// are then seen in perspective from a viewer in front of the area's centre.
class GridBase : public Ref {
 public:
  // The viewer's distance from the window plane, in area heights.
  static constexpr float kEyeDistance = 1.2f;

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  Size area() const { return area_; }
  // Width and height of one cell in points.
  Size cellSize() const;
  const DepthProjection& perspective() const { return perspective_; }

  // Draws the picture that `drawNode` makes (the node as it draws without the grid) through
  // the grid into the renderer's current target.
  void draw(Renderer& renderer, const std::function<void(Renderer&)>& drawNode);

  // The triangles of the warped picture, in the target's points.
  virtual void buildMesh(WindowMesh& mesh) const = 0;

 protected:
  // At least one cell each way.
  GridBase(Size area, int cols, int rows);

 private:
  Size area_;
  int cols_;
  int rows_;
  DepthProjection perspective_;
  OffscreenPicture picture_;
};

}  // namespace engine
