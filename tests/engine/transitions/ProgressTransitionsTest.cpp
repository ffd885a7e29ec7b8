#include <cmath>

#include <gtest/gtest.h>

#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

struct WipeCase {
  TransitionKind kind;
  float progress;
  bool incomingIsCut;  // else the outgoing scene is the cut one, over the incoming one
  float coveredShare;  // of the window, by the cut scene
  Rect bounds;         // of the cut scene's region
};

class WipeKinds : public TransitionFixture, public ::testing::WithParamInterface<WipeCase> {};

TEST_P(WipeKinds, CutOneSceneToAGrowingOrShrinkingRegion) {
  const WipeCase& c = GetParam();
  begin(c.kind, 1);
  advanceTo(c.progress);
  drawFrame();
  const Color4B whole = c.incomingIsCut ? kOutColor : kInColor;
  const Color4B cut = c.incomingIsCut ? kInColor : kOutColor;
  const RecordedDraw* under = directDrawOf(whole);
  ASSERT_NE(under, nullptr) << "the other scene is drawn whole underneath";
  EXPECT_EQ(directDrawOf(cut), nullptr);
  const auto pictures = picturesOf(cut);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_GT(pictures[0], under);
  EXPECT_NEAR(pictures[0]->area(), kWinW * kWinH * c.coveredShare, 2);
  const Rect box = pictures[0]->bounds();
  EXPECT_NEAR(box.minX(), c.bounds.minX(), 0.5f);
  EXPECT_NEAR(box.minY(), c.bounds.minY(), 0.5f);
  EXPECT_NEAR(box.maxX(), c.bounds.maxX(), 0.5f);
  EXPECT_NEAR(box.maxY(), c.bounds.maxY(), 0.5f);
  // The region shows the cut scene where it is: texture coordinates follow the positions.
  for (const Vertex& v : pictures[0]->vertices) {
    EXPECT_NEAR(v.texCoord.x * kWinW, v.position.x, 0.01f);
    EXPECT_NEAR((1 - v.texCoord.y) * kWinH, v.position.y, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wipes, WipeKinds,
    ::testing::Values(
        // The fan has opened on both sides of twelve o'clock; the bottom half is left.
        WipeCase{TransitionKind::Progress, 0.5f, false, 0.5f, Rect(0, 0, 320, 240)},
        WipeCase{TransitionKind::ProgressHorizontal, 0.25f, false, 0.75f, Rect(80, 0, 240, 480)},
        WipeCase{TransitionKind::ProgressVertical, 0.25f, false, 0.75f, Rect(0, 0, 320, 360)},
        WipeCase{TransitionKind::ProgressInOut, 0.5f, true, 0.25f, Rect(80, 120, 160, 240)},
        WipeCase{TransitionKind::ProgressOutIn, 0.5f, false, 0.25f, Rect(80, 120, 160, 240)},
        // Counter-clockwise from twelve: the right half is left; clockwise: the left half.
        WipeCase{TransitionKind::ProgressRadialCCW, 0.5f, false, 0.5f, Rect(160, 0, 160, 480)},
        WipeCase{TransitionKind::ProgressRadialCW, 0.5f, false, 0.5f, Rect(0, 0, 160, 480)},
        WipeCase{TransitionKind::ProgressRadialCW, 0.25f, false, 0.75f, Rect(0, 0, 320, 480)}),
    [](const ::testing::TestParamInfo<WipeCase>& param) {
      return std::string(engine::transitionKindName(param.param.kind)) + "_at_" +
             std::to_string(static_cast<int>(param.param.progress * 100));
    });

class RadialWipe : public TransitionFixture {};

TEST_F(RadialWipe, TheHandSweepsSteadily) {
  begin(TransitionKind::ProgressRadialCW, 1);
  float previous = kWinW * kWinH + 1;
  for (int frame = 1; frame < 60; frame += 7) {
    advanceTo(frame / 60.0f);
    drawFrame();
    const auto pictures = picturesOf(kOutColor);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_LT(pictures[0]->area(), previous);
    previous = pictures[0]->area();
  }
}

}  // namespace
}  // namespace transition_test
