#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "common/Layout.h"
#include "phases/JoystickDirection.h"

using engine::Vec2;
using joystick::Zone;

namespace {

// A joystick of radius 30 around (100, 200): w = 10, the side squares are 20 across.
constexpr Vec2 kCentre{100, 200};
constexpr float kRadius = 30;

struct ZoneCase {
  const char* name;
  Vec2 offset;  // from the centre, points
  std::optional<Zone> zone;
};

void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

const ZoneCase kZoneCases[] = {
    // The centre square: each triangle, the centre counting for the first row.
    {"Centre", {0, 0}, Zone::N},
    {"NTriangle", {0, 5}, Zone::N},
    {"STriangle", {0, -5}, Zone::S},
    {"WTriangle", {-5, 0}, Zone::W},
    {"ETriangle", {5, 0}, Zone::E},
    {"ETriangleOffAxis", {9, 3}, Zone::E},
    {"WTriangleOffAxis", {-9, -3}, Zone::W},
    // Shared edges of two triangles go to the earlier row.
    {"DiagonalNE", {5, 5}, Zone::N},
    {"DiagonalNW", {-5, 5}, Zone::N},
    {"DiagonalSW", {-5, -5}, Zone::S},
    {"DiagonalSE", {5, -5}, Zone::S},
    {"CornerOfCentreSquareNE", {10, 10}, Zone::N},
    {"CornerOfCentreSquareSW", {-10, -10}, Zone::S},
    // The side squares, middles and edges included.
    {"NSquare", {0, 20}, Zone::N},
    {"SSquare", {0, -20}, Zone::S},
    {"WSquare", {-20, 0}, Zone::W},
    {"ESquare", {20, 0}, Zone::E},
    {"NSquareLeftEdge", {-10, 25}, Zone::N},
    {"NSquareTopRightCorner", {10, 30}, Zone::N},
    {"SSquareBottomEdge", {0, -30}, Zone::S},
    {"WSquareTopLeftCorner", {-30, 10}, Zone::W},
    {"ESquareOuterEdge", {30, -4}, Zone::E},
    // The corners, just beyond the squares' edges.
    {"NE", {20, 20}, Zone::NE},
    {"NW", {-20, 20}, Zone::NW},
    {"SW", {-20, -20}, Zone::SW},
    {"SE", {20, -20}, Zone::SE},
    {"NEJustRightOfNSquare", {10.5f, 20}, Zone::NE},
    {"SWJustBelowWSquare", {-20, -10.5f}, Zone::SW},
    // Beyond a square and on no corner: nothing.
    {"AboveNSquare", {0, 35}, std::nullopt},
    {"AboveNSquareOnItsEdgeLine", {10, 35}, std::nullopt},
};

class JoystickZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(JoystickZoneTest, ChoosesTheZoneOfItsRowOrCorner) {
  const std::optional<Zone> zone = joystick::chooseZone(kCentre, kRadius, kCentre + GetParam().offset);
  ASSERT_EQ(zone.has_value(), GetParam().zone.has_value());
  if (zone) {
    EXPECT_STREQ(joystick::zoneName(*zone), joystick::zoneName(*GetParam().zone));
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, JoystickZoneTest, ::testing::ValuesIn(kZoneCases),
                         [](const ::testing::TestParamInfo<ZoneCase>& param) { return std::string(param.param.name); });

TEST(JoystickZoneVelocity, EachZoneStepsFivePointsTowardItsSide) {
  const struct {
    Zone zone;
    Vec2 velocity;
  } cases[] = {{Zone::N, {0, 5}},  {Zone::S, {0, -5}},  {Zone::W, {-5, 0}},  {Zone::E, {5, 0}},
               {Zone::NE, {5, 5}}, {Zone::NW, {-5, 5}}, {Zone::SW, {-5, -5}}, {Zone::SE, {5, -5}}};
  for (const auto& c : cases) EXPECT_EQ(joystick::zoneVelocity(c.zone, 5), c.velocity) << joystick::zoneName(c.zone);
}

// Every point strictly inside one of the four triangles of the real joystick (at the page's
// scale in the 320 × 480 window) chooses that triangle's zone, on a fine grid over the centre
// square.
TEST(JoystickTriangles, PointsInsideEachTriangleChooseIt) {
  const Vec2 centre = layout::refPoint(595, 825);
  const float radius = 110 * layout::refScale(1);
  const float w = radius / 3;
  int counted[4] = {};
  for (int i = -40; i <= 40; ++i) {
    for (int j = -40; j <= 40; ++j) {
      const float dx = w * i / 41.0f, dy = w * j / 41.0f;
      if (std::fabs(dx) == std::fabs(dy)) continue;  // on a diagonal: two triangles share it
      Zone expected = Zone::N;
      int index = 0;
      if (dy > std::fabs(dx)) {
        expected = Zone::N, index = 0;
      } else if (dy < -std::fabs(dx)) {
        expected = Zone::S, index = 1;
      } else if (dx < 0) {
        expected = Zone::W, index = 2;
      } else {
        expected = Zone::E, index = 3;
      }
      const std::optional<Zone> zone = joystick::chooseZone(centre, radius, centre + Vec2(dx, dy));
      ASSERT_TRUE(zone.has_value()) << dx << ", " << dy;
      EXPECT_STREQ(joystick::zoneName(*zone), joystick::zoneName(expected)) << dx << ", " << dy;
      ++counted[index];
    }
  }
  for (int n : counted) EXPECT_GT(n, 1000);
}

// --- the area test ------------------------------------------------------------------------------

struct TriangleCase {
  const char* name;
  Vec2 p;
  bool inside;
};

void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.name; }

// The N triangle of a joystick with w = 16.2: (0, 0), (−w, w), (w, w), moved to (247.9, 386.7).
constexpr float kW = 16.2f;
constexpr Vec2 kA{247.9f, 386.7f};
constexpr Vec2 kB{247.9f - kW, 386.7f + kW};
constexpr Vec2 kC{247.9f + kW, 386.7f + kW};

const TriangleCase kTriangleCases[] = {
    {"Middle", kA + Vec2(0, 10), true},
    {"NearTheTopRight", kA + Vec2(12, 14), true},
    {"JustInsideASlantedEdge", kA + Vec2(8, 8.2f), true},
    {"VertexA", kA, true},
    {"VertexB", kB, true},
    {"VertexC", kC, true},
    {"OnTheTopEdge", kA + Vec2(-5, kW), true},
    {"OnTheLeftEdge", kA + Vec2(-7, 7), true},
    {"OnTheRightEdge", kA + Vec2(11.5f, 11.5f), true},
    {"AboveTheTop", kA + Vec2(0, kW + 0.5f), false},
    {"JustOutsideASlantedEdge", kA + Vec2(8, 7.5f), false},
    {"BelowTheApex", kA + Vec2(0, -1), false},
    {"FarAway", kA + Vec2(-40, 3), false},
    {"BeyondVertexC", kC + Vec2(1, 1), false},
};

class TriangleFormulaTest : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleFormulaTest, AnswersWhetherThePointIsInsideEdgesIncluded) {
  const Vec2 p = GetParam().p;
  EXPECT_EQ(joystick::insideTriangle(kA.x, kA.y, kB.x, kB.y, kC.x, kC.y, p.x, p.y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, TriangleFormulaTest, ::testing::ValuesIn(kTriangleCases),
                         [](const ::testing::TestParamInfo<TriangleCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(HeronsFormula, GivesTheAreaOfATriangleAndZeroForAFlatOne) {
  EXPECT_FLOAT_EQ(joystick::heronsArea(0, 0, 3, 0, 0, 4), 6.0f);
  EXPECT_NEAR(joystick::heronsArea(kA.x, kA.y, kB.x, kB.y, kC.x, kC.y), kW * kW, 1e-3f);
  // Three points on one line: rounding may push the product below zero (the area is 0, not NaN)
  // or leave a little above it, always well within the tolerance of the inside test.
  for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
    const Vec2 onEdge = kA + (kC - kA) * t;
    const float area = joystick::heronsArea(kC.x, kC.y, kA.x, kA.y, onEdge.x, onEdge.y);
    EXPECT_FALSE(std::isnan(area));
    EXPECT_LT(area, joystick::kAreaTolerance * kW * kW / 2);
  }
}

TEST(JoystickBase, ATouchCountsOnlyStrictlyInsideTheCircle) {
  EXPECT_TRUE(joystick::insideBase(kCentre, kRadius, kCentre + Vec2(29.9f, 0)));
  EXPECT_FALSE(joystick::insideBase(kCentre, kRadius, kCentre + Vec2(30, 0)));
  EXPECT_FALSE(joystick::insideBase(kCentre, kRadius, kCentre + Vec2(22, 22)));
  EXPECT_TRUE(joystick::insideBase(kCentre, kRadius, kCentre + Vec2(20, 20)));
}

}  // namespace
