/*
 * Checks the flips, in which a picture of the old scene turns until it is edge-on and a picture of
 * the new one then turns into view. One parameterised test runs for each kind and samples the
 * start, both quarter points and a moment just before the middle. It judges the turn by the area,
 * bounds and shade of the single card drawn.
 */
#include <gtest/gtest.h>

#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

enum class Axis { Vertical, Horizontal, Diagonal };

struct FlipCase {
  TransitionKind kind;
  Axis axis;
  // Whether the card is also scaled down during the turn, to 0.75 each way at the quarter points.
  bool zoom;
};

class FlipKinds : public TransitionFixture, public ::testing::WithParamInterface<FlipCase> {
 protected:
  // The one picture drawn this frame, checked to show `shown` and nothing of the other scene.
  const RecordedDraw* onlyPictureOf(Color4B shown, Color4B hidden) {
    // Uses EXPECT because ASSERT needs a function returning void; callers must check the result
    // for null. The pointer leads into the recorded draws, so use it before drawing again.
    EXPECT_EQ(directDrawOf(kOutColor), nullptr);
    EXPECT_EQ(directDrawOf(kInColor), nullptr);
    EXPECT_TRUE(picturesOf(hidden).empty());
    const auto pictures = picturesOf(shown);
    EXPECT_EQ(pictures.size(), 1u);
    return pictures.empty() ? nullptr : pictures[0];
  }
};

TEST_P(FlipKinds, TurnsTheOldSceneAwayThenTheNewOneIntoView) {
  const FlipCase& c = GetParam();
  begin(c.kind, 1);
  drawFrame();
  const RecordedDraw* flat = onlyPictureOf(kOutColor, kInColor);
  ASSERT_NE(flat, nullptr);
  EXPECT_NEAR(flat->area(), kWinW * kWinH, 1) << "faces the viewer at first";

  for (float progress : {0.25f, 0.49f, 0.75f}) {
    SCOPED_TRACE(progress);
    advanceTo(progress);
    drawFrame();
    // The exact comparison holds because progress is a copy of the same float literal. Of a half
    // turn, 0.49 is about 88 degrees, whose cosine is 0.03, well below the 0.1 limit, and the old
    // scene is still the one showing.
    if (progress == 0.49f) {
      const RecordedDraw* edgeOn = onlyPictureOf(kOutColor, kInColor);
      ASSERT_NE(edgeOn, nullptr);
      EXPECT_LT(edgeOn->area(), kWinW * kWinH * 0.1f) << "nearly edge-on at the middle";
      continue;
    }
    const bool outgoingHalf = progress < 0.5f;
    const RecordedDraw* card = outgoingHalf ? onlyPictureOf(kOutColor, kInColor) : onlyPictureOf(kInColor, kOutColor);
    ASSERT_NE(card, nullptr);
    const Rect box = card->bounds();
    // Scaling both sides by 0.75 leaves 0.5625 of the area, so the limits of 0.8 and 0.6 become
    // 0.45 and 0.3375 of the window.
    const float zoomArea = c.zoom ? 0.75f * 0.75f : 1.0f;
    // Half way to edge-on: squeezed to about cos 45 degrees of its area.
    EXPECT_LT(card->area(), kWinW * kWinH * 0.8f * zoomArea);
    EXPECT_GT(card->area(), kWinW * kWinH * 0.6f * zoomArea);
    switch (c.axis) {
      case Axis::Vertical:
        EXPECT_LT(box.size.width, kWinW * 0.8f);
        // With zoom the card is smaller, so its near edge need not reach past the window.
        if (!c.zoom) {
          EXPECT_GT(box.size.height, kWinH) << "the near edge looms larger";
        }
        break;
      case Axis::Horizontal:
        EXPECT_LT(box.size.height, kWinH * 0.8f);
        if (!c.zoom) {
          EXPECT_GT(box.size.width, kWinW);
        }
        break;
      case Axis::Diagonal:
        // A diagonal turn has no one side that must narrow, so the check is that the card stays
        // centred.
        EXPECT_NEAR(box.midX(), kWinW / 2, 30);
        EXPECT_NEAR(box.midY(), kWinH / 2, 30);
        break;
    }
    EXPECT_LT(card->vertices[0].color.r, 255) << "shaded as it turns away";
    EXPECT_EQ(card->vertices[0].color.a, 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Flips, FlipKinds,
                         ::testing::Values(FlipCase{TransitionKind::FlipAngular, Axis::Diagonal, false},
                                           FlipCase{TransitionKind::FlipX, Axis::Vertical, false},
                                           FlipCase{TransitionKind::FlipY, Axis::Horizontal, false},
                                           FlipCase{TransitionKind::ZoomFlipAngular, Axis::Diagonal, true},
                                           FlipCase{TransitionKind::ZoomFlipX, Axis::Vertical, true},
                                           FlipCase{TransitionKind::ZoomFlipY, Axis::Horizontal, true}),
                         [](const ::testing::TestParamInfo<FlipCase>& param) {
                           return engine::transitionKindName(param.param.kind);
                         });

}  // namespace
}  // namespace transition_test
