#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/DepthProjection.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kPi = static_cast<float>(M_PI);

TEST(DepthProjection, LeavesThePlaneAloneAndEnlargesWhatComesCloser) {
  const engine::DepthProjection viewer(Vec2(160, 240), 576);
  EXPECT_EQ(viewer.project(Vec3(10, 20, 0)), Vec2(10, 20));
  EXPECT_EQ(viewer.project(Vec3(160, 240, 100)), Vec2(160, 240)) << "the centre stays put at any depth";
  // 576 / (576 - 288) = 2: twice as far from the centre.
  const Vec2 near = viewer.project(Vec3(200, 240, 288));
  EXPECT_NEAR(near.x, 240, 1e-3f);
  EXPECT_NEAR(near.y, 240, 1e-3f);
  const Vec2 far = viewer.project(Vec3(200, 240, -576));
  EXPECT_NEAR(far.x, 180, 1e-3f) << "half as far when twice as distant";
  // At or past the eye a point stays finite.
  const Vec2 behind = viewer.project(Vec3(200, 240, 1000));
  EXPECT_TRUE(std::isfinite(behind.x));
}

TEST(DepthProjection, BadEyeDistancesAreKeptInFrontOfThePlane) {
  const engine::DepthProjection viewer(Vec2(0, 0), std::nanf(""));
  EXPECT_GE(viewer.eyeDistance(), 1);
  EXPECT_TRUE(std::isfinite(viewer.project(Vec3(5, 5, 3)).x));
}

TEST(TurnAboutAxis, TurnsLikeACardOnItsAxis) {
  // Half a turn about the vertical axis mirrors left and right.
  const Vec3 half = engine::turnAboutAxis(Vec2(100, 30), Vec2(0, 1), kPi);
  EXPECT_NEAR(half.x, -100, 1e-3f);
  EXPECT_NEAR(half.y, 30, 1e-3f);
  EXPECT_NEAR(half.z, 0, 1e-3f);
  // A quarter turn puts the right-hand side edge-on, away from the viewer.
  const Vec3 quarter = engine::turnAboutAxis(Vec2(100, 30), Vec2(0, 1), kPi / 2);
  EXPECT_NEAR(quarter.x, 0, 1e-3f);
  EXPECT_NEAR(quarter.z, -100, 1e-3f);
  // Points on the axis do not move.
  const Vec3 onAxis = engine::turnAboutAxis(Vec2(50, 0), Vec2(1, 0), 1.0f);
  EXPECT_NEAR(onAxis.x, 50, 1e-3f);
  EXPECT_NEAR(onAxis.z, 0, 1e-3f);
}

}  // namespace
