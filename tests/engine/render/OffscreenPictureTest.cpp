/*
 * Captures drawings into a texture and checks its size in pixels, its contents and its reuse. Each
 * capture takes a size in points, a density in pixels per point and a callback that draws through
 * the renderer it is given. The returned texture belongs to the picture and is overwritten by the
 * next capture, so its pixels have to be read before then.
 */
#include <gtest/gtest.h>

#include "engine/render/OffscreenPicture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using engine::testing_support::pixelAt;
using engine::testing_support::Rgba;

TEST(OffscreenPicture, DrawsAtTheRequestedDensityAndIsReused) {
  engine::SoftwareRenderer renderer;
  engine::OffscreenPicture picture;
  int draws = 0;
  const auto drawSquare = [&draws](engine::Renderer& target) {
    ++draws;
    // A red square of 10 points at (5, 5) from the lower-left corner.
    target.drawRect(engine::Size(10, 10), engine::AffineTransform::translation(5, 5), engine::Color4B{255, 0, 0, 255},
                    engine::BlendFunc::premultiplied());
  };
  engine::Texture2D* first = picture.capture(renderer, engine::Size(40, 20), 2, drawSquare);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(first->pixelsWide(), 80);
  EXPECT_EQ(first->pixelsHigh(), 40);
  // Rows run downwards: points (5..15, 5..15) are pixels (10..30, 10..30) from the bottom.
  EXPECT_EQ(pixelAt(first->image(), 20, 40 - 20), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(first->image(), 2, 2), (Rgba{0, 0, 0, 0})) << "cleared to transparent";

  // Same size in points at half the density, with nothing drawn. Pixel (10, 10) lay inside the red
  // square before, so leftovers of the first capture would show there.
  engine::Texture2D* again = picture.capture(renderer, engine::Size(40, 20), 1, [](engine::Renderer&) {});
  EXPECT_EQ(again, first) << "one texture from frame to frame";
  EXPECT_EQ(again->pixelsWide(), 40);
  EXPECT_EQ(pixelAt(again->image(), 10, 10), (Rgba{0, 0, 0, 0})) << "each capture starts clear";
}

// A negative or zero size still gives a texture of one pixel, and a null callback is accepted as
// drawing nothing. Density 100 is cut to 4, so 10 points become 40 pixels.
TEST(OffscreenPicture, BoundsSizeAndDensity) {
  engine::SoftwareRenderer renderer;
  engine::OffscreenPicture picture;
  engine::Texture2D* tiny = picture.capture(renderer, engine::Size(-5, 0), 100, nullptr);
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(tiny->pixelsWide(), 1);
  EXPECT_EQ(tiny->pixelsHigh(), 1);
  engine::Texture2D* dense = picture.capture(renderer, engine::Size(10, 10), 100, nullptr);
  EXPECT_EQ(dense->pixelsWide(), 40) << "at most four pixels per point";
}

}  // namespace
