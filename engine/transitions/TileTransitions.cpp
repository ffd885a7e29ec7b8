/*
 * Uncovers the incoming scene by drawing it whole and laying the remaining tiles of the outgoing
 * scene's picture over it. Both effects rebuild the tile grid and one mesh on each draw, leave out
 * tiles that have gone, and skip the capture once none remain. The fade derives each tile's state
 * from its place in the sweep and the progress alone. The switch-off effect needs an order that
 * stays fixed between draws, so it prepares that in startEffect.
 */
#include "engine/transitions/TileTransitions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/grid/RandomOrder.h"
#include "engine/grid/TileLayout.h"
#include "engine/render/WindowMesh.h"

namespace engine {
namespace {

// How long each tile takes to go, as a share of the whole transition.
constexpr float kTileSpan = 0.3f;

}  // namespace

void TileFadeTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const TileLayout grid = TileLayout::withTileEdge(window(), kTileSize);
  const float t = progress();
  WindowMesh tiles(window());
  for (int row = 0; row < grid.rows; ++row) {
    for (int col = 0; col < grid.cols; ++col) {
      // The grid position sets when a tile starts to go; from then on its share rises until it
      // reaches 1.
      const float gone = tileGoneShare(tileSweepDelay(sweep_, grid.u(col), grid.v(row)), t, kTileSpan);
      if (gone >= 1) continue;
      const Rect source = grid.tile(col, row);
      const float keep = 1 - gone;
      const float w = source.size.width * keep;
      const float h = source.size.height * keep;
      // The full source tile is mapped onto a smaller centred rectangle, so its picture shrinks
      // rather than being cropped. A 20-point tile with gone = 0.25 is drawn 15 points wide at
      // three quarters of full opacity.
      tiles.addRect(Rect(source.midX() - w / 2, source.midY() - h / 2, w, h), source, opacityColor(255 * keep));
    }
  }
  if (tiles.empty()) return;
  drawPicture(renderer, captureOutgoing(renderer), tiles.vertices(), toWorld);
}

TileFadeBottomLeftTransition* TileFadeBottomLeftTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeBottomLeftTransition>(duration, incoming);
}
TileFadeDownTransition* TileFadeDownTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeDownTransition>(duration, incoming);
}
TileFadeTopRightTransition* TileFadeTopRightTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeTopRightTransition>(duration, incoming);
}
TileFadeUpTransition* TileFadeUpTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TileFadeUpTransition>(duration, incoming);
}

TurnOffTilesTransition* TurnOffTilesTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<TurnOffTilesTransition>(duration, incoming);
}

void TurnOffTilesTransition::startEffect() {
  const TileLayout grid = TileLayout::withTileEdge(window(), kTileSize);
  // Turning the order into ranks lets the draw loop decide on a tile with one lookup. Drawing the
  // random numbers here, not per frame, keeps a tile that is off from coming back.
  offRank_ = ranksOf(randomOrder(grid.count(), [] { return engine::random(); }));
  CompositeTransition::startEffect();
}

void TurnOffTilesTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  drawDirectly(renderer, incoming(), toWorld);
  const TileLayout grid = TileLayout::withTileEdge(window(), kTileSize);
  // Ranks made for a different tile count would be indexed wrongly, so just the incoming scene is
  // shown then.
  if (offRank_.size() != grid.count()) return;
  // Rounds down: with 1200 tiles, t = 0.25 switches off ranks 0 to 299, and t = 1 removes them
  // all.
  const auto switchedOff = static_cast<size_t>(std::clamp(progress(), 0.0f, 1.0f) * static_cast<float>(grid.count()));
  WindowMesh tiles(window());
  for (int row = 0; row < grid.rows; ++row) {
    for (int col = 0; col < grid.cols; ++col) {
      if (offRank_[grid.index(col, row)] < switchedOff) continue;
      const Rect source = grid.tile(col, row);
      tiles.addRect(source, source, opacityColor(255));
    }
  }
  if (tiles.empty()) return;
  drawPicture(renderer, captureOutgoing(renderer), tiles.vertices(), toWorld);
}

}  // namespace engine
