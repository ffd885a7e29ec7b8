/*
 * Checks how fades blend or veil two scenes. Each test begins a one-second transition, advances to
 * a progress, draws a frame and searches the recorded draws by the scenes' marker colours. A scene
 * can turn up as a direct draw or as a picture of itself, and which of the two is found tells how
 * the transition showed it.
 */
#include <gtest/gtest.h>

#include "engine/transitions/FadeTransitions.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::BlendFactor;
using engine::TransitionKind;

class FadeKinds : public TransitionFixture {};

TEST_F(FadeKinds, CrossFadeMixesBothScenesByTheProgress) {
  begin(TransitionKind::CrossFade, 1);
  for (float progress : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(progress);
    advanceTo(progress);
    drawFrame();
    EXPECT_EQ(directDrawOf(kOutColor), nullptr);
    EXPECT_EQ(directDrawOf(kInColor), nullptr);
    const auto outgoing = picturesOf(kOutColor);
    const auto incoming = picturesOf(kInColor);
    ASSERT_EQ(outgoing.size(), 1u);
    ASSERT_EQ(incoming.size(), 1u);
    // Both pointers lead into the renderer's one list of draws, so the lower address was drawn
    // earlier.
    EXPECT_LT(outgoing[0], incoming[0]) << "the outgoing picture goes down first";
    EXPECT_NEAR(outgoing[0]->area(), kWinW * kWinH, 1);
    EXPECT_NEAR(incoming[0]->area(), kWinW * kWinH, 1);
    const Color4B outColor = outgoing[0]->vertices[0].color;
    const Color4B inColor = incoming[0]->vertices[0].color;
    // At progress 0.25 the outgoing alpha is about 191 and the incoming one about 64.
    EXPECT_NEAR(outColor.a, 255 * (1 - progress), 2);
    EXPECT_NEAR(inColor.a, 255 * progress, 2);
    EXPECT_EQ(outColor.r, outColor.a) << "premultiplied";
    EXPECT_NEAR(outColor.a + inColor.a, 255, 1) << "the two weights make one whole picture";
    // Plain addition keeps the sum at full strength, 191 + 64 = 255. Blending the incoming picture
    // over the other would weaken the outgoing one a second time.
    EXPECT_EQ(incoming[0]->blend.src, BlendFactor::One);
    EXPECT_EQ(incoming[0]->blend.dst, BlendFactor::One);
  }
}

TEST_F(FadeKinds, FadeGoesThroughBlackByDefault) {
  begin(TransitionKind::Fade, 1);
  advanceTo(0.25f);
  drawFrame();
  EXPECT_NE(directDrawOf(kOutColor), nullptr);
  EXPECT_EQ(directDrawOf(kInColor), nullptr);
  auto veils = untexturedOverlays();
  ASSERT_EQ(veils.size(), 1u);
  EXPECT_NEAR(veils[0]->area(), kWinW * kWinH, 1);
  // The veil is full at progress 0.5, so at 0.25 it is half way there: 255 * 0.5, about 128.
  EXPECT_NEAR(veils[0]->vertices[0].color.a, 128, 2);
  EXPECT_EQ(veils[0]->vertices[0].color.r, 0);

  // Just short of the middle, where the scenes change over: 255 * 0.98 is about 250, above the
  // limit of 245.
  advanceTo(0.49f);
  drawFrame();
  veils = untexturedOverlays();
  ASSERT_EQ(veils.size(), 1u);
  EXPECT_GT(veils[0]->vertices[0].color.a, 245) << "all but black at the middle";

  advanceTo(0.75f);
  drawFrame();
  EXPECT_EQ(directDrawOf(kOutColor), nullptr);
  EXPECT_NE(directDrawOf(kInColor), nullptr);
  veils = untexturedOverlays();
  ASSERT_EQ(veils.size(), 1u);
  EXPECT_NEAR(veils[0]->vertices[0].color.a, 128, 2);
}

TEST_F(FadeKinds, FadeCanGoThroughAnotherColour) {
  begin(engine::FadeTransition::create(1, in_, engine::Color3B{255, 0, 0}));
  advanceTo(0.25f);
  drawFrame();
  const auto veils = untexturedOverlays();
  ASSERT_EQ(veils.size(), 1u);
  const Color4B veil = veils[0]->vertices[0].color;
  EXPECT_NEAR(veil.a, 128, 2);
  // Red 255 at half cover is stored as about 128, the same as the alpha.
  EXPECT_EQ(veil.r, veil.a) << "premultiplied red";
  EXPECT_EQ(veil.g, 0);
  EXPECT_EQ(veil.b, 0);
}

}  // namespace
}  // namespace transition_test
