/*
 * Draws a card flip by turning a grid of window points about an axis, projecting them and
 * texturing the result with a picture of one scene. The concrete classes differ just in the axis
 * and zoom flag they pass to the shared base, which does the drawing. The pictures switch at half
 * progress, when the card is edge-on and the change can't be seen.
 */
#include "engine/transitions/FlipTransitions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DepthProjection.h"
#include "engine/render/WindowMesh.h"

namespace engine {
namespace {

// Enough cells that the perspective looks straight-edged and evenly foreshortened.
constexpr int kGridCols = 8;
constexpr int kGridRows = 12;
// The viewer's distance from the window plane, in window heights.
constexpr float kEyeDistance = 1.5f;

}  // namespace

FlipTransition::FlipTransition(Vec2 axis, bool zoom) : axis_(axis), zoom_(zoom) {
  const float length = axis_.length();
  // A zero-length axis has no direction to normalise, so the vertical axis stands in for it.
  axis_ = length > 0 ? axis_ * (1 / length) : Vec2(0, 1);
}

void FlipTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  const float t = std::clamp(progress(), 0.0f, 1.0f);
  const bool firstHalf = t < 0.5f;
  // Restarts for each half: t = 0.25 and t = 0.75 both give 0.5, which becomes a turn of 45
  // degrees for the outgoing face and -45 for the incoming one.
  const float half = firstHalf ? 2 * t : 2 * t - 1;
  // The outgoing face turns from 0 to 90 degrees, the incoming one from -90 to 0: one turn.
  const float radians = static_cast<float>(M_PI) / 2 * (firstHalf ? half : half - 1);
  const float sine = std::sin(radians);
  const float zoom = zoom_ ? std::max(t, 1 - t) : 1.0f;
  const Vec2 centre(window().width / 2, window().height / 2);
  // Based on the longer side so that the eye stays clear of the card: a turned point comes at most
  // half a diagonal nearer, about 0.71 of that side at most.
  const float eye = std::max(window().width, window().height) * kEyeDistance;
  // Runs from 255 facing the viewer down to 166 edge-on (255 * 0.65, rounded).
  const auto shade = static_cast<unsigned char>(std::lround(255 * (1 - 0.35f * std::fabs(sine))));
  const Color4B color{shade, shade, shade, 255};
  const DepthProjection viewer(centre, eye);

  WindowMesh card(window());
  card.addWarpedGrid(kGridCols, kGridRows, [&](Vec2 p) {
    const Vec3 turned = turnAboutAxis((p - centre) * zoom, axis_, radians);
    return WindowMesh::WarpedPoint{viewer.project(Vec3(centre, 0) + turned), turned.z, color};
  });
  drawPicture(renderer, firstHalf ? captureOutgoing(renderer) : captureIncoming(renderer), card.vertices(), toWorld);
}

FlipAngularTransition* FlipAngularTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<FlipAngularTransition>(duration, incoming);
}
FlipXTransition* FlipXTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<FlipXTransition>(duration, incoming);
}
FlipYTransition* FlipYTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<FlipYTransition>(duration, incoming);
}
ZoomFlipAngularTransition* ZoomFlipAngularTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ZoomFlipAngularTransition>(duration, incoming);
}
ZoomFlipXTransition* ZoomFlipXTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ZoomFlipXTransition>(duration, incoming);
}
ZoomFlipYTransition* ZoomFlipYTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ZoomFlipYTransition>(duration, incoming);
}

}  // namespace engine
