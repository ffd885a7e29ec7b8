#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SectorOutline.h"

namespace {

using engine::Rect;
using engine::Vec2;

// The area of the fan from `centre` through the outline.
float fanArea(Vec2 centre, const std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec2 a = outline[i] - centre, b = outline[i + 1] - centre;
    area += std::fabs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST(SectorOutline, FansCoverTheSectorAroundAnyCentre) {
  const Rect box(0, 0, 100, 60);
  struct Case {
    Vec2 centre;
    float from, to;
    float area;
  };
  const Case cases[] = {
      {Vec2(50, 30), 0, 90, 1500},      // the upper-right quarter
      {Vec2(50, 30), 0, 360, 6000},     // everything
      {Vec2(50, 30), 90, 270, 3000},    // the lower half
      {Vec2(0, 0), 0, 90, 6000},        // from a corner a quarter turn covers the box
      {Vec2(0, 60), 90, 180, 6000},     // and from the upper-left corner, facing down-right
      {Vec2(0, 30), 0, 180, 6000},      // from the middle of the left edge, half a turn
      {Vec2(20, 30), -90, 0, 20 * 30},  // the upper-left part, to the left of the centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << " " << c.from << "-" << c.to);
    const std::vector<Vec2> outline = engine::sectorOutline(box, c.centre, c.from, c.to);
    EXPECT_NEAR(fanArea(c.centre, outline), c.area, 0.5f);
    for (const Vec2& p : outline) {
      EXPECT_TRUE(Rect(-0.01f, -0.01f, 100.02f, 60.02f).containsPoint(p));
    }
  }
  EXPECT_TRUE(engine::sectorOutline(box, Vec2(50, 30), 40, 40).empty());
  EXPECT_TRUE(engine::sectorOutline(box, Vec2(50, 30), 40, 10).empty());
  EXPECT_NEAR(fanArea(Vec2(50, 30), engine::sectorOutline(box, Vec2(50, 30), 0, 800)), 6000, 0.5f);
}

TEST(SectorOutline, RunsClockwiseFromTwelveOClock) {
  const std::vector<Vec2> outline = engine::sectorOutline(Rect(0, 0, 100, 100), Vec2(50, 50), 0, 180);
  ASSERT_GE(outline.size(), 3u);
  EXPECT_NEAR(outline.front().x, 50, 1e-3f);
  EXPECT_NEAR(outline.front().y, 100, 1e-3f);
  EXPECT_NEAR(outline[1].x, 100, 1e-3f) << "the top-right corner comes next";
  EXPECT_NEAR(outline[1].y, 100, 1e-3f);
  EXPECT_NEAR(outline.back().x, 50, 1e-3f);
  EXPECT_NEAR(outline.back().y, 0, 1e-3f);
}

}  // namespace
