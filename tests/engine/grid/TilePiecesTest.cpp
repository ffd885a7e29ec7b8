/*
 * Checks the plain arithmetic beneath the tile and strip effects, without a stage or a renderer.
 * It covers how an area is cut into tiles, when a tile goes during a sweep, how a random order is
 * made and inverted, and how split strips lie and slide. The expected values are worked out by
 * hand for a 320 x 480 area or for shares between 0 and 1.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grid/RandomOrder.h"
#include "engine/grid/SplitStrips.h"
#include "engine/grid/TileLayout.h"
#include "engine/grid/TileSweep.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::TileSweep;
using engine::Vec2;

// Tiles are numbered row by row from the bottom, so column 3 of row 2 in 8 columns is 2 * 8 + 3 =
// 19. The u and v values run from 0 at the first tile to 1 at the last.
TEST(TileLayout, CutsTheAreaIntoEqualTilesFromTheLowerLeft) {
  const engine::TileLayout layout(Size(320, 480), 8, 12);
  EXPECT_EQ(layout.count(), 96u);
  EXPECT_EQ(layout.tile(0, 0), Rect(0, 0, 40, 40));
  EXPECT_EQ(layout.tile(7, 11), Rect(280, 440, 40, 40));
  EXPECT_EQ(layout.index(3, 2), 19u);
  EXPECT_FLOAT_EQ(layout.u(7), 1);
  EXPECT_FLOAT_EQ(layout.v(0), 0);
  const engine::TileLayout single(Size(320, 480), 0, -2);
  EXPECT_EQ(single.count(), 1u) << "at least one tile";
  // With one column there is no distance between first and last tile to divide by, and u must
  // still be 0.
  EXPECT_FLOAT_EQ(single.u(0), 0);
  const engine::TileLayout edged = engine::TileLayout::withTileEdge(Size(320, 480), 20);
  EXPECT_EQ(edged.cols, 16);
  EXPECT_EQ(edged.rows, 24);
}

TEST(TileSweep, StartsAtItsCornerOrEdgeAndEndsAtTheOtherOne) {
  struct Case {
    TileSweep sweep;
    Vec2 first;  // (u, v) of a tile that goes at once
    Vec2 last;   // and of one that goes last
  };
  for (const Case& c : {Case{TileSweep::TowardsTopRight, Vec2(0, 0), Vec2(1, 1)},
                        Case{TileSweep::TowardsBottomLeft, Vec2(1, 1), Vec2(0, 0)},
                        Case{TileSweep::Upwards, Vec2(0.3f, 0), Vec2(0.6f, 1)},
                        Case{TileSweep::Downwards, Vec2(0.3f, 1), Vec2(0.6f, 0)}}) {
    SCOPED_TRACE(static_cast<int>(c.sweep));
    EXPECT_FLOAT_EQ(engine::tileSweepDelay(c.sweep, c.first.x, c.first.y), 0);
    EXPECT_FLOAT_EQ(engine::tileSweepDelay(c.sweep, c.last.x, c.last.y), 1);
    EXPECT_FLOAT_EQ(engine::tileSweepDelay(c.sweep, 0.5f, 0.5f), 0.5f);
  }
}

// The arguments are delay, progress and span. A tile starts at delay * (1 - span) and takes span
// to go: with delay 1 and span 0.3 it starts at 0.7, so it is untouched at 0.69 and gone at 1.
TEST(TileSweep, EachTileGoesWithinItsSpanAndTheLastOneAtTheEnd) {
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0, 0, 0.3f), 0);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0, 0.15f, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0, 0.3f, 0.3f), 1);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(1, 0.69f, 0.3f), 0);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(1, 1, 0.3f), 1);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0.5f, 2, 0.3f), 1) << "clamped past the end";
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0.5f, -1, 0.3f), 0);
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0.5f, 0.49f, 0), 0) << "no span: all at once";
  EXPECT_FLOAT_EQ(engine::tileGoneShare(0.5f, 0.5f, 0), 1);
}

TEST(RandomOrder, IsAnArrangementDecidedByTheNumbersAndRanksInvertIt) {
  uint32_t state = 1;
  // Unsigned arithmetic wraps at 32 bits, so the same starting state gives the same numbers on
  // every platform.
  auto lcg = [&state] { return state = state * 1664525u + 1013904223u; };
  const std::vector<size_t> order = engine::randomOrder(50, lcg);
  std::vector<size_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<size_t> identity(50);
  std::iota(identity.begin(), identity.end(), size_t{0});
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(order, identity);
  // Back to the first seed: equal numbers must give an equal order.
  state = 1;
  EXPECT_EQ(engine::randomOrder(50, lcg), order);

  const std::vector<size_t> ranks = engine::ranksOf(order);
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(ranks[order[k]], k);
  // Without a number source the order stays as counted.
  EXPECT_EQ(engine::randomOrder(5, nullptr), (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(engine::randomOrder(0, lcg).empty());
}

TEST(SplitStrips, CoverTheAreaAndSlideInAlternateDirections) {
  const Size area(320, 480);
  EXPECT_EQ(engine::splitStrip(area, 4, 1, true), Rect(80, 0, 80, 480));
  EXPECT_EQ(engine::splitStrip(area, 4, 3, false), Rect(0, 360, 320, 120));
  // Even strips move up or left and odd ones down or right, by progress times the full side: half
  // of 480 is 240.
  EXPECT_EQ(engine::splitStripShift(area, 0, true, 0.5f), Vec2(0, 240));
  EXPECT_EQ(engine::splitStripShift(area, 1, true, 0.5f), Vec2(0, -240));
  EXPECT_EQ(engine::splitStripShift(area, 0, false, 1), Vec2(-320, 0));
  EXPECT_EQ(engine::splitStripShift(area, 3, false, 1), Vec2(320, 0));
}

}  // namespace
