/*
 * Checks the page turn by examining the mesh that carries the turning scene's picture. A vertex's
 * texture coordinates tell which window point it shows and its position tells where that point is
 * now, so comparing them reveals what has lifted. The fixture's pageAt advances, draws and returns
 * the page, and the tests then follow its corners and count the vertices still flat. Forwards the
 * old scene is the page; backwards it is the new one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/transitions/PageTurnTransition.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

// Where the page's vertex showing window point `source` is drawn.
Vec2 placeOf(const RecordedDraw& page, Vec2 source) {
  for (const Vertex& v : page.vertices) {
    // Texture y runs down while window y runs up, hence the 1 - y: texture point (1, 1) is the
    // window's bottom-right corner (320, 0).
    if (std::fabs(v.texCoord.x * kWinW - source.x) < 0.01f && std::fabs((1 - v.texCoord.y) * kWinH - source.y) < 0.01f) {
      return page.transform.apply(v.position);
    }
  }
  // Marks the test as failed but lets it go on, with the origin as the result.
  ADD_FAILURE() << "no vertex shows " << source.x << "," << source.y;
  return Vec2();
}

// How many of the page's vertices are still lying flat where they belong.
size_t flatVertices(const RecordedDraw& page) {
  size_t flat = 0;
  for (const Vertex& v : page.vertices) {
    // Full brightness is required too, so a shaded vertex that happens to cross its own place is
    // not counted as flat.
    if (std::fabs(v.texCoord.x * kWinW - v.position.x) < 0.01f &&
        std::fabs((1 - v.texCoord.y) * kWinH - v.position.y) < 0.01f && v.color.r == 255) {
      ++flat;
    }
  }
  return flat;
}

class PageTurn : public TransitionFixture {
 protected:
  // The first colour names the turning scene and the second the one beneath it. The result may be
  // null and leads into the recorded draws.
  const RecordedDraw* pageAt(float progress, Color4B page, Color4B under) {
    advanceTo(progress);
    drawFrame();
    const RecordedDraw* below = directDrawOf(under);
    EXPECT_NE(below, nullptr) << "the scene under the page is drawn whole";
    EXPECT_EQ(directDrawOf(page), nullptr);
    const auto pictures = picturesOf(page);
    EXPECT_EQ(pictures.size(), 1u);
    if (pictures.empty()) return nullptr;
    EXPECT_GT(pictures[0], below);
    return pictures[0];
  }
};

TEST_F(PageTurn, ForwardsPeelsTheOldSceneFromTheBottomRightCorner) {
  begin(TransitionKind::PageTurn, 1);
  const RecordedDraw* start = pageAt(0, kOutColor, kInColor);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(flatVertices(*start), start->vertices.size()) << "the page lies flat at first";

  const RecordedDraw* half = pageAt(0.5f, kOutColor, kInColor);
  ASSERT_NE(half, nullptr);
  // With y pointing up, the bottom-right corner starts at (320, 0), so peeling lowers its x and
  // raises its y.
  const Vec2 corner = placeOf(*half, Vec2(kWinW, 0));
  EXPECT_LT(corner.x, kWinW - 50) << "the bottom-right corner is lifted up and over";
  EXPECT_GT(corner.y, 50);
  const Vec2 held = placeOf(*half, Vec2(0, kWinH));
  EXPECT_NEAR(held.x, 0, 0.01f) << "the top-left corner stays";
  EXPECT_NEAR(held.y, kWinH, 0.01f);
  EXPECT_LT(flatVertices(*half), half->vertices.size());
  EXPECT_GT(flatVertices(*half), 0u);
  // The rolled part lies above the flat part, so it is drawn last, in its back-side shade.
  EXPECT_EQ(half->vertices.front().color.r, 255);
  EXPECT_LT(half->vertices.back().color.r, 255);

  // Counted now, because the next pageAt draws again and half may no longer be valid.
  const size_t flatAtHalf = flatVertices(*half);
  const RecordedDraw* late = pageAt(0.8f, kOutColor, kInColor);
  ASSERT_NE(late, nullptr);
  EXPECT_LT(flatVertices(*late), flatAtHalf);
}

TEST_F(PageTurn, BackwardsUnrollsTheNewSceneOverTheOldOne) {
  // The last argument selects the backwards turn, so the colours passed to pageAt change places.
  begin(engine::PageTurnTransition::create(1, in_, true));
  const RecordedDraw* early = pageAt(0.25f, kInColor, kOutColor);
  ASSERT_NE(early, nullptr);
  // Count and corner are taken as values before the second pageAt redraws.
  const size_t flatEarly = flatVertices(*early);
  const Vec2 cornerEarly = placeOf(*early, Vec2(kWinW, 0));
  const RecordedDraw* late = pageAt(0.75f, kInColor, kOutColor);
  ASSERT_NE(late, nullptr);
  const size_t flatLate = flatVertices(*late);
  const Vec2 cornerLate = placeOf(*late, Vec2(kWinW, 0));
  EXPECT_LT(flatEarly, flatLate) << "more of the page lies flat as it unrolls";
  EXPECT_LT(flatLate, late->vertices.size());
  // The corner's resting place is (320, 0), so on the way back its x grows and its y falls.
  EXPECT_GT(cornerLate.x, cornerEarly.x) << "the corner comes back down to its place";
  EXPECT_LT(cornerLate.y, cornerEarly.y);
}

}  // namespace
}  // namespace transition_test
