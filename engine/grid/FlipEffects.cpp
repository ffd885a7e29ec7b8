/*
 * Turns each grid corner about an in-plane axis through the middle of the target's box, by an
 * angle proportional to progress; the two factories differ in the axis their class passes in.
 */
#include "engine/grid/FlipEffects.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/grid/Grid3D.h"
#include "engine/render/DepthProjection.h"
#include "engine/scene/Node.h"

namespace engine {

void Flip3D::updateGrid(float t) {
  Grid3D* grid = grid3D();
  if (!grid || !target_) return;
  const Size content = target_->contentSize();
  // The box is taken anew on each update, so the pivot follows a node that moves meanwhile.
  const Rect box = target_->nodeToWorldTransform().apply(Rect(0, 0, content.width, content.height));
  const Vec3 pivot(box.midX(), box.midY(), 0);
  const float radians = static_cast<float>(M_PI) * t;
  for (int row = 0; row <= grid->rows(); ++row) {
    for (int col = 0; col <= grid->cols(); ++col) {
      // Starting from the unmoved corner keeps the turns from adding up between updates.
      const Vec3 original = grid->originalVertex(col, row);
      grid->setVertex(col, row, pivot + turnAboutAxis(original.xy() - pivot.xy(), axis_, radians));
    }
  }
}

FlipX3D* FlipX3D::create(float duration) {
  auto* action = new FlipX3D();
  action->initGrid(duration, Size(kCols, kRows), "FlipX3D");
  return autoreleased(action);
}

FlipY3D* FlipY3D::create(float duration) {
  auto* action = new FlipY3D();
  action->initGrid(duration, Size(kCols, kRows), "FlipY3D");
  return autoreleased(action);
}

}  // namespace engine
