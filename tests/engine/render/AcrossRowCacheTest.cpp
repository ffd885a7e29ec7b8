// Rectangles shaded from cached rows blended across against the span routine drawn row by row: the
// very same bytes at every kernel level, for every blend, tinted or not, at the texture's edges,
// mirrored, in pieces of rows (as the band threads draw them), and through the renderer on one
// and on four threads.

#include "engine/render/AcrossRowCache.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/KernelLevelTesting.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpanKernels.h"
#include "engine/render/SpanShader.h"
#include "engine/render/Texture2D.h"

namespace engine::raster {
namespace {

constexpr BlendFactor kFactors[] = {BlendFactor::Zero,          BlendFactor::One,
                                    BlendFactor::SrcColor,      BlendFactor::OneMinusSrcColor,
                                    BlendFactor::SrcAlpha,      BlendFactor::OneMinusSrcAlpha,
                                    BlendFactor::DstAlpha,      BlendFactor::OneMinusDstAlpha,
                                    BlendFactor::DstColor,      BlendFactor::OneMinusDstColor};

// A rectangle of pixels [x0, x1) × [y0, y1) showing a texture: texture position (less half a
// texel) `uAt` + `uStep` · x + `uDrift` · y across and `vAt` + `vStep` · y down, at pixel centres.
struct RectangleCase {
  const char* name;
  int textureWidth, textureHeight;
  int x0, x1, y0, y1;
  double uAt, uStep, vAt, vStep;
  double uDrift = 0;
};

// Texel positions of the rectangle's first pixel row and column, in texels less half a texel.
RectangleCase showing(const char* name, int textureWidth, int textureHeight, int x0, int x1, int y0, int y1,
                      double firstU, double uStep, double firstV, double vStep, double uDrift = 0) {
  return {name, textureWidth, textureHeight, x0, x1, y0, y1, firstU - uStep * (x0 + 0.5), uStep,
          firstV - vStep * (y0 + 0.5), vStep, uDrift};
}

const std::vector<RectangleCase>& rectangleCases() {
  static const std::vector<RectangleCase> cases = {
      // 13 × 11 texels at 1.3 pixels a texel, from before the first texel centre to past the last.
      showing("enlarged 1.3, reaching every edge", 13, 11, 3, 24, 2, 20, -0.9, 1 / 1.3, -0.8, 1 / 1.3),
      showing("enlarged, starting mid-picture (clipped rows and columns)", 13, 11, 5, 12, 9, 14, 4.37, 1 / 1.3, 5.61,
              1 / 1.3),
      showing("mirrored both ways", 13, 11, 2, 21, 1, 16, 12.4, -1 / 1.3, 10.3, -1 / 1.7),
      showing("mirrored across only", 9, 7, 1, 14, 3, 15, 8.8, -0.61, -0.3, 0.55),
      showing("unscaled between texels", 13, 11, 4, 19, 2, 13, -0.63, 1, -0.41, 1),
      showing("unscaled at texel centres, past the edges", 9, 7, 1, 14, 1, 12, -2, 1, -2, 1),
      showing("stretched across, hardly down", 7, 9, 2, 27, 1, 12, -0.2, 1 / 3.1, 0.3, 1 / 1.05),
      showing("one texel column", 1, 9, 3, 9, 1, 14, -0.5, 0.4, -0.5, 0.7),
      showing("one texel row", 9, 1, 3, 17, 1, 6, -0.5, 0.7, -0.5, 0.4),
      showing("one-pixel sprite", 1, 1, 4, 7, 2, 5, -0.3, 0.4, -0.2, 0.3),
      showing("one pixel wide", 13, 11, 6, 7, 1, 15, 5.5, 1 / 1.3, -0.5, 1 / 1.3),
      showing("odd width, one row", 13, 11, 2, 19, 7, 8, -0.1, 1 / 1.3, 4.5, 1 / 1.3),
      showing("wider than a blend's stretch", 300, 5, 1, 302, 1, 8, -0.45, 0.998, -0.5, 0.5),
      showing("wider than one pass", 300, 5, 1, 2102, 1, 6, -0.45, 300 / 2101.0, -0.5, 0.5),
      // The positions creep along as the rows go down, so the rows' columns change now and then.
      showing("columns moving from row to row", 13, 11, 2, 19, 1, 30, -0.5, 1 / 1.3, -0.5, 1 / 3.0, 3e-6),
  };
  return cases;
}

class AcrossRowCacheTest : public level_testing::AtEveryKernelLevel {
 protected:
  std::vector<uint8_t> randomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    for (uint8_t& b : out) b = static_cast<uint8_t>(random() % 4 == 0 ? (random() % 2) * 255 : random() % 256);
    return out;
  }

  ShadeInputs inputsFor(const RectangleCase& c, const std::vector<uint8_t>& texels, BlendFunc blend, uint32_t tint) {
    ShadeInputs in;
    in.sample = SampleMode::Bilinear;
    in.color = tint == 0xFFFFFFFFu ? ColorMode::White : ColorMode::Constant;
    in.constantColor = tint;
    in.blend = blend;
    in.texels = texels.data();
    in.textureWidth = c.textureWidth;
    in.textureHeight = c.textureHeight;
    in.u = Plane{c.uAt, c.uStep, c.uDrift};
    in.v = Plane{c.vAt, 0, c.vStep};
    return in;
  }

  // The case drawn by the span routine row by row, and from the cached rows in pieces of
  // `pieceRows` rows; each must take the cache's path.
  void expectSameBytes(const RectangleCase& c, BlendFunc blend, uint32_t tint, int pieceRows) {
    const std::vector<uint8_t> texels = randomBytes(static_cast<size_t>(c.textureWidth * c.textureHeight) * 4);
    const int width = c.x1 + 2, height = c.y1 + 2;
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> spans = randomBytes(stride * static_cast<size_t>(height));
    std::vector<uint8_t> cached = spans;
    ShadeInputs in = inputsFor(c, texels, blend, tint);
    const SpanFunction span = prepareSpans(in);
    for (int y = c.y0; y < c.y1; ++y) span(in, spans.data() + stride * static_cast<size_t>(y), y, c.x0, c.x1);
    for (int y = c.y0; y < c.y1; y += pieceRows) {
      ASSERT_TRUE(shadeFromAcrossRows(in, cached.data(), stride, c.x0, c.x1, y, std::min(y + pieceRows, c.y1)))
          << c.name;
    }
    ASSERT_EQ(cached, spans) << c.name << ", blend " << int(blend.src) << "/" << int(blend.dst) << ", tint " << tint
                             << ", pieces of " << pieceRows << " rows";
  }

  std::mt19937 random{20261225};
};

TEST_P(AcrossRowCacheTest, EveryBlendPairTintedOrNotGivesTheSpanRoutinesBytes) {
  const uint32_t tints[] = {0xFFFFFFFFu, pixel::pack(200, 120, 40, 200)};
  for (const RectangleCase& c : rectangleCases()) {
    for (BlendFactor src : kFactors) {
      for (BlendFactor dst : kFactors) {
        for (const uint32_t tint : tints) expectSameBytes(c, BlendFunc{src, dst}, tint, 1 << 20);
      }
    }
  }
}

// The band threads hand out rectangles in pieces of rows, each starting with nothing cached.
TEST_P(AcrossRowCacheTest, PiecesOfRowsGiveTheSameBytesAsTheWholeRectangle) {
  const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::additive(),
                              {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}};
  for (const RectangleCase& c : rectangleCases()) {
    for (const BlendFunc blend : blends) {
      for (const int pieceRows : {1, 2, 3, 16}) expectSameBytes(c, blend, pixel::pack(90, 250, 10, 250), pieceRows);
    }
  }
}

TEST_P(AcrossRowCacheTest, LeavesOtherRectanglesToTheSpanRoutine) {
  const std::vector<uint8_t> texels = randomBytes(13 * 11 * 4);
  const RectangleCase enlarged = rectangleCases().front();
  struct Refused {
    const char* name;
    void (*change)(ShadeInputs&);
  };
  const Refused refused[] = {
      {"nearest", [](ShadeInputs& in) { in.sample = SampleMode::Nearest; }},
      {"untextured", [](ShadeInputs& in) { in.sample = SampleMode::None; }},
      {"colour per corner", [](ShadeInputs& in) { in.color = ColorMode::Interpolated; }},
      {"turned", [](ShadeInputs& in) { in.v.ddx = 0.01; }},
      {"shrunk down", [](ShadeInputs& in) { in.v.ddy = 1.2; }},
      {"shrunk across", [](ShadeInputs& in) { in.u.ddx = -1.2; }},
  };
  for (const Refused& r : refused) {
    ShadeInputs in = inputsFor(enlarged, texels, BlendFunc::premultiplied(), 0xFFFFFFFFu);
    r.change(in);
    prepareSpans(in);
    std::vector<uint8_t> target(64 * 64 * 4, 7);
    EXPECT_FALSE(shadeFromAcrossRows(in, target.data(), 64 * 4, enlarged.x0, enlarged.x1, enlarged.y0, enlarged.y1))
        << r.name;
    EXPECT_EQ(target, std::vector<uint8_t>(64 * 64 * 4, 7)) << r.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AcrossRowCacheTest, level_testing::everyKernelLevel(), level_testing::levelName);

// Through the renderer: enlarged sprites large enough to be shared among the band threads, tinted
// or not, mirrored, reaching past the target, with the blends the game uses; the same pixels on
// one thread as on four, at every level.
std::vector<uint8_t> enlargedSprites(SoftwareRenderer& renderer, Texture2D* sprite) {
  Canvas canvas = testing_support::scaledCanvas(331, 263, 1);
  renderer.pushTarget(canvas);
  renderer.clear(Color4F{0.1f, 0.2f, 0.3f, 0.9f});
  const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::additive(),
                              {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
                              {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}};
  for (int i = 0; i < 8; ++i) {
    const float scale = 1.0f + 0.37f * static_cast<float>(i % 4);
    const AffineTransform t = AffineTransform::translation(-20.0f + 41.3f * static_cast<float>(i), 3.7f + 17.1f * (i % 3)) *
                              AffineTransform::scaling(scale, scale * 1.11f);
    const Color4B tint = i % 2 == 0 ? testing_support::color({255, 255, 255, 255})
                                    : testing_support::color({230, 140, 60, 230});
    renderer.drawQuad(sprite, Rect(0, 0, 97, 89), Size(97, 89), t, tint, blends[i % 4], i % 3 == 1, i % 4 == 2);
  }
  renderer.popTarget();
  return canvas.image.pixels;
}

TEST(AcrossRowCacheRendererTest, OneThreadAndFourDrawTheSamePictureAtEveryLevel) {
  std::mt19937 random(7);
  std::vector<testing_support::Rgba> texels;
  for (int i = 0; i < 97 * 89; ++i) {
    const int a = static_cast<int>(random() % 3 == 0 ? 255 : random() % 256);
    auto c = [&] { return static_cast<int>(random() % static_cast<unsigned>(a + 1)); };
    texels.push_back({c(), c(), c(), a});
  }
  RefPtr<Texture2D> sprite = testing_support::makeTexture(97, 89, texels);
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  setKernelLevel(KernelLevel::Portable);
  const std::vector<uint8_t> portable = enlargedSprites(renderer, sprite.get());
  for (const KernelLevel level : {KernelLevel::Portable, KernelLevel::Avx2, KernelLevel::Avx512}) {
    setKernelLevel(level);
    for (const int threads : {1, 4}) {
      renderer.setThreadCount(threads);
      EXPECT_EQ(enlargedSprites(renderer, sprite.get()), portable)
          << "level " << int(kernelLevel()) << ", " << threads << " threads";
    }
  }
  setKernelLevel(bestKernelLevel());
  AutoreleasePool::shared().drain();
}

}  // namespace
}  // namespace engine::raster
