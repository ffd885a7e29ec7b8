/*
 * Checks the splits, where the old scene's picture is cut into three strips that slide off in
 * alternate directions over the new scene. All strips come in a single draw, so the test takes its
 * vertices apart six at a time and compares each strip's bounds at half time with the expected
 * rectangle.
 */
#include <gtest/gtest.h>

#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

struct SplitCase {
  TransitionKind kind;
  // Listed in the order of the vertices: columns from the left, rows from the bottom.
  Rect stripsAtHalf[3];
};

class SplitKinds : public TransitionFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitKinds, StripsMoveApartInAlternateDirections) {
  const SplitCase& c = GetParam();
  begin(c.kind, 1);
  advanceTo(0.5f);
  drawFrame();
  const RecordedDraw* under = directDrawOf(kInColor);
  ASSERT_NE(under, nullptr);
  const auto pictures = picturesOf(kOutColor);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_GT(pictures[0], under);
  // Three strips of two triangles make 18 vertices; the slicing below would run past the end with
  // fewer.
  ASSERT_EQ(pictures[0]->vertices.size(), 18u);
  for (int strip = 0; strip < 3; ++strip) {
    SCOPED_TRACE(strip);
    // A copy of the draw keeps its transform, so bounds measures just this strip.
    RecordedDraw one = *pictures[0];
    one.vertices.assign(pictures[0]->vertices.begin() + strip * 6, pictures[0]->vertices.begin() + strip * 6 + 6);
    const Rect box = one.bounds();
    const Rect& expected = c.stripsAtHalf[strip];
    EXPECT_NEAR(box.minX(), expected.minX(), 0.5f);
    EXPECT_NEAR(box.minY(), expected.minY(), 0.5f);
    EXPECT_NEAR(box.size.width, expected.size.width, 0.5f);
    EXPECT_NEAR(box.size.height, expected.size.height, 0.5f);
  }
}

constexpr float kThirdW = 320.0f / 3;
constexpr float kThirdH = 160;

// At half time a strip has moved half the window: 240 of 480 up or down for columns, 160 of 320
// sideways for rows.
INSTANTIATE_TEST_SUITE_P(
    Splits, SplitKinds,
    ::testing::Values(SplitCase{TransitionKind::SplitColumns,
                                {Rect(0, 240, kThirdW, 480), Rect(kThirdW, -240, kThirdW, 480),
                                 Rect(2 * kThirdW, 240, kThirdW, 480)}},
                      SplitCase{TransitionKind::SplitRows,
                                {Rect(-160, 0, 320, kThirdH), Rect(160, kThirdH, 320, kThirdH),
                                 Rect(-160, 2 * kThirdH, 320, kThirdH)}}),
    [](const ::testing::TestParamInfo<SplitCase>& param) { return engine::transitionKindName(param.param.kind); });

}  // namespace
}  // namespace transition_test
