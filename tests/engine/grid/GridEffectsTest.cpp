/*
 * Runs grid effects on a picture and checks the rendered pixels, and in a few places the grid's
 * own vertices. A test usually paints a picture from a colour function, keeps a plain frame for
 * comparison, starts an action, moves time forward with tickTo and compares again. Apart from one
 * of 0.5, the actions last 1, so the time given to tickTo can be read as progress. Tables of cases
 * cover what groups of effects share, and the other fixtures check the geometry, randomness and
 * ending of particular ones. The random effects depend on order: the seed has to be set before the
 * action draws from it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GridStage.h"
#include "engine/base/Random.h"
#include "engine/grid/DistortEffects.h"
#include "engine/grid/FlipEffects.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/ShakyEffects.h"
#include "engine/grid/TileFadeEffects.h"
#include "engine/grid/TileMotionEffects.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/grid/WaveEffects.h"
#include "engine/support/CaseName.h"

namespace grid_test {
namespace {

using engine::Size;
using engine::Vec2;

// Cells of 20 points alternate in red, while green grows with x and blue with y. The ramps keep
// equal cells apart: moving by 40 points lands on the same kind of cell, but changes green by
// about 32.
Rgb checker(int x, int y) {
  const bool light = ((x / 20) + (y / 20)) % 2 != 0;
  return {light ? 230 : 40, x * 255 / 320, 40 + y * 200 / 480};
}

// A plain white picture makes black mean uncovered, so lit pixels measure how much of it is left.
Rgb white(int, int) { return {255, 255, 255}; }

// Holds a factory instead of an action, because the table is built before any test runs and the
// action has to be created inside its own test. endsHidden marks the effects that leave the node
// invisible when they finish.
struct KindCase {
  std::string name;
  std::function<engine::GridAction*()> make;
  bool endsHidden;
};

class GridKinds : public GridStage, public ::testing::WithParamInterface<KindCase> {};

TEST_P(GridKinds, DistortsThePictureWhileItRunsAndDrawsItNormallyAfter) {
  const KindCase& c = GetParam();
  engine::Sprite* sprite = addPicture(checker);
  const engine::Image plain = frame();
  sprite->runAction(c.make());
  // Half way is left out because a single twirl is untwisted there and would match the plain
  // picture.
  for (float progress : {0.2f, 0.4f, 0.7f}) {
    SCOPED_TRACE(progress);
    tickTo(progress);
    EXPECT_NE(sprite->grid(), nullptr);
    // More than one pixel in a hundred must differ, so a few stray edge pixels do not count as an
    // effect.
    EXPECT_GT(differingPixels(frame(), plain), kPixW * kPixH / 100) << "the picture is visibly changed";
  }
  // Reaching the full duration ends the action, which must also take its grid off the node.
  tickTo(1);
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->grid(), nullptr);
  if (c.endsHidden) {
    EXPECT_FALSE(sprite->isVisible()) << "the picture has gone, and the node with it";
    EXPECT_EQ(litPixels(frame()), 0);
    // The ending hid the node, so it is shown again to let the last comparison serve both groups.
    sprite->setVisible(true);
  } else {
    EXPECT_TRUE(sprite->isVisible());
  }
  // The 0 allows no colour difference at all: the plain drawing path has to be back, not a flat
  // grid that merely looks similar.
  EXPECT_EQ(differingPixels(frame(), plain, 0), 0) << "drawn exactly as before the effect";
}

// A new effect joins the shared check by adding a row. Set its last value to true only if the
// effect removes the whole picture, since the test then expects an invisible node at the end.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridKinds,
    ::testing::Values(
        KindCase{"Shaky3D", [] { return engine::Shaky3D::create(1, Size(16, 24), 5, true); }, false},
        KindCase{"Waves3D", [] { return engine::Waves3D::create(1, Size(16, 24), 2, 40); }, false},
        KindCase{"FlipX3D", [] { return engine::FlipX3D::create(1); }, false},
        KindCase{"FlipY3D", [] { return engine::FlipY3D::create(1); }, false},
        KindCase{"Ripple3D", [] { return engine::Ripple3D::create(1, Size(32, 48), Vec2(160, 240), 200, 2, 160); },
                 false},
        KindCase{"Liquid", [] { return engine::Liquid::create(1, Size(16, 24), 2, 15); }, false},
        KindCase{"Waves", [] { return engine::Waves::create(1, Size(16, 24), 2, 15, true, true); }, false},
        KindCase{"Twirl", [] { return engine::Twirl::create(1, Size(16, 24), Vec2(160, 240), 1, 1.5f); }, false},
        KindCase{"ShakyTiles3D", [] { return engine::ShakyTiles3D::create(1, Size(16, 24), 5, false); }, false},
        KindCase{"ShatteredTiles3D", [] { return engine::ShatteredTiles3D::create(1, Size(16, 24), 5, true); }, false},
        KindCase{"ShuffleTiles", [] { return engine::ShuffleTiles::create(1, Size(8, 12), 3); }, false},
        KindCase{"FadeOutTRTiles", [] { return engine::FadeOutTRTiles::create(1, Size(16, 24)); }, true},
        KindCase{"FadeOutBLTiles", [] { return engine::FadeOutBLTiles::create(1, Size(16, 24)); }, true},
        KindCase{"FadeOutUpTiles", [] { return engine::FadeOutUpTiles::create(1, Size(16, 24)); }, true},
        KindCase{"FadeOutDownTiles", [] { return engine::FadeOutDownTiles::create(1, Size(16, 24)); }, true},
        KindCase{"TurnOffTiles", [] { return engine::TurnOffTiles::create(1, Size(16, 24)); }, true},
        KindCase{"WavesTiles3D", [] { return engine::WavesTiles3D::create(1, Size(8, 12), 2, 60); }, false},
        KindCase{"JumpTiles3D", [] { return engine::JumpTiles3D::create(1, Size(8, 12), 2, 60); }, false},
        KindCase{"SplitRows", [] { return engine::SplitRows::create(1, 5); }, false},
        KindCase{"SplitCols", [] { return engine::SplitCols::create(1, 4); }, false},
        KindCase{"Lens3D", [] { return engine::Lens3D::create(1, Size(32, 48), Vec2(160, 240), 100); }, false}),
    engine::testing::caseName<KindCase>);

// --- waves --------------------------------------------------------------------------------

class GridWaves : public GridStage {
 protected:
  // The lowest window y at or above `from` where column x shows red.
  static float firstRedAbove(const engine::Image& image, float x, float from) {
    // The step is one pixel, so the boundary is found to well within the tolerances of 2 and 2.5
    // points.
    for (float y = from; y < kWinH; y += 1 / kScale) {
      if (near(colourAt(image, x, y), {255, 0, 0})) return y;
    }
    // No window point has a negative y, so a missing red stripe fails the comparison instead of
    // passing for a position.
    return -1;
  }
};

TEST_F(GridWaves, HorizontalWavesMoveThePictureUpAndDownAlongItsWidth) {
  // Red and blue stripes 20 points high; a red one begins at y = 240.
  engine::Sprite* sprite = addPicture([](int, int y) { return (y / 20) % 2 == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
  const engine::Image plain = frame();
  // The search starts at 230, inside the blue stripe from 220 to 240, so the first red met is the
  // boundary and not part of a lower stripe.
  EXPECT_NEAR(firstRedAbove(plain, 100, 230), 240, 2);
  constexpr float kAmplitude = 12;
  // The two flags switch the horizontal and the vertical wave; only the first is wanted here.
  sprite->runAction(engine::Waves::create(1, Size(16, 24), 1, kAmplitude, true, false));
  tickTo(0.25f);
  const engine::Image waved = frame();
  // A quarter of the way the phase is a quarter turn, plus 0.01 radians per point along x.
  for (float x : {100.0f, 260.0f}) {
    SCOPED_TRACE(x);
    // At x = 100 this is 12 * sin(pi / 2 + 1), about 6.5 up, which puts the boundary near 246.5.
    // At x = 260 it is about 10.3 down, near 229.7. The two columns move in opposite directions,
    // so a picture shifted as a whole would fail.
    const float shift = kAmplitude * std::sin(static_cast<float>(M_PI) / 2 + x * 0.01f);
    // Searched upwards from inside the blue stripe below the boundary.
    EXPECT_NEAR(firstRedAbove(waved, x, 230 + shift), 240 + shift, 2.5f);
  }
}

TEST_F(GridWaves, HorizontalWavesLeaveEveryPointInItsColumn) {
  // Vertical stripes: moving up and down inside the picture changes nothing.
  engine::Sprite* sprite = addPicture([](int x, int) { return (x / 20) % 2 == 0 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; });
  const engine::Image plain = frame();
  sprite->runAction(engine::Waves::create(1, Size(16, 24), 1, 12, true, false));
  tickTo(0.25f);
  const engine::Image waved = frame();
  int changed = 0;
  // The outer 40 points are skipped because the edges of the picture itself move by up to 12 there
  // and uncover the background.
  for (float y = 40; y < kWinH - 40; y += 2) {
    for (float x = 0; x < kWinW; x += 2) {
      if (!near(colourAt(waved, x, y), colourAt(plain, x, y), 8)) ++changed;
    }
  }
  EXPECT_EQ(changed, 0);
  // Guards the check above, which would also pass if no wave had been applied.
  EXPECT_GT(differingPixels(waved, plain), 0) << "the top and bottom edges do wave";
}

// --- tiles that shrink away -----------------------------------------------------------------

struct SweepCase {
  std::string name;
  std::function<engine::GridAction*()> make;
  // Orders the tiles of an 8 x 12 grid: a smaller key goes earlier.
  std::function<float(int col, int row)> key;
};

class GridTileSweeps : public GridStage, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // Lit pixels inside each 40-point tile, row by row from the bottom.
  std::vector<int> tileAreas() const {
    const engine::Image image = frame();
    std::vector<int> areas;
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 8; ++col) {
        int lit = 0;
        // Takes the points 1, 3, ... 39 of the tile in each direction, so a whole tile gives 20 *
        // 20 = 400 samples. Starting one point in keeps off the border shared with the
        // neighbouring tile.
        for (float y = row * 40 + 1; y < row * 40 + 40; y += 2) {
          for (float x = col * 40 + 1; x < col * 40 + 40; x += 2) {
            if (!near(colourAt(image, x, y), kBlack)) ++lit;
          }
        }
        // The index is row * 8 + col; the test takes it apart again with % 8 and / 8.
        areas.push_back(lit);
      }
    }
    return areas;
  }
};

TEST_P(GridTileSweeps, RemoveTilesInTheOrderOfTheirSweep) {
  const SweepCase& c = GetParam();
  engine::Sprite* sprite = addPicture(white);
  sprite->runAction(c.make());
  // Must agree with the sampling step in tileAreas, which yields 20 samples each way.
  constexpr int kWholeTile = 20 * 20;
  // One more than the 38400 samples of the full picture, so the first strict comparison holds even
  // when nothing has gone at progress 0.
  int previousTotal = 8 * 12 * kWholeTile + 1;
  // Stops short of 1, where the action would end and hide the node.
  for (float progress : {0.0f, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 0.95f}) {
    SCOPED_TRACE(progress);
    tickTo(progress);
    const std::vector<int> areas = tileAreas();
    int total = 0;
    for (int area : areas) total += area;
    EXPECT_LT(total, previousTotal) << "less of the picture as time goes on";
    previousTotal = total;
    // Compares every tile with every other, so the order is checked across the whole grid and not
    // just between neighbours.
    for (size_t a = 0; a < areas.size(); ++a) {
      for (size_t b = 0; b < areas.size(); ++b) {
        const float keyA = c.key(static_cast<int>(a % 8), static_cast<int>(a / 8));
        const float keyB = c.key(static_cast<int>(b % 8), static_cast<int>(b / 8));
        // The margin treats keys that differ only by rounding as equal, and equal keys set no
        // order. In the diagonal sweep, column 7 of row 0 and column 0 of row 11 both have key 1.
        if (keyA + 1e-3f < keyB) {
          // Four samples of 400 are allowed for pixels on tile edges. The assertion stops at the
          // first wrong pair, where an expectation could report thousands of the 9216.
          ASSERT_LE(areas[a], areas[b] + 4) << "tile " << a << " goes before tile " << b;
        }
      }
    }
    // An exact comparison works because progress is copied from the same 0.5f literal. The middle
    // is the one time that shows both ends of a sweep: tiles already gone and tiles not yet
    // touched.
    if (progress == 0.5f) {
      const auto first = std::min_element(areas.begin(), areas.end());
      const auto last = std::max_element(areas.begin(), areas.end());
      EXPECT_EQ(*first, 0) << "the first tiles have gone";
      EXPECT_EQ(*last, kWholeTile) << "the last ones are still whole";
    }
  }
}

// Only the order of the keys matters, not their size. Towards the top right, tile (0, 0) has key 0
// and goes first, while tile (7, 11) has key 2 and goes last; the opposite sweeps negate the key.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, GridTileSweeps,
    ::testing::Values(SweepCase{"TowardsTopRight", [] { return engine::FadeOutTRTiles::create(1, Size(8, 12)); },
                                [](int col, int row) { return col / 7.0f + row / 11.0f; }},
                      SweepCase{"TowardsBottomLeft", [] { return engine::FadeOutBLTiles::create(1, Size(8, 12)); },
                                [](int col, int row) { return -(col / 7.0f + row / 11.0f); }},
                      SweepCase{"Upwards", [] { return engine::FadeOutUpTiles::create(1, Size(8, 12)); },
                                [](int, int row) { return static_cast<float>(row); }},
                      SweepCase{"Downwards", [] { return engine::FadeOutDownTiles::create(1, Size(8, 12)); },
                                [](int, int row) { return static_cast<float>(-row); }}),
    engine::testing::caseName<SweepCase>);

// --- flips --------------------------------------------------------------------------------

struct FlipCase {
  std::string name;
  std::function<engine::GridAction*()> make;
  bool vertical;  // the picture is split top and bottom, and turns about the horizontal axis
};

class GridFlips : public GridStage, public ::testing::WithParamInterface<FlipCase> {
 protected:
  // The extent of the lit picture across the turn, along the line through the window centre.
  float litExtent(const engine::Image& image, bool vertical) const {
    // The limits start crossed over, so a line with no lit point leaves hi below lo and the result
    // is 0. The extent is the last lit position minus the first, which makes it 319 for a full
    // width of 320.
    float lo = 1e9f, hi = -1e9f;
    const float length = vertical ? kWinH : kWinW;
    for (float s = 0; s < length; s += 1) {
      const Rgb c = vertical ? colourAt(image, kWinW / 2, s) : colourAt(image, s, kWinH / 2);
      if (near(c, kBlack)) continue;
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    return hi >= lo ? hi - lo : 0;
  }
  // The colour on the near (low) side and on the far (high) side of the axis.
  static Rgb lowSide(const engine::Image& image, bool vertical) {
    // The probes lie 70 points either side of the centre at 160, or 100 either side of 240 when
    // vertical. At 45 degrees about 113 and 170 points remain on each side, so they still hit the
    // picture.
    return vertical ? colourAt(image, kWinW / 2, 140) : colourAt(image, 90, kWinH / 2);
  }
  static Rgb highSide(const engine::Image& image, bool vertical) {
    return vertical ? colourAt(image, kWinW / 2, 340) : colourAt(image, 230, kWinH / 2);
  }
};

TEST_P(GridFlips, SqueezeThePictureToEdgeOnAndShowItsBack) {
  const FlipCase& c = GetParam();
  constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};
  const bool vertical = c.vertical;
  // Red on the low side (left, or bottom), blue on the high side.
  engine::Sprite* sprite =
      addPicture([vertical, kRed, kBlue](int x, int y) { return (vertical ? y < 240 : x < 160) ? kRed : kBlue; });
  const float full = vertical ? kWinH : kWinW;
  sprite->runAction(c.make());

  tickTo(0.25f);
  engine::Image image = frame();
  // A quarter turn of the way, seen at 45 degrees: about cos 45 of the width, in perspective.
  EXPECT_GT(litExtent(image, vertical), 0.6f * full);
  // The flat value is cos 45, about 0.71, or 226 points of a 320-point width. The band from 0.6 to
  // 0.85 leaves room for perspective, which enlarges one half and shrinks the other.
  EXPECT_LT(litExtent(image, vertical), 0.85f * full);
  EXPECT_TRUE(near(lowSide(image, vertical), kRed));
  EXPECT_TRUE(near(highSide(image, vertical), kBlue));

  tickTo(0.5f);
  image = frame();
  // A few points are tolerated, 16 of 320 or 24 of 480, because an edge-on picture may still cover
  // a thin line.
  EXPECT_LT(litExtent(image, vertical), 0.05f * full) << "edge-on half way";

  tickTo(0.75f);
  image = frame();
  // At 135 degrees the width is back to that of 45 degrees, so only the swapped colours tell the
  // two apart.
  EXPECT_GT(litExtent(image, vertical), 0.6f * full);
  EXPECT_TRUE(near(lowSide(image, vertical), kBlue)) << "the back shows the picture mirrored";
  EXPECT_TRUE(near(highSide(image, vertical), kRed));
}

// FlipX3D narrows the picture from left to right, so it is measured along x; FlipY3D does so from
// top to bottom and is measured along y.
INSTANTIATE_TEST_SUITE_P(Turns, GridFlips,
                         ::testing::Values(FlipCase{"FlipX3D", [] { return engine::FlipX3D::create(1); }, false},
                                           FlipCase{"FlipY3D", [] { return engine::FlipY3D::create(1); }, true}),
                         engine::testing::caseName<FlipCase>);

// --- lens and ripple ----------------------------------------------------------------------

class GridCentredEffects : public GridStage {
 protected:
  // Pixels that changed farther than `radius` from `centre`.
  static int changedOutside(const engine::Image& a, const engine::Image& b, Vec2 centre, float radius) {
    int changed = 0;
    // Sampling every second point each way looks at a quarter of the window's points, so the
    // result counts samples and not pixels.
    for (float y = 1; y < kWinH; y += 2) {
      for (float x = 1; x < kWinW; x += 2) {
        // A point exactly on the circle counts as inside and is skipped.
        if (Vec2(x, y).distance(centre) <= radius) continue;
        if (!near(colourAt(a, x, y), colourAt(b, x, y), 8)) ++changed;
      }
    }
    return changed;
  }
  // Uses the same sampling step for any image, so two counts can be divided to compare areas.
  static int countColour(const engine::Image& image, Rgb colour) {
    int count = 0;
    for (float y = 1; y < kWinH; y += 2) {
      for (float x = 1; x < kWinW; x += 2) {
        if (near(colourAt(image, x, y), colour)) ++count;
      }
    }
    return count;
  }
};

TEST_F(GridCentredEffects, TheLensMagnifiesAtItsCentreAndLeavesTheRestAlone) {
  constexpr Rgb kRed{255, 0, 0};
  const Vec2 centre(160, 240);
  // A red square of 20 points at the lens's centre, on a checker.
  engine::Sprite* sprite = addPicture([kRed](int x, int y) {
    // The checker contains no red, so only the square is counted as red, before and under the
    // lens.
    return std::abs(x - 160) < 10 && std::abs(y - 240) < 10 ? kRed : Rgb{0, (x / 10 + y / 10) % 2 ? 200 : 60, 0};
  });
  const engine::Image plain = frame();
  const int plainRed = countColour(plain, kRed);
  sprite->runAction(engine::Lens3D::create(1, Size(32, 48), centre, 100));
  tickTo(0.3f);
  const engine::Image lensed = frame();
  // This is a ratio of areas: a square twice as wide and twice as high would give 4. The accepted
  // range reaches lower, since the magnification weakens away from the centre.
  const float ratio = static_cast<float>(countColour(lensed, kRed)) / static_cast<float>(plainRed);
  // About twice as wide each way at the centre.
  EXPECT_GT(ratio, 3.0f);
  EXPECT_LT(ratio, 4.2f);
  // Grid cells are 10 points wide, and one that straddles the rim is stretched as a whole. Its
  // diagonal is about 14.1, so 15 extra points cover the spill.
  EXPECT_EQ(changedOutside(lensed, plain, centre, 100 + 15), 0);
  tickTo(0.6f);
  // An exact match at two different times shows that the lens does not depend on progress while it
  // runs.
  EXPECT_EQ(differingPixels(frame(), lensed, 0), 0) << "the lens holds still";
}

TEST_F(GridCentredEffects, RipplesStayInsideTheirRadius) {
  // Placed away from the middle of the window, so an effect that ignored the given centre would
  // change pixels outside the circle.
  const Vec2 centre(100, 300);
  engine::Sprite* sprite = addPicture(checker);
  const engine::Image plain = frame();
  sprite->runAction(engine::Ripple3D::create(1, Size(32, 48), centre, 80, 2, 160));
  for (float progress : {0.1f, 0.3f}) {
    SCOPED_TRACE(progress);
    tickTo(progress);
    const engine::Image rippled = frame();
    // The circle covers a small part of the window, so the limit is a fixed count and not a share
    // of all pixels.
    EXPECT_GT(differingPixels(rippled, plain), 200);
    EXPECT_EQ(changedOutside(rippled, plain, centre, 80 + 15), 0);
  }
}

TEST_F(GridCentredEffects, TwirlsTurnThePictureAboutTheCentreMostNearIt) {
  engine::Sprite* sprite = addPicture(checker);
  const engine::Image plain = frame();
  const Vec2 centre(160, 240);
  sprite->runAction(engine::Twirl::create(1, Size(16, 24), centre, 1, 0.5f));
  tickTo(0.25f);
  EXPECT_GT(differingPixels(frame(), plain), kPixW * kPixH / 10);
  // The cast is unchecked, so it relies on Twirl moving shared corners in a Grid3D and not
  // separate tiles. A null pointer stays null through it, and the next line catches that.
  const auto* grid = static_cast<const engine::Grid3D*>(sprite->grid());
  ASSERT_NE(grid, nullptr);
  // The turn of the corner at (col, row) about the centre, in radians.
  const auto turnAt = [&](int col, int row) {
    const Vec2 from = grid->originalVertex(col, row).xy() - centre;
    const Vec2 to = grid->vertex(col, row).xy() - centre;
    EXPECT_NEAR(to.length(), from.length(), 0.01f) << "corners only turn about the centre";
    // The cross product over the dot product gives the signed angle, positive when anticlockwise.
    // From (1, 0) to (0, -1) the cross product is -1 and the dot product 0, so the result is -pi /
    // 2, a clockwise quarter turn.
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  };
  // A quarter of the way the twist is at its largest: clockwise, fading outwards.
  const float nearCentre = turnAt(9, 12), middle = turnAt(12, 16), corner = turnAt(16, 24);
  // Cells are 20 points wide here, so the three corners lie about 20, 113 and 288 points from the
  // centre. The corner at (8, 12) is the centre itself and has no direction to measure, so the
  // nearest one used is its neighbour.
  EXPECT_LT(nearCentre, -0.4f);
  EXPECT_LT(nearCentre, middle);
  EXPECT_LT(middle, corner);
  EXPECT_LT(corner, 0);
  tickTo(0.5f);
  EXPECT_NEAR(turnAt(9, 12), 0, 1e-3f) << "and untwisted half way through a twirl";
}

// --- randomness ---------------------------------------------------------------------------

class GridRandomEffects : public GridStage {
 protected:
  // The random source is shared beyond this fixture, so a fixed seed left behind would carry into
  // later tests.
  void TearDown() override {
    engine::unseedRandom();
    GridStage::TearDown();
  }
  // A fresh picture shaken from `seed`, at progress 0.2.
  engine::Image shaken(uint32_t seed, const std::function<engine::GridAction*()>& make) {
    // Removing with cleanup also ends the previous action, which could otherwise go on drawing
    // random numbers and upset the sequence.
    scene()->removeAllChildrenWithCleanup(true);
    engine::Sprite* sprite = addPicture(checker);
    // The seed is set just before the action is made, so whatever it draws, at creation or while
    // running, starts from the same point of the sequence.
    engine::seedRandom(seed);
    sprite->runAction(make());
    tickTo(0.2f);
    return frame();
  }
};

TEST_F(GridRandomEffects, ShakesComeFromTheEngineSourceAndChangeEveryFrame) {
  const auto shaky = [] { return engine::Shaky3D::create(1, Size(16, 24), 4, true); };
  const engine::Image first = shaken(7, shaky);
  // Both runs make the same draws over the same ticks, so even a single differing pixel means a
  // random number came from elsewhere.
  EXPECT_EQ(differingPixels(shaken(7, shaky), first, 0), 0) << "the same seed shakes the same way";
  EXPECT_GT(differingPixels(shaken(8, shaky), first), 0);
  tick();
  EXPECT_GT(differingPixels(frame(), first), 0) << "a new shake every frame";

  // The tiled shake is a different effect with a grid of its own, so its redrawing is checked
  // separately.
  const auto shaky3DTiles = [] { return engine::ShakyTiles3D::create(1, Size(16, 24), 4, true); };
  const engine::Image tiles = shaken(7, shaky3DTiles);
  tick();
  EXPECT_GT(differingPixels(frame(), tiles), 0);
}

TEST_F(GridRandomEffects, ShatteredTilesBreakOnceAndStayBroken) {
  const auto shatter = [] { return engine::ShatteredTiles3D::create(1, Size(16, 24), 5, false); };
  const engine::Image broken = shaken(3, shatter);
  EXPECT_GT(differingPixels(broken, shaken(4, shatter)), 0);
  // The comparison above left the seed 4 picture on stage, so seed 3 is broken afresh before time
  // runs on.
  const engine::Image again = shaken(3, shatter);
  for (int i = 0; i < 5; ++i) {
    tick();
    // An exact match over five more ticks would fail if the tiles were broken again on each
    // update, as the shakes are.
    EXPECT_EQ(differingPixels(frame(), again, 0), 0);
  }
}

TEST_F(GridRandomEffects, TurnedOffTilesGoInARandomOrderEvenlyOverTheTime) {
  engine::seedRandom(11);
  engine::Sprite* sprite = addPicture(white);
  auto* action = engine::TurnOffTiles::create(1, Size(8, 12));
  sprite->runAction(action);
  std::vector<bool> wasOff(96, false);
  for (float progress : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(progress);
    tickTo(progress);
    const engine::Image image = frame();
    // Asserted, not just expected, because the loop below indexes the ranks for all 96 tiles.
    ASSERT_EQ(action->offRank().size(), 96u);
    int off = 0, offLeft = 0, offLower = 0;
    for (size_t tile = 0; tile < 96; ++tile) {
      const int col = static_cast<int>(tile % 8), row = static_cast<int>(tile / 8);
      const bool isOff = near(colourAt(image, col * 40 + 20, row * 40 + 20), kBlack);
      // A tile's rank is its place in the order of going. At a quarter of the time the limit is
      // 24, so rank 23 is off and rank 24 still shows.
      EXPECT_EQ(isOff, action->offRank()[tile] < static_cast<size_t>(progress * 96));
      EXPECT_TRUE(isOff || !wasOff[tile]) << "a tile once off stays off";
      wasOff[tile] = isOff;
      // A bool adds 0 or 1, so these lines count all tiles that are off, then those in the left
      // half and in the lower half.
      off += isOff;
      offLeft += isOff && col < 4;
      offLower += isOff && row < 6;
    }
    EXPECT_EQ(off, static_cast<int>(progress * 96));
    // Not a sweep: both halves lose tiles.
    EXPECT_GT(offLeft, off / 5);
    // With 24 tiles off, each half must have lost between 5 and 18 of them. A sweep from the left
    // would have taken all 24 from the left half by then.
    EXPECT_LT(offLeft, off * 4 / 5);
    EXPECT_GT(offLower, off / 5);
    EXPECT_LT(offLower, off * 4 / 5);
  }
  // A copy, because removing the sprite below may destroy the action that holds the original.
  const std::vector<size_t> order = action->offRank();
  scene()->removeAllChildrenWithCleanup(true);
  engine::seedRandom(11);
  auto* again = engine::TurnOffTiles::create(1, Size(8, 12));
  addPicture(white)->runAction(again);
  // One tick lets the new action start before its order is read.
  tick();
  EXPECT_EQ(again->offRank(), order) << "the order is drawn from the engine source";
}

// --- moving tiles -------------------------------------------------------------------------

class GridMovingTiles : public GridStage {};

TEST_F(GridMovingTiles, ShuffledTilesArriveAtTheirSeedsPlaces) {
  // Each 40-point tile of an 8 x 12 grid has its own colour.
  const auto colourOf = [](int col, int row) { return Rgb{10 + col * 30, 10 + row * 20, 200}; };
  // Red rises by 30 per column and green by 20 per row, so any two tiles differ by far more than
  // the tolerance of 6 used when the arrivals are checked.
  engine::Sprite* sprite = addPicture([&](int x, int y) { return colourOf(x / 40, y / 40); });
  auto* shuffle = engine::ShuffleTiles::create(1, Size(8, 12), 5);
  sprite->runAction(shuffle);
  tickTo(0.5f);
  const std::vector<size_t> places = shuffle->placeOf();
  ASSERT_EQ(places.size(), 96u);
  // Sorting a copy must give 0 to 95 exactly. A place used twice would leave another one empty and
  // show up as a mismatch.
  std::vector<size_t> sorted = places;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i) << "every place is taken once";
  size_t moved = 0;
  for (size_t i = 0; i < places.size(); ++i) moved += places[i] != i;
  // More than half of the tiles must move; a few may keep their place by chance.
  EXPECT_GT(moved, 48u);

  // Half way each tile is half way to its place.
  const auto* tiles = static_cast<const engine::TiledGrid3D*>(sprite->grid());
  ASSERT_NE(tiles, nullptr);
  for (size_t i = 0; i < 96; ++i) {
    const int col = static_cast<int>(i % 8), row = static_cast<int>(i / 8);
    // Both ends come from the undistorted tiles, so only the current position depends on the
    // effect. A tile going from place 0 to place 9, one column and one row on, starts at (0, 0),
    // ends at (40, 40) and must now be at (20, 20).
    const engine::Vec3 from = tiles->originalTile(col, row).lowerLeft;
    const engine::Vec3 to =
        tiles->originalTile(static_cast<int>(places[i] % 8), static_cast<int>(places[i] / 8)).lowerLeft;
    const engine::Vec3 at = tiles->tile(col, row).lowerLeft;
    EXPECT_NEAR(at.x, (from.x + to.x) / 2, 0.01f);
    EXPECT_NEAR(at.y, (from.y + to.y) / 2, 0.01f);
  }

  // At the end every place shows the tile that went there.
  shuffle->update(1);
  // Calling update(1) directly puts the tiles at their final places while the grid is still on the
  // sprite. Letting the time run out would end the action, and the plain picture would be drawn
  // instead.
  const engine::Image arrived = frame();
  for (size_t i = 0; i < 96; ++i) {
    const size_t place = places[i];
    // Looks at the middle of the destination: place 13 is column 5 of row 1, so the point is (220,
    // 60).
    const Rgb shown = colourAt(arrived, (place % 8) * 40 + 20, (place / 8) * 40 + 20);
    EXPECT_TRUE(near(shown, colourOf(static_cast<int>(i % 8), static_cast<int>(i / 8)), 6)) << i;
  }

  // The seed alone decides the shuffle.
  auto* same = engine::ShuffleTiles::create(1, Size(8, 12), 5);
  auto* other = engine::ShuffleTiles::create(1, Size(8, 12), 6);
  // Plain nodes with no picture are enough, since only the chosen places are compared and nothing
  // is rendered.
  addNode(engine::Node::create())->runAction(same);
  addNode(engine::Node::create())->runAction(other);
  tick();
  EXPECT_EQ(same->placeOf(), places);
  EXPECT_NE(other->placeOf(), places);
}

// The probe points are taken near the window's edges, where a strip that has slid a quarter of the
// way has either uncovered the background or still covers it.
struct SplitCase {
  std::string name;
  std::function<engine::GridAction*()> make;
  std::vector<Vec2> goneAtQuarter;   // window points uncovered a quarter of the way
  std::vector<Vec2> shownAtQuarter;  // window points still covered
};

class GridSplits : public GridStage, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(GridSplits, AlternateStripsSlideOutInOppositeDirections) {
  const SplitCase& c = GetParam();
  addPicture(white)->runAction(c.make());
  tickTo(0.25f);
  const engine::Image image = frame();
  // Rows have moved 320 / 4 = 80 points: one going left uncovers x from 240 to 320, so (300, 60)
  // is black and (10, 60) is not. Columns have moved 120, so one going up uncovers y from 0 to
  // 120.
  for (Vec2 p : c.goneAtQuarter) EXPECT_TRUE(near(colourAt(image, p.x, p.y), kBlack)) << p.x << ", " << p.y;
  for (Vec2 p : c.shownAtQuarter) EXPECT_FALSE(near(colourAt(image, p.x, p.y), kBlack)) << p.x << ", " << p.y;
  // Each strip loses a quarter of its length, so three quarters of the window stay lit whatever
  // the direction. The one percent allows for pixels at the strip edges.
  EXPECT_NEAR(litPixels(image), kPixW * kPixH * 0.75f, kPixW * kPixH * 0.01f) << "a quarter slid out of the window";
}

INSTANTIATE_TEST_SUITE_P(Strips, GridSplits,
                         ::testing::Values(
                             // Four rows of 120 points: the bottom one goes left, the next one right, ...
                             SplitCase{"Rows",
                                       [] { return engine::SplitRows::create(1, 4); },
                                       {Vec2(300, 60), Vec2(10, 180), Vec2(300, 300), Vec2(10, 420)},
                                       {Vec2(10, 60), Vec2(300, 180), Vec2(10, 300), Vec2(300, 420)}},
                             // Four columns of 80 points: the left one goes up, the next one down, ...
                             SplitCase{"Columns",
                                       [] { return engine::SplitCols::create(1, 4); },
                                       {Vec2(40, 60), Vec2(120, 420), Vec2(200, 60), Vec2(280, 420)},
                                       {Vec2(40, 420), Vec2(120, 60), Vec2(200, 420), Vec2(280, 60)}}),
                         engine::testing::caseName<SplitCase>);

// --- lifecycle ----------------------------------------------------------------------------

class GridLifecycle : public GridStage {};

TEST_F(GridLifecycle, StoppedEarlyTheNodeDrawsWholeAgain) {
  engine::Sprite* sprite = addPicture(checker);
  const engine::Image plain = frame();
  auto* fade = engine::FadeOutTRTiles::create(1, Size(8, 12));
  sprite->runAction(fade);
  tickTo(0.5f);
  EXPECT_GT(differingPixels(frame(), plain), 0);
  // Stopping takes a different way out than finishing: the grid still has to come off, but the
  // node must not be hidden, as it would be after the full fade.
  sprite->stopAction(fade);
  EXPECT_EQ(sprite->grid(), nullptr);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_EQ(differingPixels(frame(), plain, 0), 0);
}

TEST_F(GridLifecycle, TheChildrenAreDrawnThroughTheirParentsGrid) {
  engine::Node* parent = addNode();
  engine::Sprite* child = addPicture(white);
  // The helper has already put the picture in the scene, so it is moved under the parent. Passing
  // false skips the cleanup, since the sprite goes on being used.
  child->removeFromParentAndCleanup(false);
  parent->addChild(child);
  // The action runs on the parent alone, so the picture can lose tiles only if the child is drawn
  // through the parent's grid.
  parent->runAction(engine::FadeOutTRTiles::create(1, Size(8, 12)));
  tickTo(0.5f);
  const engine::Image image = frame();
  // The sweep starts at the bottom left, so half way the tile at (0, 0) has gone and the one at
  // (7, 11) is untouched.
  EXPECT_TRUE(near(colourAt(image, 20, 20), kBlack)) << "the bottom-left tiles have gone";
  EXPECT_FALSE(near(colourAt(image, 300, 460), kBlack)) << "the top-right ones are still there";
}

TEST_F(GridLifecycle, ALaterGridActionTakesTheNodeOver) {
  engine::Sprite* sprite = addPicture(checker);
  const engine::Image plain = frame();
  // Half the length of the lens, so the waves end while the later action is still in charge of the
  // node.
  sprite->runAction(engine::Waves::create(0.5f, Size(16, 24), 2, 15, true, true));
  auto* lens = engine::Lens3D::create(1, Size(32, 48), Vec2(160, 240), 100);
  sprite->runAction(lens);
  tickTo(0.25f);
  // Taken while both actions run. It serves as the picture of the lens alone, because the waves
  // must no longer have any effect.
  const engine::Image lensed = frame();
  tickTo(0.75f);
  EXPECT_EQ(sprite->numberOfRunningActions(), 1u) << "the waves are over";
  // The waves' ending must leave the grid in place, as it belongs to the lens by now.
  ASSERT_NE(sprite->grid(), nullptr) << "the lens still draws";
  // Waves would look different at another time, so an exact match also shows that they did not
  // shape the earlier frame.
  EXPECT_EQ(differingPixels(frame(), lensed, 0), 0);
  tickTo(1);
  EXPECT_EQ(sprite->grid(), nullptr);
  EXPECT_EQ(differingPixels(frame(), plain, 0), 0);
}

}  // namespace
}  // namespace grid_test
