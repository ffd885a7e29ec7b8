// The drawing library: exact anti-aliased coverage, blending and text.
#include <gtest/gtest.h>

#include <cmath>

#include "Canvas.h"
#include "Coverage.h"

using namespace assetgen;

namespace {

// Pixels lie row by row, four bytes each with alpha last. In a canvas 64 wide, the alpha of (3, 2)
// is byte (2 * 64 + 3) * 4 + 3 = 527.
float alphaAt(const Canvas& c, int x, int y) { return c.rgba8()[(static_cast<size_t>(y) * c.width() + x) * 4 + 3] / 255.0f; }

float coverageAt(const Coverage& cov, int x, int y) {
  // Pixels outside the coverage's bounds count as empty, and at() is asked only about pixels
  // within them.
  if (x < cov.left() || x >= cov.right() || y < cov.top() || y >= cov.bottom()) return 0;
  return cov.at(x, y);
}

}  // namespace

struct CoverageCase {
  const char* what;
  std::vector<Pt> polygon;
  int x, y;
  float expected;
};

class CoverageOfPixel : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageOfPixel, MatchesTheCoveredArea) {
  const CoverageCase& c = GetParam();
  Coverage cov({c.polygon}, 8, 8);
  EXPECT_NEAR(coverageAt(cov, c.x, c.y), c.expected, 1e-3) << c.what;
}

// The square runs from 1.5 to 4.5. Pixel (1, 1) is covered on 0.5 x 0.5 = 0.25 of its area, pixel
// (1, 3) on half its width and full height. The diagonal x + y = 8 cuts pixel (3, 4) corner to
// corner, leaving one half.
INSTANTIATE_TEST_SUITE_P(
    Squares, CoverageOfPixel,
    ::testing::Values(
        CoverageCase{"inside", {{1.5f, 1.5f}, {4.5f, 1.5f}, {4.5f, 4.5f}, {1.5f, 4.5f}}, 2, 2, 1.0f},
        CoverageCase{"corner quarter", {{1.5f, 1.5f}, {4.5f, 1.5f}, {4.5f, 4.5f}, {1.5f, 4.5f}}, 1, 1, 0.25f},
        CoverageCase{"edge half", {{1.5f, 1.5f}, {4.5f, 1.5f}, {4.5f, 4.5f}, {1.5f, 4.5f}}, 1, 3, 0.5f},
        CoverageCase{"outside", {{1.5f, 1.5f}, {4.5f, 1.5f}, {4.5f, 4.5f}, {1.5f, 4.5f}}, 6, 6, 0.0f},
        CoverageCase{"reversed winding", {{1.5f, 4.5f}, {4.5f, 4.5f}, {4.5f, 1.5f}, {1.5f, 1.5f}}, 2, 2, 1.0f},
        CoverageCase{"diagonal half", {{0, 0}, {8, 0}, {0, 8}}, 3, 4, 0.5f},
        CoverageCase{"clipped off the left", {{-5, 2}, {3, 2}, {3, 3}, {-5, 3}}, 0, 2, 1.0f}));

TEST(Coverage, HoleOfOppositeWindingStaysEmpty) {
  std::vector<Pt> outer = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  // The hole's points run the other way round from the outer square's, so their windings cancel to
  // zero inside it.
  std::vector<Pt> hole = {{2, 2}, {2, 6}, {6, 6}, {6, 2}};
  Coverage cov({outer, hole}, 8, 8);
  EXPECT_NEAR(coverageAt(cov, 1, 1), 1.0f, 1e-3);
  EXPECT_NEAR(coverageAt(cov, 4, 4), 0.0f, 1e-3);
}

TEST(Canvas, CircleAreaIsRight) {
  Canvas c(64, 64);
  c.fillEllipse(32, 32, 20, 20, Color{1, 0, 0, 1});
  float sum = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) sum += alphaAt(c, x, y);
  // The area is pi * 20 * 20, about 1257 pixels, and the summed alpha may be 1% off.
  EXPECT_NEAR(sum, 3.14159f * 400, 3.14159f * 400 * 0.01f);
}

TEST(Canvas, BlendModes) {
  Canvas c(4, 1);
  c.fillRect(0, 0, 4, 1, Color{0, 0, 1, 1});
  c.fillRect(0, 0, 1, 1, Color{1, 0, 0, 0.5f});            // over
  c.fillRect(1, 0, 1, 1, Color{0, 0, 0, 1}, Blend::Erase);  // erase
  std::vector<uint8_t> px = c.rgba8();
  // Half of 255 is 127.5, so either rounding passes.
  EXPECT_NEAR(px[0], 128, 1);  // half red over blue
  EXPECT_NEAR(px[2], 127, 1);
  EXPECT_EQ(px[3], 255);
  EXPECT_EQ(px[7], 0);  // erased
  Canvas d(2, 1);
  d.fillRect(0, 0, 1, 1, Color{0, 0, 1, 1});
  d.fillRect(0, 0, 2, 1, Color{0, 1, 0, 1}, Blend::Atop);  // only where something is drawn
  std::vector<uint8_t> q = d.rgba8();
  EXPECT_EQ(q[1], 255);
  // Byte 7 is the second pixel's alpha; nothing was drawn there before, so Atop leaves it empty.
  EXPECT_EQ(q[7], 0);
}

TEST(Canvas, TextIsDrawnCentred) {
  Canvas c(200, 60);
  TextStyle style;
  style.size = 40;
  style.fill = Color{0, 0, 0, 1};
  float width = c.text("PLAY", 100, 30, style);
  EXPECT_GT(width, 60);
  EXPECT_LT(width, 140);
  // Ink is summed on each side of x = 100, the requested centre.
  float left = 0, right = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) left += alphaAt(c, x, y);
    for (int x = 100; x < 200; ++x) right += alphaAt(c, x, y);
  }
  EXPECT_GT(left, 100);
  EXPECT_GT(right, 100);
  EXPECT_NEAR(alphaAt(c, 2, 2), 0.0f, 1e-6);
}

TEST(Canvas, TextShrinksToItsMaximumWidth) {
  Canvas c(100, 40);
  TextStyle style;
  style.size = 40;
  style.maxWidth = 80;
  // Half a pixel of slack is allowed above the 80 asked for.
  EXPECT_LE(c.text("TONGUE PRESSER", 50, 20, style), 80.5f);
}
