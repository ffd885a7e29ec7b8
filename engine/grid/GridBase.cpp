/*
 * Draws a node through a warped mesh: the subclass builds the triangles, the node is captured into
 * an offscreen picture, and the picture is drawn with those triangles.
 */
#include "engine/grid/GridBase.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/WindowMesh.h"

namespace engine {

// Raising the counts to 1 keeps cellSize() from dividing by zero.
GridBase::GridBase(Size area, int cols, int rows)
    : area_(area),
      cols_(std::max(1, cols)),
      rows_(std::max(1, rows)),
      perspective_(Vec2(area.width / 2, area.height / 2), area.height * kEyeDistance) {}

Size GridBase::cellSize() const {
  return Size(area_.width / static_cast<float>(cols_), area_.height / static_cast<float>(rows_));
}

void GridBase::draw(Renderer& renderer, const std::function<void(Renderer&)>& drawNode) {
  WindowMesh mesh(area_);
  buildMesh(mesh);
  // Checked before the capture, so an empty mesh costs no offscreen drawing.
  if (mesh.empty()) return;
  const Texture2D* picture = picture_.capture(renderer, area_, OffscreenPicture::pixelsPerPointOf(renderer), drawNode);
  renderer.drawTriangles(picture, mesh.vertices().data(), mesh.vertices().size(), AffineTransform::identity(),
                         BlendFunc::premultiplied());
}

}  // namespace engine
