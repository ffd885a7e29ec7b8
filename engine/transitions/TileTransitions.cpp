#include "engine/transitions/TileTransitions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/transitions/WindowMesh.h"

namespace engine {
namespace {

// A window cut into nearly square tiles of about `edge` points.
struct TileGrid {
  int cols;
  int rows;
  float tileW;
  float tileH;

  TileGrid(Size window, float edge)
      : cols(std::max(1, static_cast<int>(std::lround(window.width / edge)))),
        rows(std::max(1, static_cast<int>(std::lround(window.height / edge)))),
        tileW(window.width / static_cast<float>(cols)),
        tileH(window.height / static_cast<float>(rows)) {}

  size_t count() const { return static_cast<size_t>(cols) * static_cast<size_t>(rows); }
  Rect tile(int col, int row) const { return Rect(col * tileW, row * tileH, tileW, tileH); }
  // A tile's place along the grid, 0 at the first column or row and 1 at the last.
  float u(int col) const { return cols > 1 ? col / static_cast<float>(cols - 1) : 0; }
  float v(int row) const { return rows > 1 ? row / static_cast<float>(rows - 1) : 0; }
};

// How long each tile takes to go, as a share of the whole transition.
constexpr float kTileSpan = 0.3f;

}  // namespace

void TileFadeTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const TileGrid grid(window(), kTileSize);
  const float t = progress();
  WindowMesh tiles(window());
  for (int row = 0; row < grid.rows; ++row) {
    for (int col = 0; col < grid.cols; ++col) {
      const float start = tileDelay(grid.u(col), grid.v(row)) * (1 - kTileSpan);
      const float gone = std::clamp((t - start) / kTileSpan, 0.0f, 1.0f);
      if (gone >= 1) continue;
      const Rect source = grid.tile(col, row);
      const float keep = 1 - gone;
      const float w = source.size.width * keep;
      const float h = source.size.height * keep;
      tiles.addRect(Rect(source.midX() - w / 2, source.midY() - h / 2, w, h), source, opacityColor(255 * keep));
    }
  }
  if (tiles.empty()) return;
  drawPicture(renderer, captureOutgoing(renderer), tiles.vertices(), toWorld);
}

TileFadeBottomLeftTransition* TileFadeBottomLeftTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeBottomLeftTransition>(duration, incoming);
}
float TileFadeBottomLeftTransition::tileDelay(float u, float v) const { return 1 - (u + v) / 2; }

TileFadeDownTransition* TileFadeDownTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeDownTransition>(duration, incoming);
}
float TileFadeDownTransition::tileDelay(float, float v) const { return 1 - v; }

TileFadeTopRightTransition* TileFadeTopRightTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeTopRightTransition>(duration, incoming);
}
float TileFadeTopRightTransition::tileDelay(float u, float v) const { return (u + v) / 2; }

TileFadeUpTransition* TileFadeUpTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeUpTransition>(duration, incoming);
}
float TileFadeUpTransition::tileDelay(float, float v) const { return v; }

TurnOffTilesTransition* TurnOffTilesTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TurnOffTilesTransition>(duration, incoming);
}

void TurnOffTilesTransition::startEffect() {
  const TileGrid grid(window(), kTileSize);
  std::vector<size_t> order(grid.count());
  std::iota(order.begin(), order.end(), size_t{0});
  for (size_t i = order.size(); i > 1; --i) {
    std::swap(order[i - 1], order[engine::random() % i]);
  }
  offRank_.assign(order.size(), 0);
  for (size_t rank = 0; rank < order.size(); ++rank) offRank_[order[rank]] = rank;
  CompositeTransition::startEffect();
}

void TurnOffTilesTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const TileGrid grid(window(), kTileSize);
  if (offRank_.size() != grid.count()) return;
  const auto switchedOff = static_cast<size_t>(std::clamp(progress(), 0.0f, 1.0f) * static_cast<float>(grid.count()));
  WindowMesh tiles(window());
  for (int row = 0; row < grid.rows; ++row) {
    for (int col = 0; col < grid.cols; ++col) {
      const size_t tile = static_cast<size_t>(row) * static_cast<size_t>(grid.cols) + static_cast<size_t>(col);
      if (offRank_[tile] < switchedOff) continue;
      const Rect source = grid.tile(col, row);
      tiles.addRect(source, source, opacityColor(255));
    }
  }
  if (tiles.empty()) return;
  drawPicture(renderer, captureOutgoing(renderer), tiles.vertices(), toWorld);
}

}  // namespace engine
