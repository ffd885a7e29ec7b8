/*
 * Checks the transitions that move, scale or spin the scenes themselves instead of showing
 * pictures of them. The tests therefore read the nodes' position, scale and rotation as well as
 * the recorded draws. The move and slide kinds share one parameterised test built on linear
 * motion, while each zoom kind has its own test with moments picked from its timing.
 */
#include <gtest/gtest.h>

#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

constexpr float kTolerance = 0.5f;  // points

// Converts the node's own corner, so the result includes its scale and rotation about the anchor,
// not just its position.
Vec2 worldOrigin(const engine::Node* node) { return node->convertToWorldSpace(Vec2(0, 0)); }

// The draw must be an element of this renderer's list, since subtracting pointers from different
// arrays is undefined.
size_t drawIndexOf(const RecordingRenderer& renderer, const RecordedDraw* draw) {
  return static_cast<size_t>(draw - renderer.draws.data());
}

struct MoveCase {
  TransitionKind kind;
  // Offset of the incoming scene at half time; the start and three-quarter positions are derived
  // from it.
  Vec2 incomingAtHalf;
  // Zero for the kinds where the old scene stays put. For slides it is the opposite of the
  // incoming offset, so the two scenes move together edge to edge.
  Vec2 outgoingAtHalf;
};

class MovingKinds : public TransitionFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovingKinds, MoveTheScenesLinearlyFromTheirSide) {
  const MoveCase& c = GetParam();
  begin(c.kind, 1);
  drawFrame();
  // Linear motion that ends at 0 starts at twice its half-time offset. For MoveInLeft x is -320 at
  // the start, -160 at half time and -80 at three quarters.
  EXPECT_NEAR(worldOrigin(in_).x, c.incomingAtHalf.x * 2, kTolerance);
  EXPECT_NEAR(worldOrigin(in_).y, c.incomingAtHalf.y * 2, kTolerance);

  advanceTo(0.5f);
  drawFrame();
  const engine::AffineTransform toWorld = in_->nodeToWorldTransform();
  EXPECT_NEAR(toWorld.tx, c.incomingAtHalf.x, kTolerance);
  EXPECT_NEAR(toWorld.ty, c.incomingAtHalf.y, kTolerance);
  EXPECT_NEAR(worldOrigin(out_).x, c.outgoingAtHalf.x, kTolerance);
  EXPECT_NEAR(worldOrigin(out_).y, c.outgoingAtHalf.y, kTolerance);

  // The scenes draw themselves where they were moved, the incoming one over the outgoing one.
  const RecordedDraw* inMarker = directDrawOf(kInColor);
  const RecordedDraw* outMarker = directDrawOf(kOutColor);
  ASSERT_NE(inMarker, nullptr);
  ASSERT_NE(outMarker, nullptr);
  // The marker sits in the scene's lower-left corner, so the corner of its bounds shows how far
  // the scene was moved when drawn.
  EXPECT_NEAR(inMarker->bounds().minX(), c.incomingAtHalf.x, kTolerance);
  EXPECT_NEAR(inMarker->bounds().minY(), c.incomingAtHalf.y, kTolerance);
  EXPECT_GT(drawIndexOf(renderer_, inMarker), drawIndexOf(renderer_, outMarker));

  // No frame is drawn here, as the nodes are moved by the passing of time and not by drawing.
  advanceTo(0.75f);
  EXPECT_NEAR(worldOrigin(in_).x, c.incomingAtHalf.x / 2, kTolerance);
  EXPECT_NEAR(worldOrigin(in_).y, c.incomingAtHalf.y / 2, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    MoveAndSlide, MovingKinds,
    ::testing::Values(MoveCase{TransitionKind::MoveInBottom, Vec2(0, -240), Vec2(0, 0)},
                      MoveCase{TransitionKind::MoveInLeft, Vec2(-160, 0), Vec2(0, 0)},
                      MoveCase{TransitionKind::MoveInRight, Vec2(160, 0), Vec2(0, 0)},
                      MoveCase{TransitionKind::MoveInTop, Vec2(0, 240), Vec2(0, 0)},
                      MoveCase{TransitionKind::SlideInBottom, Vec2(0, -240), Vec2(0, 240)},
                      MoveCase{TransitionKind::SlideInLeft, Vec2(-160, 0), Vec2(160, 0)},
                      MoveCase{TransitionKind::SlideInRight, Vec2(160, 0), Vec2(-160, 0)},
                      MoveCase{TransitionKind::SlideInTop, Vec2(0, 240), Vec2(0, -240)}),
    [](const ::testing::TestParamInfo<MoveCase>& param) { return engine::transitionKindName(param.param.kind); });

class ZoomKinds : public TransitionFixture {};

TEST_F(ZoomKinds, JumpZoomShrinksHopsAcrossAndGrows) {
  begin(TransitionKind::JumpZoom, 1);
  // The expected values fit three equal phases: shrink to half size, hop across, grow back. One
  // sixth is the middle of the first, so the scale is 0.75 and the corner lies at 160 - 160 * 0.75
  // = 40.
  advanceTo(1.0f / 6);
  drawFrame();
  EXPECT_NEAR(out_->scale(), 0.75f, 0.01f);
  EXPECT_NEAR(worldOrigin(out_).x, 160 - 160 * out_->scale(), 0.01f);  // shrinks about its centre
  EXPECT_EQ(directDrawOf(kInColor), nullptr) << "the incoming scene waits outside";

  advanceTo(0.5f);
  drawFrame();
  EXPECT_FLOAT_EQ(out_->scale(), 0.5f);
  EXPECT_FLOAT_EQ(in_->scale(), 0.5f);
  // Half way through the hop each scene has covered half the window width of 320: the old one from
  // 0 to -160, the new one from 320 to 160.
  EXPECT_NEAR(out_->position().x, -160, 1);
  EXPECT_NEAR(in_->position().x, 160, 1);
  EXPECT_NEAR(out_->position().y, 120, 1) << "mid-hop";
  EXPECT_NEAR(in_->position().y, 120, 1);
  EXPECT_TRUE(shows(kInColor));
  EXPECT_TRUE(shows(kOutColor));

  advanceTo(5.0f / 6);
  drawFrame();
  EXPECT_NEAR(in_->scale(), 0.75f, 0.01f);
  EXPECT_EQ(in_->position(), Vec2(0, 0));
  EXPECT_EQ(directDrawOf(kOutColor), nullptr) << "the outgoing scene has hopped away";
}

TEST_F(ZoomKinds, RotoZoomSpinsTheOldSceneAwayThenTheNewOneIn) {
  begin(TransitionKind::RotoZoom, 1);
  advanceTo(0.2f);
  drawFrame();
  // Progress 0.2 is 0.4 of the first half, giving a scale of 1 - 0.4 = 0.6 and 0.4 of two full
  // turns, 288 degrees.
  EXPECT_NEAR(out_->scale(), 0.6f, 0.01f);
  EXPECT_NEAR(out_->rotation(), 288, 2);
  EXPECT_EQ(directDrawOf(kInColor), nullptr);
  EXPECT_NE(directDrawOf(kOutColor), nullptr);

  advanceTo(0.75f);
  drawFrame();
  // Three quarters is the middle of the second half, so half the size and one of the two turns are
  // reached.
  EXPECT_NEAR(in_->scale(), 0.5f, 0.01f);
  EXPECT_NEAR(in_->rotation(), 360, 2);
  EXPECT_EQ(directDrawOf(kOutColor), nullptr);
  EXPECT_NE(directDrawOf(kInColor), nullptr);
}

TEST_F(ZoomKinds, ShrinkGrowShrinksTheOldSceneAsTheNewOneGrowsOverIt) {
  begin(TransitionKind::ShrinkGrow, 1);
  advanceTo(0.5f);
  drawFrame();
  // Eased out: three quarters of the way at half time.
  EXPECT_NEAR(out_->scale(), 0.25f, 0.01f);
  EXPECT_NEAR(in_->scale(), 0.75f, 0.01f);
  // Each scales about its own fixed point.
  const Vec2 outPivot = out_->convertToWorldSpace(Vec2(kWinW / 3, kWinH / 2));
  const Vec2 inPivot = in_->convertToWorldSpace(Vec2(kWinW * 2 / 3, kWinH / 2));
  // A point that scaling leaves fixed maps to itself, so each pivot must come back unchanged: a
  // third of the way across for the old scene, two thirds for the new one.
  EXPECT_NEAR(outPivot.x, kWinW / 3, 0.01f);
  EXPECT_NEAR(outPivot.y, kWinH / 2, 0.01f);
  EXPECT_NEAR(inPivot.x, kWinW * 2 / 3, 0.01f);
  EXPECT_NEAR(inPivot.y, kWinH / 2, 0.01f);
  const RecordedDraw* inMarker = directDrawOf(kInColor);
  const RecordedDraw* outMarker = directDrawOf(kOutColor);
  ASSERT_NE(inMarker, nullptr);
  ASSERT_NE(outMarker, nullptr);
  EXPECT_GT(drawIndexOf(renderer_, inMarker), drawIndexOf(renderer_, outMarker));

  // The same easing gives 1 - 0.1 * 0.1 = 0.99 here, so the scales are near 0.01 and 0.99.
  advanceTo(0.9f);
  EXPECT_LT(out_->scale(), 0.02f);
  EXPECT_GT(in_->scale(), 0.98f);
}

}  // namespace
}  // namespace transition_test
