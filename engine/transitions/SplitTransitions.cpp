/*
 * Draws the incoming scene whole, then the outgoing scene's picture as strips in one mesh, each
 * moved by a shift that depends on the progress.
 */
#include "engine/transitions/SplitTransitions.h"

#include "engine/grid/SplitStrips.h"
#include "engine/render/WindowMesh.h"

namespace engine {

void SplitTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const float t = progress();
  WindowMesh strips(window());
  for (int i = 0; i < kStrips; ++i) {
    const Rect source = splitStrip(window(), kStrips, i, columns_);
    const Vec2 shift = splitStripShift(window(), i, columns_, t);
    // Only the target rectangle moves. The source stays at the strip's original place, so each
    // strip carries its own part of the picture along instead of revealing another part.
    strips.addRect(Rect(source.minX() + shift.x, source.minY() + shift.y, source.size.width, source.size.height),
                   source, opacityColor(255));
  }
  drawPicture(renderer, captureOutgoing(renderer), strips.vertices(), toWorld);
}

SplitColumnsTransition* SplitColumnsTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SplitColumnsTransition>(duration, incoming);
}
SplitRowsTransition* SplitRowsTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<SplitRowsTransition>(duration, incoming);
}

}  // namespace engine
