/*
 * Checks the offscreen pictures that transitions take of scenes, using the cross fade because it
 * needs one of each scene. The tests cover the pixel size and mapping at several densities, the
 * drawing inside a picture, the reuse of its texture between frames and the limits on density.
 * They rely on the renderer recording pushes, pops, clears and the target of each draw.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

class SceneSnapshots : public TransitionFixture {};

TEST_F(SceneSnapshots, ArePointSizedAtTheTargetsPixelDensity) {
  for (float density : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(density);
    RecordingRenderer dense(density);
    begin(TransitionKind::CrossFade, 1);
    advanceTo(0.5f);
    // Drops anything recorded earlier, so the counts below cover exactly one frame.
    dense.forget();
    engine::Director::shared().drawScene(dense);
    ASSERT_EQ(dense.pushes.size(), 2u) << "one picture of each scene";
    for (const RecordedPush& push : dense.pushes) {
      // At density 2 the picture is 640 by 960 pixels.
      EXPECT_EQ(push.width, static_cast<int>(kWinW * density));
      EXPECT_EQ(push.height, static_cast<int>(kWinH * density));
      // Window points, y up, onto pixels, y down.
      const Vec2 topLeft = push.pointsToPixels.apply(Vec2(0, kWinH));
      // At density 2 the window point (320, 0) lands on pixel (640, 960), while (0, 480) lands on
      // (0, 0).
      const Vec2 bottomRight = push.pointsToPixels.apply(Vec2(kWinW, 0));
      EXPECT_NEAR(topLeft.x, 0, 0.01f);
      EXPECT_NEAR(topLeft.y, 0, 0.01f);
      EXPECT_NEAR(bottomRight.x, kWinW * density, 0.01f);
      EXPECT_NEAR(bottomRight.y, kWinH * density, 0.01f);
    }
    EXPECT_EQ(dense.pops, 2);
    EXPECT_EQ(dense.clears, 2) << "each picture starts clear";
    EXPECT_EQ(dense.depth(), 0);
    restart(1234);
  }
}

TEST_F(SceneSnapshots, DrawTheSceneInWindowPointsAndAreReusedFromFrameToFrame) {
  begin(TransitionKind::CrossFade, 1);
  drawFrame();
  const auto first = picturesOf(kOutColor);
  ASSERT_EQ(first.size(), 1u);
  const Texture2D* texture = first[0]->texture;
  // The scene drew itself into the picture at its own place.
  bool markerInPicture = false;
  for (const RecordedDraw& draw : renderer_.draws) {
    // Draws made into the picture carry its buffer as their target, and the marker is the one
    // without a texture.
    if (draw.target == first[0]->textureBuffer && !draw.texture) {
      markerInPicture = true;
      EXPECT_EQ(draw.bounds(), Rect(0, 0, 10, 10));
    }
  }
  EXPECT_TRUE(markerInPicture);
  EXPECT_EQ(texture->pixelsWide(), 320);
  EXPECT_EQ(texture->pixelsHigh(), 480);

  // The texture pointer was saved on its own, so it can be compared after the next frame is
  // recorded. An equal pointer means the texture was kept.
  tick(5);
  drawFrame();
  const auto later = picturesOf(kOutColor);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0]->texture, texture);
}

TEST_F(SceneSnapshots, DensityIsBoundedWhateverTheTargetSays) {
  RecordingRenderer huge(100);
  // Density is held between 0.25 and 4; unbounded, 100 would ask for a picture of 32000 by 48000
  // pixels.
  EXPECT_FLOAT_EQ(engine::OffscreenPicture::pixelsPerPointOf(huge), 4);
  RecordingRenderer tiny(0.01f);
  EXPECT_FLOAT_EQ(engine::OffscreenPicture::pixelsPerPointOf(tiny), 0.25f);
}

}  // namespace
}  // namespace transition_test
