#include "engine/transitions/SplitTransitions.h"

#include "engine/transitions/WindowMesh.h"

namespace engine {

void SplitTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const float w = window().width;
  const float h = window().height;
  const float t = progress();
  WindowMesh strips(window());
  for (int i = 0; i < kStrips; ++i) {
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    Rect source;
    Vec2 shift;
    if (columns_) {
      source = Rect(w * i / kStrips, 0, w / kStrips, h);
      shift = Vec2(0, sign * h * t);
    } else {
      source = Rect(0, h * i / kStrips, w, h / kStrips);
      shift = Vec2(-sign * w * t, 0);
    }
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
