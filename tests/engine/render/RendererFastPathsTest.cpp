// The CPU renderer's fast paths against its general ones: a quad (an axis-aligned rectangle, or a
// turned one) against the same two triangles drawn apart, within the stated rounding, every
// kernel level against the portable one, which must give the very same pixels, and the draws it
// leaves out (fully transparent, or wholly outside the clip) against what drawing them gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpanKernels.h"
#include "engine/render/SpanShader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using testing_support::color;
using testing_support::makeTexture;
using testing_support::Rgba;
using testing_support::scaledCanvas;

constexpr BlendFactor kFactors[] = {BlendFactor::Zero,          BlendFactor::One,
                                    BlendFactor::SrcColor,      BlendFactor::OneMinusSrcColor,
                                    BlendFactor::SrcAlpha,      BlendFactor::OneMinusSrcAlpha,
                                    BlendFactor::DstAlpha,      BlendFactor::OneMinusDstAlpha,
                                    BlendFactor::DstColor,      BlendFactor::OneMinusDstColor};

// Random premultiplied pixels with plenty of alpha 0 and 255.
std::vector<Rgba> randomPixels(std::mt19937& random, int n) {
  std::vector<Rgba> out;
  for (int i = 0; i < n; ++i) {
    const int pick = static_cast<int>(random() % 3);
    const int a = pick == 0 ? 0 : pick == 1 ? 255 : static_cast<int>(random() % 256);
    auto c = [&] { return a == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(a + 1)); };
    out.push_back({c(), c(), c(), a});
  }
  return out;
}

// The six corners Renderer::drawQuad makes for a quad of `size` showing the whole texture, so
// that a test can also draw its two triangles apart.
std::vector<Vertex> quadCorners(Size size, Color4B c, bool flipX, bool flipY) {
  float left = 0, right = 1, top = 0, bottom = 1;
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  const Vertex lowerLeft{Vec2(0, 0), Vec2(left, bottom), c};
  const Vertex lowerRight{Vec2(size.width, 0), Vec2(right, bottom), c};
  const Vertex upperLeft{Vec2(0, size.height), Vec2(left, top), c};
  const Vertex upperRight{Vec2(size.width, size.height), Vec2(right, top), c};
  return {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight};
}

struct QuadCase {
  const char* name;
  Vec2 at;
  Size size;      // in points
  float scale;    // target pixels per point
  int textureWidth, textureHeight;
  bool antiAliased, flipX, flipY, clipped;
  float degrees = 0;  // turned clockwise about the quad's centre
};

struct Difference {
  int largest = 0;  // per channel
  int pixels = 0;
};

Difference differenceOf(const Image& a, const Image& b) {
  Difference d;
  for (size_t p = 0; p < a.pixels.size(); p += 4) {
    int largest = 0;
    for (size_t ch = 0; ch < 4; ++ch) largest = std::max(largest, std::abs(a.pixels[p + ch] - b.pixels[p + ch]));
    d.largest = std::max(d.largest, largest);
    d.pixels += largest > 0 ? 1 : 0;
  }
  return d;
}

constexpr int kBackdropWidth = 41, kBackdropHeight = 33;

class RendererFastPathsTest : public testing::Test {
 protected:
  void SetUp() override { renderer.setThreadCount(1); }
  void TearDown() override {
    raster::setKernelLevel(raster::bestKernelLevel());
    AutoreleasePool::shared().drain();
  }

  Canvas backdrop(int w, int h, float scale) {
    Canvas canvas = scaledCanvas(w, h, scale);
    std::mt19937 random(99);
    const std::vector<Rgba> pixels = randomPixels(random, w * h);
    for (int i = 0; i < w * h; ++i) testing_support::setPixel(canvas.image, i % w, i / w, pixels[static_cast<size_t>(i)]);
    return canvas;
  }

  std::mt19937 random{424242};
  SoftwareRenderer renderer;

  // Each case drawn as one quad (six corners in one call) and as its two triangles apart, with all
  // 100 blend factor pairs, white and tinted: the largest channel difference must stay within
  // `largestAllowed`; returns how many pixels differed, and counts the draws compared.
  int pixelsDifferingFromTrianglesApart(const std::vector<QuadCase>& cases, int largestAllowed, int& compared);
};

int RendererFastPathsTest::pixelsDifferingFromTrianglesApart(const std::vector<QuadCase>& cases, int largestAllowed,
                                                             int& compared) {
  int differing = 0;
  const Color4B tints[] = {color({255, 255, 255, 255}), color({200, 120, 40, 200})};
  for (const QuadCase& c : cases) {
    const std::vector<Rgba> texels = randomPixels(random, c.textureWidth * c.textureHeight);
    RefPtr<Texture2D> texture = makeTexture(c.textureWidth, c.textureHeight, texels, c.antiAliased);
    const AffineTransform at = AffineTransform::translation(c.at.x, c.at.y) *
                               AffineTransform::translation(c.size.width / 2, c.size.height / 2) *
                               AffineTransform::rotationClockwise(c.degrees) *
                               AffineTransform::translation(-c.size.width / 2, -c.size.height / 2);
    for (BlendFactor src : kFactors) {
      for (BlendFactor dst : kFactors) {
        for (const Color4B tint : tints) {
          const BlendFunc blend{src, dst};
          const std::vector<Vertex> corners = quadCorners(c.size, tint, c.flipX, c.flipY);
          Canvas whole = backdrop(kBackdropWidth, kBackdropHeight, c.scale);
          ++compared;
          Canvas apart = whole;
          for (Canvas* canvas : {&whole, &apart}) {
            renderer.pushTarget(*canvas);
            if (c.clipped) renderer.pushClip(Rect(1.3f, 2.6f, 9.1f, 7.7f));
            if (canvas == &whole) {
              renderer.drawTriangles(texture.get(), corners.data(), 6, at, blend);
            } else {
              renderer.drawTriangles(texture.get(), corners.data(), 3, at, blend);
              renderer.drawTriangles(texture.get(), corners.data() + 3, 3, at, blend);
            }
            if (c.clipped) renderer.popClip();
            renderer.popTarget();
          }
          const Difference d = differenceOf(whole.image, apart.image);
          EXPECT_LE(d.largest, largestAllowed)
              << c.name << ", blend " << int(src) << "/" << int(dst) << ", tint alpha " << int(tint.a);
          differing += d.pixels;
        }
      }
    }
  }
  return differing;
}

// The rectangle shades each row as one span, stepping the texture position from its left end in
// 16.16 fixed point; drawn apart, the second triangle starts a span of its own at the diagonal,
// from its own plane. The step's rounding (at most 1/131072 texel a pixel) adds up differently
// along the two, so now and then a bilinear weight lands one 1/256 step apart: one channel
// differs by 1 (by 2 when both blend factors depend on the source). Few pixels, by at most 2.
TEST_F(RendererFastPathsTest, AxisAlignedQuadMatchesItsTwoTrianglesDrawnApart) {
  int compared = 0;
  const std::vector<QuadCase> cases = {
      {"unscaled at whole pixels", Vec2(3, 4), Size(16, 16), 1, 16, 16, true, false, false, false},
      {"scaled 1.3 at fractions", Vec2(2.37f, 1.61f), Size(20.8f, 20.8f), 1, 16, 16, true, false, false, false},
      {"shrunk, odd sizes", Vec2(1.5f, 2.25f), Size(9, 5), 1, 23, 11, true, false, false, false},
      {"mirrored both ways", Vec2(0.7f, 0.2f), Size(25, 19), 1, 7, 5, true, true, true, false},
      {"nearest, odd width", Vec2(1.1f, 3.9f), Size(13, 7), 1, 5, 3, false, false, false, false},
      {"one-pixel sprite", Vec2(5, 6), Size(1, 1), 1, 1, 1, true, false, false, false},
      {"one texel stretched", Vec2(2.5f, 2.5f), Size(11.3f, 3.7f), 1, 1, 1, true, false, false, false},
      {"clipped, at twice the pixel size", Vec2(-3.2f, 1.4f), Size(17, 12), 2, 9, 9, true, false, true, true},
      {"past the target's edges", Vec2(-10.5f, -7.25f), Size(60, 50), 1, 16, 8, true, false, false, false},
  };
  const int differing = pixelsDifferingFromTrianglesApart(cases, 2, compared);
  // Of all the pixels compared, well under one in a thousand.
  EXPECT_LE(differing, compared * kBackdropWidth * kBackdropHeight / 1000)
      << differing << " pixels differed in " << compared << " draws";
}

// A turned quad (a parallelogram in pixels) is shaded one span per row with the planes of its
// first triangle; drawn apart, the second triangle has planes of its own, through its own corners.
// Corners snap to 1/256 pixel, so the fourth corner lies up to that far from where the other three
// put it and the two planes differ by up to about 1/256 pixel's worth of texture: a bilinear
// weight one 1/256 step apart in some of the second half's pixels, on top of the stepping
// difference of the rectangle. That moves a sample by at most 1 per lerp, and a blended channel by
// at most 3 when both factors depend on the source.
TEST_F(RendererFastPathsTest, TurnedQuadMatchesItsTwoTrianglesDrawnApart) {
  int compared = 0;
  const std::vector<QuadCase> cases = {
      {"turned 30°, scaled 1.3", Vec2(8.37f, 3.61f), Size(20.8f, 20.8f), 1, 16, 16, true, false, false, false, 30},
      {"turned a little, odd sizes", Vec2(3.5f, 2.25f), Size(23, 11), 1, 23, 11, true, false, false, false, 3},
      {"turned 90°, mirrored", Vec2(6.7f, 0.2f), Size(25, 19), 1, 7, 5, true, true, true, false, 90},
      {"nearest, turned 200°", Vec2(9.1f, 6.9f), Size(13, 7), 1, 5, 3, false, false, false, false, 200},
      {"one-pixel sprite turned", Vec2(5, 6), Size(1, 1), 1, 1, 1, true, false, false, false, 45},
      {"one texel stretched, turned", Vec2(12.5f, 2.5f), Size(11.3f, 3.7f), 1, 1, 1, true, false, false, false, 60},
      {"clipped, at twice the pixel size", Vec2(-3.2f, 1.4f), Size(17, 12), 2, 9, 9, true, false, true, true, 15},
      {"past the target's edges", Vec2(-10.5f, -7.25f), Size(60, 50), 1, 16, 8, true, false, false, false, 340},
  };
  const int differing = pixelsDifferingFromTrianglesApart(cases, 3, compared);
  // Measured: about one pixel in three hundred of all those compared.
  EXPECT_LE(differing, compared * kBackdropWidth * kBackdropHeight / 100)
      << differing << " pixels differed in " << compared << " draws";
}

// A picture drawn unscaled at whole pixels shows its texels one to one: as one rectangle its rows
// are blended straight from the texture, as two triangles through the span routine; the pixels
// must be the very same, mirrored or not, clipped, and where the picture reaches past the texture.
TEST_F(RendererFastPathsTest, UnscaledPictureAtWholePixelsMatchesItsTwoTrianglesExactly) {
  const struct {
    const char* name;
    Vec2 at;
    Size size;
    bool flipX, flipY, clipped;
    float scale;
  } cases[] = {
      {"at whole pixels", Vec2(3, 4), Size(9, 7), false, false, false, 1},
      {"mirrored upside down", Vec2(5, 2), Size(9, 7), false, true, false, 1},
      {"mirrored both ways", Vec2(1, 1), Size(9, 7), true, true, false, 1},
      {"clipped", Vec2(-2, 3), Size(9, 7), false, false, true, 1},
      {"one pixel", Vec2(7, 7), Size(1, 1), false, false, false, 1},
      {"past the target's edges", Vec2(-4, -3), Size(60, 50), false, false, false, 1},
      {"at twice the pixel size", Vec2(2, 2), Size(9, 7), false, true, false, 2},
  };
  const Color4B white = color({255, 255, 255, 255});
  for (const auto& c : cases) {
    // The texture as large as the quad (one to one) and, for the large case, smaller (clamped).
    const int textureWidth = static_cast<int>(c.size.width), textureHeight = static_cast<int>(c.size.height);
    RefPtr<Texture2D> texture =
        makeTexture(textureWidth, textureHeight, randomPixels(random, textureWidth * textureHeight), false);
    const std::vector<Vertex> corners = quadCorners(c.size, white, c.flipX, c.flipY);
    const AffineTransform at = AffineTransform::translation(c.at.x, c.at.y);
    for (BlendFactor src : kFactors) {
      for (BlendFactor dst : kFactors) {
        const BlendFunc blend{src, dst};
        Canvas whole = backdrop(kBackdropWidth, kBackdropHeight, c.scale);
        Canvas apart = whole;
        for (Canvas* canvas : {&whole, &apart}) {
          renderer.pushTarget(*canvas);
          if (c.clipped) renderer.pushClip(Rect(1.3f, 2.6f, 9.1f, 7.7f));
          renderer.drawTriangles(texture.get(), corners.data(), canvas == &whole ? 6 : 3, at, blend);
          if (canvas == &apart) renderer.drawTriangles(texture.get(), corners.data() + 3, 3, at, blend);
          if (c.clipped) renderer.popClip();
          renderer.popTarget();
        }
        ASSERT_EQ(whole.image.pixels, apart.image.pixels) << c.name << ", blend " << int(src) << "/" << int(dst);
      }
    }
  }
}

// Draws sprites turned, scaled, mirrored and tinted, reaching their textures' borders, with
// every blend the game uses and a generic one, clipped and unclipped, plus an unscaled stroke.
std::vector<uint8_t> busyPicture(SoftwareRenderer& renderer, Texture2D* sprite, Texture2D* dot, Texture2D* brush) {
  Canvas canvas = scaledCanvas(203, 157, 1.7f);
  renderer.pushTarget(canvas);
  renderer.clear(Color4F{0.1f, 0.2f, 0.3f, 0.9f});
  const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::additive(),
                              {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
                              {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}};
  for (int i = 0; i < 24; ++i) {
    const AffineTransform t = AffineTransform::translation(10.0f + 4.3f * i, 12.0f + 3.1f * (i % 7)) *
                              AffineTransform::rotationClockwise(i % 3 == 0 ? 0.0f : 13.0f * i) *
                              AffineTransform::scaling(0.6f + 0.1f * (i % 9), 0.7f + 0.13f * (i % 5)) *
                              AffineTransform::translation(-9, -9);
    if (i % 5 == 2) renderer.pushClip(Rect(20.5f, 10.25f, 40, 30));
    const Color4B tint = i % 4 == 0 ? color({255, 255, 255, 255}) : color({230, 140, 60, 230});
    renderer.drawQuad(sprite, Rect(0, 0, 19, 17), Size(18, 18), t, tint, blends[i % 4], i % 2 == 1, i % 6 == 3);
    renderer.drawQuad(dot, Rect(0, 0, 1, 1), Size(1, 1), AffineTransform::translation(3.0f * i, 2.0f * i), tint,
                      blends[(i + 1) % 4]);
    if (i % 5 == 2) renderer.popClip();
  }
  for (int i = 0; i < 40; ++i) {
    const AffineTransform at = AffineTransform::translation(static_cast<float>(5 + 2 * i), static_cast<float>(40 + i % 9));
    renderer.drawQuad(brush, Rect(0, 0, 9, 9), Size(9, 9), at, color({255, 255, 255, 255}), blends[i < 20 ? 0 : 2]);
  }
  renderer.popTarget();
  return canvas.image.pixels;
}

TEST_F(RendererFastPathsTest, EveryKernelLevelDrawsTheSamePicture) {
  RefPtr<Texture2D> sprite = makeTexture(19, 17, randomPixels(random, 19 * 17));
  RefPtr<Texture2D> dot = makeTexture(1, 1, {{90, 60, 30, 120}});
  RefPtr<Texture2D> brush = makeTexture(9, 9, randomPixels(random, 81));
  raster::setKernelLevel(raster::KernelLevel::Portable);
  const std::vector<uint8_t> portable = busyPicture(renderer, sprite.get(), dot.get(), brush.get());
  raster::setKernelLevel(raster::bestKernelLevel());
  EXPECT_EQ(busyPicture(renderer, sprite.get(), dot.get(), brush.get()), portable);
  renderer.setThreadCount(4);
  EXPECT_EQ(busyPicture(renderer, sprite.get(), dot.get(), brush.get()), portable);
}

// A picture tinted fully transparent, textured (bilinear or nearest) or a plain colour, over the
// whole target: every pixel is what the per-pixel blend of a transparent source gives, under all
// 100 factor pairs (the renderer leaves such a draw out where that is the target unchanged).
TEST_F(RendererFastPathsTest, TransparentTintGivesWhatTheBlendOfNothingGives) {
  const std::vector<Rgba> texels = randomPixels(random, 9 * 7);
  RefPtr<Texture2D> pictures[] = {makeTexture(9, 7, texels, true), makeTexture(9, 7, texels, false), nullptr};
  for (const RefPtr<Texture2D>& picture : pictures) {
    for (BlendFactor src : kFactors) {
      for (BlendFactor dst : kFactors) {
        const BlendFunc blend{src, dst};
        Canvas canvas = backdrop(kBackdropWidth, kBackdropHeight, 1.3f);
        const Image before = canvas.image;
        const std::vector<Vertex> corners = quadCorners(Size(40, 30), color({0, 0, 0, 0}), false, false);
        renderer.pushTarget(canvas);
        renderer.drawTriangles(picture.get(), corners.data(), corners.size(),
                               AffineTransform::translation(-2.3f, -1.7f), blend);
        renderer.popTarget();
        for (size_t p = 0; p < before.pixels.size(); p += 4) {
          const uint32_t expected = raster::blendPixel(0, pixel::load(&before.pixels[p]), blend);
          ASSERT_EQ(pixel::load(&canvas.image.pixels[p]), expected)
              << "blend " << int(src) << "/" << int(dst) << ", pixel " << p / 4 << ", textured " << (picture != nullptr);
        }
      }
    }
  }
}

// Triangles in one batch, some far outside the target (beyond the band where they would be cut),
// some just short of the clip's first or last pixel centres and some just reaching them, one huge
// and crossing everything. In a plain colour (so that where a span starts cannot change a pixel):
// inside the clip the pixels are those drawn without a clip, outside it the target is untouched.
// Textured, the far ones change nothing: the batch gives what its other triangles give alone.
TEST_F(RendererFastPathsTest, DrawsOutsideTheClipAreLeftOutWithoutChangingWhatIsDrawn) {
  RefPtr<Texture2D> sprite = makeTexture(11, 13, randomPixels(random, 11 * 13));
  const Rect clip(10, 8, 20, 14);  // pixels [10, 30) × [11, 25) of the 41 × 33 backdrop at scale 1
  const Color4B tint = color({230, 140, 60, 230});
  auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
    return std::vector<Vertex>{{a, Vec2(0, 0), tint}, {b, Vec2(1, 0), tint}, {c, Vec2(0.5f, 1), tint}};
  };
  const std::vector<Vertex> far[] = {triangle({-2e6f, -2e6f}, {-2e6f + 9, -2e6f}, {-2e6f, -2e6f + 9}),
                                     triangle({3e5f, 10}, {3e5f + 50, 12}, {3e5f, 20}),
                                     triangle({-40, 10}, {-30, 12}, {-35, 20})};
  const std::vector<Vertex> near[] = {
      triangle({2, 12}, {9.9f, 12}, {9.9f, 18}),     // ends short of the first column's centres
      triangle({2, 12}, {10.6f, 12}, {10.6f, 18}),   // reaches them
      triangle({29.6f, 12}, {38, 12}, {29.6f, 18}),  // starts past the last column's centres
      triangle({29.4f, 12}, {38, 12}, {29.4f, 18}),  // reaches them
      triangle({12, 1}, {20, 8.4f}, {12, 8.4f}),     // below the clip in points, short of it
      triangle({12, 1}, {20, 8.6f}, {12, 8.6f}),     // reaching it
      triangle({12, 21.6f}, {20, 21.6f}, {16, 30}),  // above it, short of it
      triangle({12, 21.4f}, {20, 21.4f}, {16, 30}),  // reaching it
      triangle({-1e6f, -1e6f}, {1e6f, -1e6f}, {0, 1e6f}),  // crossing everything
  };
  std::vector<Vertex> batch, nearOnly;
  for (const std::vector<Vertex>& p : far) batch.insert(batch.end(), p.begin(), p.end());
  for (const std::vector<Vertex>& p : near) {
    batch.insert(batch.end(), p.begin(), p.end());
    nearOnly.insert(nearOnly.end(), p.begin(), p.end());
  }
  auto draw = [&](const Texture2D* texture, const std::vector<Vertex>& triangles, bool clipped, BlendFunc blend) {
    Canvas canvas = backdrop(kBackdropWidth, kBackdropHeight, 1);
    renderer.pushTarget(canvas);
    if (clipped) renderer.pushClip(clip);
    renderer.drawTriangles(texture, triangles.data(), triangles.size(), AffineTransform{}, blend);
    if (clipped) renderer.popClip();
    renderer.popTarget();
    return canvas.image;
  };
  const Image before = backdrop(kBackdropWidth, kBackdropHeight, 1).image;
  for (const BlendFunc blend : {BlendFunc::premultiplied(), BlendFunc{BlendFactor::DstColor, BlendFactor::One}}) {
    const Image clipped = draw(nullptr, batch, true, blend), whole = draw(nullptr, batch, false, blend);
    for (int y = 0; y < kBackdropHeight; ++y) {
      for (int x = 0; x < kBackdropWidth; ++x) {
        const bool inside = x >= 10 && x < 30 && y >= 11 && y < 25;
        ASSERT_EQ(testing_support::pixelAt(clipped, x, y), testing_support::pixelAt(inside ? whole : before, x, y))
            << "pixel " << x << ", " << y << ", inside the clip " << inside;
      }
    }
    EXPECT_EQ(draw(sprite.get(), batch, true, blend).pixels, draw(sprite.get(), nearOnly, true, blend).pixels);
    EXPECT_EQ(draw(sprite.get(), batch, false, blend).pixels, draw(sprite.get(), nearOnly, false, blend).pixels);
  }
}

}  // namespace
}  // namespace engine
