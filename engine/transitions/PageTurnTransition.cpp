#include "engine/transitions/PageTurnTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/WindowMesh.h"

namespace engine {
namespace {

constexpr int kGridCols = 16;
constexpr int kGridRows = 24;
constexpr float kPi = static_cast<float>(M_PI);

unsigned char level(float brightness) {
  return static_cast<unsigned char>(std::lround(255 * std::clamp(brightness, 0.0f, 1.0f)));
}

// The page lies in the window plane. Measured along `normal` (which points at the lifted
// corner), everything beyond the fold line at `fold` is rolled around a cylinder of `radius`
// lying on the page, and what passes half way round lies flat again on top, facing down.
struct Curl {
  Vec2 normal;
  float fold;
  float radius;

  WindowMesh::WarpedPoint apply(Vec2 p) const {
    const float along = p.x * normal.x + p.y * normal.y;
    const float rolled = along - fold;
    if (rolled <= 0) return {p, 0, Color4B{255, 255, 255, 255}};
    float placed;
    float height;
    float brightness;
    const float halfTurn = kPi * radius;
    if (rolled < halfTurn) {
      const float angle = rolled / radius;
      placed = fold + radius * std::sin(angle);
      height = radius * (1 - std::cos(angle));
      // Facing the viewer it darkens as it turns away; past a quarter turn its back shows.
      brightness = angle < kPi / 2 ? 1 - 0.35f * std::sin(angle) : 0.65f - 0.2f * std::cos(angle);
    } else {
      placed = fold - (rolled - halfTurn);
      height = 2 * radius;
      brightness = 0.85f;
    }
    const unsigned char shade = level(brightness);
    return {p + normal * (placed - along), height, Color4B{shade, shade, shade, 255}};
  }
};

}  // namespace

PageTurnTransition* PageTurnTransition::create(float duration, Scene* incoming, bool backwards) {
  PageTurnTransition* transition = createTransitionOfType<PageTurnTransition>(duration, incoming);
  if (transition) transition->backwards_ = backwards;
  return transition;
}

void PageTurnTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  const float w = window().width;
  const float h = window().height;
  const float diagonal = std::sqrt(w * w + h * h);
  if (diagonal <= 0) return;
  const float t = std::clamp(progress(), 0.0f, 1.0f);
  const float turned = backwards_ ? 1 - t : t;

  Curl curl;
  // Towards the bottom-right corner, across the diagonal from the top-left one.
  curl.normal = Vec2(w / diagonal, -h / diagonal);
  curl.radius = std::min(w, h) / 6;
  const float nearest = -h * h / diagonal;  // the top-left corner, along the normal
  const float farthest = w * w / diagonal;  // the bottom-right corner
  // At the end the fold has moved far enough for the whole page to be rolled over and away.
  const float end = nearest - kPi * curl.radius / 2 - 1;
  curl.fold = farthest + (end - farthest) * turned;

  drawDirectly(renderer, backwards_ ? outgoing() : incoming(), toWorld);
  WindowMesh page(window());
  page.addWarpedGrid(kGridCols, kGridRows, [&curl](Vec2 p) { return curl.apply(p); });
  drawPicture(renderer, backwards_ ? captureIncoming(renderer) : captureOutgoing(renderer), page.vertices(), toWorld);
}

}  // namespace engine
