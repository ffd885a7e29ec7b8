/*
 * Checks how the tile effects take the outgoing scene apart, by reading back the quads that the
 * recording renderer kept. The fade cases move the clock forward step by step, draw a frame at
 * each step and compare tile count and area with the step before. The turn-off tests reduce a
 * frame to a set of tile corners, so they can compare which tiles are left and not just how many.
 * Both rely on progress rising within one run.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/transitions/TileTransitions.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

constexpr size_t kTiles = 16 * 24;  // 20-point tiles over 320 x 480

// A tile is a quad of two triangles, so six vertices make one tile; 384 whole tiles arrive as 2304
// vertices.
size_t tilesIn(const std::vector<const RecordedDraw*>& pictures) {
  size_t vertices = 0;
  for (const RecordedDraw* draw : pictures) vertices += draw->vertices.size();
  return vertices / 6;
}

// Each tile as the window rectangle it shows, by its lower-left texture corner.
std::set<std::pair<int, int>> tileKeys(const std::vector<const RecordedDraw*>& pictures) {
  std::set<std::pair<int, int>> keys;
  for (const RecordedDraw* draw : pictures) {
    // Written as i + 5 < size, the bound skips an incomplete quad and still works at size 0, where
    // size() - 5 would wrap round.
    for (size_t i = 0; i + 5 < draw->vertices.size(); i += 6) {
      const Vec2 tex = draw->vertices[i].texCoord;  // the quad's lower-left corner
      // Texture y runs down from the top of the window, so it is flipped back here. A tile at (20,
      // 40) has the corner (0.0625, 0.9167), which gives 20 and 40 again; adding 0.5 before the
      // cast keeps a product such as 39.999 from being cut to 39.
      keys.insert({static_cast<int>(tex.x * kWinW + 0.5f), static_cast<int>((1 - tex.y) * kWinH + 0.5f)});
    }
  }
  return keys;
}

struct SweepCase {
  TransitionKind kind;
  int remainingSideX;  // where the tiles still shown lie half way: -1 left/below, 0 centre, +1 right/above
  int remainingSideY;
};

class TileFadeKinds : public TransitionFixture, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // Half way, the tiles still shown lie on the side the sweep goes to, and the ones going
  // shrink towards their centres as they fade.
  static void expectHalfWaySweep(const RecordedDraw& tiles, const SweepCase& c) {
    const Vec2 centre = tiles.centroid();
    // Within 20 points of the middle counts as centred: with a middle of 160, 165 gives 0, 181
    // gives 1 and 139 gives -1.
    const auto side = [](float value, float middle) { return value > middle + 20 ? 1 : value < middle - 20 ? -1 : 0; };
    EXPECT_EQ(side(centre.x, kWinW / 2), c.remainingSideX) << centre.x;
    EXPECT_EQ(side(centre.y, kWinH / 2), c.remainingSideY) << centre.y;
    bool someShrunkAndFaded = false;
    for (size_t i = 0; i + 5 < tiles.vertices.size(); i += 6) {
      // The first two vertices of a quad are the ends of its lower edge. A whole tile is 20 points
      // wide, so 19 leaves room for rounding.
      const float width = tiles.vertices[i + 1].position.x - tiles.vertices[i].position.x;
      if (width < 19 && tiles.vertices[i].color.a < 250) someShrunkAndFaded = true;
    }
    EXPECT_TRUE(someShrunkAndFaded);
  }
};

TEST_P(TileFadeKinds, TilesGoInASweepOverTheIncomingScene) {
  const SweepCase& c = GetParam();
  begin(c.kind, 1);
  drawFrame();
  EXPECT_EQ(tilesIn(picturesOf(kOutColor)), kTiles);

  size_t previous = kTiles;
  float previousArea = kWinW * kWinH;
  for (float progress : {0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 0.95f}) {
    SCOPED_TRACE(progress);
    advanceTo(progress);
    drawFrame();
    const RecordedDraw* under = directDrawOf(kInColor);
    ASSERT_NE(under, nullptr) << "the incoming scene is drawn whole underneath";
    const auto tiles = picturesOf(kOutColor);
    ASSERT_EQ(tiles.size(), 1u);
    // Both pointers lead into the renderer's one vector of draws, so the lower address is the
    // earlier draw. Drawn later, the incoming scene would cover the tiles.
    EXPECT_LT(under, tiles.front());
    const size_t count = tilesIn(tiles);
    EXPECT_LE(count, previous) << "a tile that has gone does not come back";
    EXPECT_LT(tiles[0]->area(), previousArea) << "less of the old scene as time goes on";
    previous = count;
    previousArea = tiles[0]->area();
    // At 0.2 tiles may have shrunk without one being gone, so there the area has to drop but the
    // count may still be full.
    if (progress >= 0.4f) {
      EXPECT_LT(count, kTiles);
    }
    // 0.5 is exact in binary, so the float step compares equal to the double literal.
    if (progress == 0.5f) expectHalfWaySweep(*tiles[0], c);
  }
  EXPECT_LT(previous, kTiles / 10);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, TileFadeKinds,
                         ::testing::Values(SweepCase{TransitionKind::FadeBottomLeft, -1, -1},
                                           SweepCase{TransitionKind::FadeDown, 0, -1},
                                           SweepCase{TransitionKind::FadeTopRight, 1, 1},
                                           SweepCase{TransitionKind::FadeUp, 0, 1}),
                         [](const ::testing::TestParamInfo<SweepCase>& param) {
                           return engine::transitionKindName(param.param.kind);
                         });

class TurnOffTiles : public TransitionFixture {
 protected:
  std::set<std::pair<int, int>> tilesAt(float progress) {
    advanceTo(progress);
    drawFrame();
    return tileKeys(picturesOf(kOutColor));
  }
};

TEST_F(TurnOffTiles, SwitchesTilesOffOneByOneForGood) {
  begin(TransitionKind::TurnOffTiles, 1);
  const auto first = tilesAt(0);
  EXPECT_EQ(first.size(), kTiles);
  const auto quarter = tilesAt(0.25f);
  const auto half = tilesAt(0.5f);
  const auto late = tilesAt(0.9f);
  // Of 384 tiles, 288, 192 and about 38 should be left; the margin of 1 covers rounding to whole
  // tiles.
  EXPECT_NEAR(static_cast<double>(quarter.size()), kTiles * 0.75, 1);
  EXPECT_NEAR(static_cast<double>(half.size()), kTiles * 0.5, 1);
  EXPECT_NEAR(static_cast<double>(late.size()), kTiles * 0.1, 1);
  // std::includes needs sorted ranges, which std::set provides.
  EXPECT_TRUE(std::includes(quarter.begin(), quarter.end(), half.begin(), half.end())) << "a tile once off stays off";
  EXPECT_TRUE(std::includes(half.begin(), half.end(), late.begin(), late.end()));
  // Tiles are whole, at their own place.
  const RecordedDraw* picture = picturesOf(kOutColor).front();
  EXPECT_NEAR(picture->area(), static_cast<float>(late.size()) * 400, 1);
  EXPECT_NE(directDrawOf(kInColor), nullptr);
}

TEST_F(TurnOffTiles, TheOrderIsRandomAndComesFromTheEngineSource) {
  begin(TransitionKind::TurnOffTiles, 1);
  const auto half = tilesAt(0.5f);
  // Not a sweep: both halves of the window, both sides, still have tiles and have lost some.
  int lowerKept = 0, upperKept = 0, leftKept = 0, rightKept = 0;
  for (const auto& [x, y] : half) {
    (y < kWinH / 2 ? lowerKept : upperKept) += 1;
    (x < kWinW / 2 ? leftKept : rightKept) += 1;
  }
  // Each half of the window holds 192 tiles, so about 96 should be left in it. The bounds are a
  // quarter and three quarters of 192, wide enough for chance but not for a sweep, which would
  // empty one side.
  for (int kept : {lowerKept, upperKept, leftKept, rightKept}) {
    EXPECT_GT(kept, 48);
    EXPECT_LT(kept, 144);
  }

  // The same seed gives the same order; another seed another one.
  auto rerun = [this](uint32_t seed) {
    // The seed has to be set before the transition begins. 1234 is also what SetUp uses, so that
    // rerun must repeat the first run.
    restart(seed);
    begin(TransitionKind::TurnOffTiles, 1);
    return tilesAt(0.5f);
  };
  EXPECT_EQ(rerun(1234), half);
  EXPECT_NE(rerun(99), half);
}

}  // namespace
}  // namespace transition_test
