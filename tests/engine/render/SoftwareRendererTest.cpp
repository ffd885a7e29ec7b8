/*
 * Draws small scenes into in-memory canvases with the software renderer and compares the resulting
 * pixels with hand-computed values or a slow reference formula. The fixture holds one renderer and
 * one current canvas: a test pushes a target, draws in points with y upwards, then reads pixels
 * back with rows counted from the top. The renderer works on the pushed canvas itself, not on a
 * copy, so loops pop the target before they replace the canvas. The checks go from coverage to
 * blending, sampling, clipping and target stacks, and end with scaling, threading and extreme
 * input.
 */
#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using testing_support::color;
using testing_support::makeTexture;
using testing_support::pixelAt;
using testing_support::Rgba;
using testing_support::scaledCanvas;
using testing_support::setPixel;

// Channels run from 0 to 255. Under kOver the colour channels count as already multiplied by
// alpha, so half-covered red is written {128, 0, 0, 128}.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};
const BlendFunc kOver = BlendFunc::premultiplied();

class SoftwareRendererTest : public testing::Test {
 protected:
  // One thread is the starting point for each test; only the thread-count test at the end of the
  // rendering checks sets another number.
  void SetUp() override { renderer.setThreadCount(1); }
  void TearDown() override { AutoreleasePool::shared().drain(); }

  // Replaces the fixture's canvas and pushes it. The renderer refers to the member itself, so
  // calling this again without popTarget would leave the same canvas on the stack twice. A test
  // that draws to just one target may leave it pushed, because gtest builds a new fixture for each
  // test.
  Canvas& target(int w, int h) {
    canvas = Canvas::forPoints(w, h);
    renderer.pushTarget(canvas);
    return canvas;
  }

  // The rectangle is drawn from the local origin and moved into place by the transform, so r is in
  // points with its minimum corner at the bottom left.
  void fillRect(const Rect& r, Rgba c, BlendFunc blend = BlendFunc::premultiplied()) {
    renderer.drawRect(r.size, AffineTransform::translation(r.minX(), r.minY()), color(c), blend);
  }

  // Pixels of the current canvas that are not transparent, as a w x h map of 0 and 1.
  std::vector<int> coverage() const {
    // Built row by row from the top, the order rectMap uses too, so the two vectors can be
    // compared directly. Only alpha counts: a pixel with colour but zero alpha is reported as 0.
    std::vector<int> map;
    for (int y = 0; y < canvas.image.height; ++y) {
      for (int x = 0; x < canvas.image.width; ++x) map.push_back(canvas.image.pixel(x, y)[3] != 0);
    }
    return map;
  }

  SoftwareRenderer renderer;
  Canvas canvas;
};

// The expected counterpart of coverage(). The bounds are half-open: x0 = 1, x1 = 3 marks columns 1
// and 2, and equal bounds give an empty map.
std::vector<int> rectMap(int w, int h, int x0, int y0, int x1, int y1) {
  std::vector<int> map;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) map.push_back(x >= x0 && x < x1 && y >= y0 && y < y1);
  }
  return map;
}

// Points count y upwards and pixels count it downwards, so on a canvas 6 high pixel y is 6 minus
// point y. The expected values are pixel corners, not centres, hence the 6 and not 5.
TEST(Canvas, ForPointsPutsThePointOriginAtTheBottomLeftPixelCorner) {
  const Canvas c = Canvas::forPoints(8, 6);
  EXPECT_EQ(c.image.width, 8);
  EXPECT_EQ(c.image.height, 6);
  EXPECT_EQ(c.pointsToPixels.apply(Vec2(0, 0)), Vec2(0, 6));
  EXPECT_EQ(c.pointsToPixels.apply(Vec2(8, 6)), Vec2(8, 0));
}

// The rectangle is in points from the bottom left, the expected bounds in pixels from the top
// left, half-open as rectMap takes them.
struct CoverageCase {
  Rect rect;
  int x0, y0, x1, y1;  // expected pixel rectangle, rows from the top
};

// A centre exactly on the left or top edge counts as inside, one on the right or bottom edge does
// not. Rect(0.5, 0.5, 2, 2) spans pixel x 0.5 to 2.5 and pixel y 3.5 to 5.5, so it takes columns 0
// and 1 and rows 3 and 4. For the same reason the last rectangle, whose bottom edge is at pixel y
// 0.5, draws nothing, while starting at 5.4 instead reaches row 0.
TEST_F(SoftwareRendererTest, AxisAlignedRectCoversThePixelsWhoseCentresItContains) {
  const CoverageCase cases[] = {
      {Rect(1, 1, 2, 3), 1, 2, 3, 5},          {Rect(0.5f, 0.5f, 2, 2), 0, 3, 2, 5},
      {Rect(0.6f, 0.6f, 1.8f, 1.8f), 1, 4, 2, 5}, {Rect(0, 0, 6, 6), 0, 0, 6, 6},
      {Rect(2, 2, 0, 3), 0, 0, 0, 0},          {Rect(-3, -3, 4, 4), 0, 5, 1, 6},
      {Rect(5.5f, 5.4f, 4, 4), 5, 0, 6, 1},  {Rect(5.5f, 5.5f, 4, 4), 0, 0, 0, 0},
  };
  for (const CoverageCase& c : cases) {
    target(6, 6);
    fillRect(c.rect, kRed);
    EXPECT_EQ(coverage(), rectMap(6, 6, c.x0, c.y0, c.x1, c.y1))
        << "rect " << c.rect.minX() << "," << c.rect.minY() << " " << c.rect.size.width << "x" << c.rect.size.height;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        if (canvas.image.pixel(x, y)[3] != 0) {
        ASSERT_EQ(pixelAt(canvas.image, x, y), kRed);
      }
      }
    }
    // Must come before the next target() call, which overwrites the canvas the renderer is still
    // pointing at.
    renderer.popTarget();
  }
}

TEST_F(SoftwareRendererTest, MirroredRectCoversTheSamePixels) {
  target(6, 6);
  // scale(-1, 1) turns the winding round; the picture must not care.
  renderer.drawRect(Size(2, 3), AffineTransform::translation(3, 1) * AffineTransform::scaling(-1, 1), color(kRed), kOver);
  // The scaling applies first: local x from 0 to 2 becomes 3 down to 1, and y from 1 to 4 becomes
  // rows 2 to 5. That is the area of Rect(1, 1, 2, 3) in the coverage test above.
  EXPECT_EQ(coverage(), rectMap(6, 6, 1, 2, 3, 5));
}

// Translucent triangles that share edges: a pixel blended twice would show a darker alpha. The
// corners sit on pixel centres, so the shared edges run through pixel centres too.
TEST_F(SoftwareRendererTest, TrianglesSharingEdgesBlendEveryPixelExactlyOnce) {
  target(20, 20);
  const Vec2 centre(10.5f, 9.5f);
  const Vec2 offsets[] = {{7, 0}, {5, 5}, {0, 8}, {-6, 3}, {-6, -6}, {0, -7}, {4, -4}};  // convex, anticlockwise
  std::vector<Vec2> rim;
  for (Vec2 o : offsets) rim.push_back(centre + o);
  // Drawn once on a clear target this colour comes out unchanged. Drawn twice it would give alpha
  // 128 + 128 * 127 / 255 = 192 and red 96, so a double blend can't pass for a single one.
  const Rgba half{64, 0, 0, 128};
  std::vector<Vertex> fan;
  // One triangle per rim edge, all meeting at the centre; the modulo closes the fan from the last
  // corner back to the first.
  for (size_t i = 0; i < rim.size(); ++i) {
    for (Vec2 p : {centre, rim[i], rim[(i + 1) % rim.size()]}) fan.push_back({p, Vec2(), color(half)});
  }
  renderer.drawTriangles(nullptr, fan.data(), fan.size(), AffineTransform::identity(), kOver);
  // How far inside the polygon a pixel centre lies, in points.
  auto insideBy = [&](int px, int py) {
    // The centre of the pixel, with the row flipped into upward point coordinates.
    const Vec2 p(px + 0.5f, 20 - (py + 0.5f));
    float least = 1e9f;
    for (size_t i = 0; i < rim.size(); ++i) {
      const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
      const Vec2 e = b - a;
      // The cross product divided by the edge length is the signed distance from the edge's line,
      // positive on its left. The rim is convex and runs anticlockwise, so the smallest distance
      // is positive inside and negative outside. Reversing the order of the offsets would turn the
      // sign round.
      least = std::fmin(least, (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / e.length());
    }
    return least;
  };
  int covered = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const Rgba p = pixelAt(canvas.image, x, y);
      ASSERT_TRUE(p == half || p == kClear) << x << "," << y << " " << testing::PrintToString(p);
      const float inside = insideBy(x, y);
      // Centres within 0.001 of the rim may fall either way and only have to be fully drawn or
      // fully clear. The shared inner edges get no such leeway, since their pixels lie well inside
      // the polygon.
      if (inside > 1e-3f) {
        EXPECT_EQ(p, half) << x << "," << y;
      }
      if (inside < -1e-3f) {
        EXPECT_EQ(p, kClear) << x << "," << y;
      }
      covered += p == half;
    }
  }
  // 131 pixel centres lie strictly inside and 15 on the rim, so the bound holds however the rim
  // pixels are decided. It also catches a renderer that draws nothing.
  EXPECT_GT(covered, 120);  // the polygon has an area of 137.5
}

TEST_F(SoftwareRendererTest, SquareDiagonalThroughPixelCentresIsBlendedOnce) {
  target(8, 8);
  // The square's diagonals pass exactly through pixel centres. A pixel blended twice would read
  // {0, 75, 0, 192}, a missed one would stay clear.
  const Rgba half{0, 50, 0, 128};
  fillRect(Rect(0, 0, 8, 8), half);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) ASSERT_EQ(pixelAt(canvas.image, x, y), half) << x << "," << y;
  }
}

TEST_F(SoftwareRendererTest, RotatedQuadDiagonalHasNoSeamOrOverlap) {
  target(24, 24);
  // Read from right to left: the rectangle's middle (7.3, 5.1) goes to the origin, is turned
  // there, then moves to (12.2, 11.9). Its half diagonal is about 8.9, so the whole quad stays
  // inside the 24-point canvas.
  const AffineTransform t = AffineTransform::translation(12.2f, 11.9f) * AffineTransform::rotationClockwise(37) *
                            AffineTransform::translation(-7.3f, -5.1f);
  const Rgba half{0, 0, 100, 128};
  renderer.drawRect(Size(14.6f, 10.2f), t, color(half), kOver);
  // Taking each pixel centre back into the rectangle's own coordinates turns the test for a
  // rotated shape into a comparison with 0, 14.6 and 10.2.
  const AffineTransform back = t.inverted();
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const Vec2 local = back.apply(Vec2(x + 0.5f, 24 - (y + 0.5f)));
      // Distance to the nearest side, negative outside. The transform only turns and moves, so the
      // 0.001 tolerance below means the same in points as on the canvas.
      const float margin = std::fmin(std::fmin(local.x, 14.6f - local.x), std::fmin(local.y, 10.2f - local.y));
      const Rgba p = pixelAt(canvas.image, x, y);
      ASSERT_TRUE(p == half || p == kClear) << x << "," << y;
      if (margin > 1e-3f) {
        ASSERT_EQ(p, half) << x << "," << y;
      }
      if (margin < -1e-3f) {
        ASSERT_EQ(p, kClear) << x << "," << y;
      }
    }
  }
}

// --- blending ------------------------------------------------------------------------------------

const BlendFactor kFactors[] = {BlendFactor::Zero,      BlendFactor::One,
                                BlendFactor::SrcColor,  BlendFactor::OneMinusSrcColor,
                                BlendFactor::SrcAlpha,  BlendFactor::OneMinusSrcAlpha,
                                BlendFactor::DstAlpha,  BlendFactor::OneMinusDstAlpha,
                                BlendFactor::DstColor,  BlendFactor::OneMinusDstColor};

// Gives the weight, from 0 to 1, of one factor for one channel. The colour factors use the
// channel's own value, so for channel 3 they equal the alpha factors.
double referenceFactor(BlendFactor f, int ch, const Rgba& s, const Rgba& d) {
  const double sc = s[static_cast<size_t>(ch)], dc = d[static_cast<size_t>(ch)];
  switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 1;
    case BlendFactor::SrcColor: return sc / 255;
    case BlendFactor::OneMinusSrcColor: return 1 - sc / 255;
    case BlendFactor::SrcAlpha: return s[3] / 255.0;
    case BlendFactor::OneMinusSrcAlpha: return 1 - s[3] / 255.0;
    case BlendFactor::DstAlpha: return d[3] / 255.0;
    case BlendFactor::OneMinusDstAlpha: return 1 - d[3] / 255.0;
    case BlendFactor::DstColor: return dc / 255;
    case BlendFactor::OneMinusDstColor: return 1 - dc / 255;
  }
  // Reached only if f holds none of the listed values. The switch has no default, so compilers
  // that check enum switches can warn when a new factor is not handled.
  return 0;
}

Rgba referenceBlend(const Rgba& s, const Rgba& d, BlendFunc f) {
  Rgba out{};
  for (int ch = 0; ch < 4; ++ch) {
    const size_t i = static_cast<size_t>(ch);
    // The blend equation in doubles, rounded only once at the end. Source {64, 0, 200, 200} over
    // {200, 100, 50, 255} gives red 64 + 200 * 55 / 255 = 107.
    const double v = s[i] * referenceFactor(f.src, ch, s, d) + d[i] * referenceFactor(f.dst, ch, s, d);
    // Only an upper limit is needed: channels and weights are never negative, but a sum such as
    // One with One can pass 255.
    out[i] = static_cast<int>(std::lround(std::fmin(255.0, v)));
  }
  return out;
}

TEST_F(SoftwareRendererTest, EveryBlendFactorPairMatchesTheBlendEquation) {
  // Source first, destination second. The pairs cover opaque and translucent destinations as well
  // as the extremes: full white onto nothing, and nothing onto a translucent colour.
  const std::pair<Rgba, Rgba> colours[] = {
      {{64, 0, 200, 200}, {200, 100, 50, 255}},
      {{128, 128, 0, 128}, {10, 200, 30, 100}},
      {{255, 255, 255, 255}, {0, 0, 0, 0}},
      {{0, 0, 0, 0}, {90, 80, 70, 120}},
      {{30, 60, 90, 90}, {255, 255, 255, 255}},
  };
  // Draw calls get a bare pointer, so this reference keeps the texture alive while it is used.
  RefPtr<Texture2D> texel;
  for (BlendFactor src : kFactors) {
    for (BlendFactor dst : kFactors) {
      for (const auto& [s, d] : colours) {
        const BlendFunc blend{src, dst};
        const Rgba expected = referenceBlend(s, d, blend);
        // Once as a vertex colour alone, once as a texture under a white vertex colour.
        for (bool textured : {false, true}) {
          target(1, 1);
          // Written straight into the image, so the destination does not depend on the blending
          // under test.
          setPixel(canvas.image, 0, 0, d);
          if (textured) {
            texel = makeTexture(1, 1, {s});
            // A white vertex colour leaves the texel unchanged, so this path must give the same
            // result as drawing with s as the vertex colour.
            renderer.drawQuad(texel.get(), Rect(0, 0, 1, 1), Size(1, 1), AffineTransform::identity(), color(kWhite), blend);
          } else {
            renderer.drawRect(Size(1, 1), AffineTransform::identity(), color(s), blend);
          }
          const Rgba got = pixelAt(canvas.image, 0, 0);
          for (size_t ch = 0; ch < 4; ++ch) {
            // One level of leeway per channel allows for rounding that differs from the double
            // reference.
            ASSERT_NEAR(got[ch], expected[ch], 1)
                << "src factor " << int(src) << " dst factor " << int(dst) << " channel " << ch << " textured "
                << textured << " src " << testing::PrintToString(s) << " dst " << testing::PrintToString(d);
          }
          renderer.popTarget();
        }
      }
    }
  }
}

// Unlike the sweep over all factor pairs, these cases are compared without tolerance.
struct NamedBlendCase {
  const char* name;
  BlendFunc blend;
  Rgba source, destination, expected;
};

TEST_F(SoftwareRendererTest, BlendsTheGameUsesGiveExactValues) {
  // Some values worked out: the soft brush keeps 127/255 of the destination, so 200 becomes 100
  // and alpha 255 becomes 127. The additive source is first weighted by its own alpha, 100 * 128 /
  // 255 = 50, which gives red 150. With straight alpha the alpha channel is weighted by itself
  // too: 51 * 51 / 255 + 255 * 204 / 255 = 214.
  const NamedBlendCase cases[] = {
      {"premultiplied over", kOver, {100, 0, 0, 128}, {0, 0, 200, 255}, {100, 0, 100, 255}},
      {"opaque over", kOver, {1, 2, 3, 255}, {200, 200, 200, 255}, {1, 2, 3, 255}},
      {"eraser, opaque brush", {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, kWhite, {200, 100, 50, 255}, kClear},
      {"eraser, soft brush",
       {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
       {128, 128, 128, 128},
       {200, 100, 50, 255},
       {100, 50, 25, 127}},
      {"additive", BlendFunc::additive(), {100, 0, 0, 128}, {100, 100, 100, 255}, {150, 100, 100, 255}},
      {"additive saturates", BlendFunc::additive(), {255, 255, 0, 255}, {100, 100, 100, 100}, {255, 255, 100, 255}},
      {"straight alpha over",
       {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha},
       {255, 0, 0, 51},
       {0, 0, 255, 255},
       {51, 0, 204, 214}},
  };
  for (const NamedBlendCase& c : cases) {
    target(1, 1);
    setPixel(canvas.image, 0, 0, c.destination);
    renderer.drawRect(Size(1, 1), AffineTransform::identity(), color(c.source), c.blend);
    EXPECT_EQ(pixelAt(canvas.image, 0, 0), c.expected) << c.name;
    renderer.popTarget();
  }
}

// --- sampling ------------------------------------------------------------------------------------

TEST_F(SoftwareRendererTest, BilinearSamplingBlendsNeighboursAndClampsAtTheEdges) {
  RefPtr<Texture2D> texture = makeTexture(2, 1, {kRed, kBlue});
  target(1, 1);
  // The only pixel samples at the middle of the texture, halfway between the two texel centres.
  // Each texel contributes 127.5, which may round either way, hence the tolerance of 1 below.
  renderer.drawQuad(texture.get(), Rect(0, 0, 2, 1), Size(1, 1), AffineTransform::identity(), color(kWhite), kOver);
  const Rgba mid = pixelAt(canvas.image, 0, 0);
  EXPECT_NEAR(mid[0], 128, 1);
  EXPECT_EQ(mid[1], 0);
  EXPECT_NEAR(mid[2], 128, 1);
  EXPECT_EQ(mid[3], 255);
  renderer.popTarget();

  // Stretched to four pixels the samples fall at texel positions -0.25, 0.25, 0.75 and 1.25.
  target(4, 1);
  renderer.drawQuad(texture.get(), Rect(0, 0, 2, 1), Size(4, 1), AffineTransform::identity(), color(kWhite), kOver);
  // At position 0.25 the red texel weighs three quarters: 0.75 * 255 = 191 red and 64 blue. The
  // positions -0.25 and 1.25 lie beyond the outer texel centres and take the end texel's pure
  // colour; wrapping round would mix in the other one.
  const Rgba expected[] = {kRed, {191, 0, 64, 255}, {64, 0, 191, 255}, kBlue};
  for (int x = 0; x < 4; ++x) {
    const Rgba p = pixelAt(canvas.image, x, 0);
    for (size_t ch = 0; ch < 4; ++ch) EXPECT_NEAR(p[ch], expected[x][ch], 1) << "pixel " << x;
  }
}

TEST_F(SoftwareRendererTest, NearestSamplingWhenTheTextureIsNotAntiAliased) {
  RefPtr<Texture2D> texture = makeTexture(2, 1, {kRed, kBlue}, false);
  target(4, 1);
  renderer.drawQuad(texture.get(), Rect(0, 0, 2, 1), Size(4, 1), AffineTransform::identity(), color(kWhite), kOver);
  // The pixel centres fall at 0.25, 0.75, 1.25 and 1.75 across the two texels, so the first two
  // take red and the last two blue, with no mixed colour between.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(canvas.image, x, 0), x < 2 ? kRed : kBlue) << x;
}

// Four different opaque colours, so any swapped or repeated corner shows up in a comparison.
const Rgba kA{255, 0, 0, 255}, kB{0, 255, 0, 255}, kC{0, 0, 255, 255}, kD{255, 255, 0, 255};

// Lists a 2x2 block as top left, top right, bottom left, bottom right, the order in which
// makeTexture takes its pixels. An unturned picture therefore equals the texture's own list.
std::vector<Rgba> picture2x2(const Image& image, int x0, int y0) {
  return {pixelAt(image, x0, y0), pixelAt(image, x0 + 1, y0), pixelAt(image, x0, y0 + 1), pixelAt(image, x0 + 1, y0 + 1)};
}

TEST_F(SoftwareRendererTest, QuarterTurnClockwiseMovesEachCornerOneCornerOn) {
  // After the turn each pixel centre still meets a texel centre, so smooth and nearest sampling
  // must both give the pure colours.
  for (bool antiAliased : {true, false}) {
    RefPtr<Texture2D> texture = makeTexture(2, 2, {kA, kB, kC, kD}, antiAliased);
    target(4, 4);
    // Turns the square about its own middle (1, 1) and puts that at (2, 2), so it fills pixels 1
    // and 2 in both directions.
    const AffineTransform t = AffineTransform::translation(2, 2) * AffineTransform::rotationClockwise(90) *
                              AffineTransform::translation(-1, -1);
    renderer.drawQuad(texture.get(), Rect(0, 0, 2, 2), Size(2, 2), t, color(kWhite), kOver);
    // Top-left goes to top-right, top-right to bottom-right, and so on.
    EXPECT_EQ(picture2x2(canvas.image, 1, 1), (std::vector<Rgba>{kC, kA, kD, kB})) << "antiAliased " << antiAliased;
    EXPECT_EQ(coverage(), rectMap(4, 4, 1, 1, 3, 3));
    renderer.popTarget();
  }
}

struct FlipCase {
  bool flipX, flipY;
  std::vector<Rgba> expected;
};

TEST_F(SoftwareRendererTest, FlipsMirrorTheTextureInPlace) {
  RefPtr<Texture2D> texture = makeTexture(2, 2, {kA, kB, kC, kD});
  const FlipCase cases[] = {{false, false, {kA, kB, kC, kD}},
                            {true, false, {kB, kA, kD, kC}},
                            {false, true, {kC, kD, kA, kB}},
                            {true, true, {kD, kC, kB, kA}}};
  for (const FlipCase& c : cases) {
    target(2, 2);
    // The flips change which texel lands where, not the area that is drawn: the transform stays
    // the identity and the square still fills the canvas.
    renderer.drawQuad(texture.get(), Rect(0, 0, 2, 2), Size(2, 2), AffineTransform::identity(), color(kWhite), kOver,
                      c.flipX, c.flipY);
    EXPECT_EQ(picture2x2(canvas.image, 0, 0), c.expected) << "flipX " << c.flipX << " flipY " << c.flipY;
    renderer.popTarget();
  }
}

TEST_F(SoftwareRendererTest, TextureRectSelectsPartOfTheTexture) {
  RefPtr<Texture2D> texture = makeTexture(2, 2, {kA, kB, kC, kD});
  target(1, 1);
  // kD is the last texel in the list, at the bottom right. The texture rectangle thus counts y
  // down from the top, unlike the point coordinates used for drawing.
  renderer.drawQuad(texture.get(), Rect(1, 1, 1, 1), Size(1, 1), AffineTransform::identity(), color(kWhite), kOver);
  EXPECT_EQ(pixelAt(canvas.image, 0, 0), kD);
}

TEST_F(SoftwareRendererTest, VertexColourMultipliesTheTexture) {
  RefPtr<Texture2D> texture = makeTexture(1, 1, {{200, 100, 50, 255}});
  // Channels are multiplied as fractions of 255: 200 * 128 / 255 = 100 and 50 * 128 / 255 = 25.
  // The target starts clear, so blending over it leaves the product as it is.
  const std::pair<Rgba, Rgba> cases[] = {
      {{128, 128, 128, 128}, {100, 50, 25, 128}},  // opacity 128
      {{255, 0, 128, 255}, {200, 0, 25, 255}},     // tint
      {{0, 0, 0, 0}, kClear},
  };
  for (const auto& [tint, expected] : cases) {
    target(1, 1);
    renderer.drawQuad(texture.get(), Rect(0, 0, 1, 1), Size(1, 1), AffineTransform::identity(), color(tint), kOver);
    EXPECT_EQ(pixelAt(canvas.image, 0, 0), expected) << testing::PrintToString(tint);
    renderer.popTarget();
  }
}

TEST_F(SoftwareRendererTest, VertexColoursAreInterpolated) {
  target(64, 64);
  // The legs are twice the canvas size, so the long side just misses the far corner: the top-right
  // pixel centre is (63.5, 63.5), whose sum of 127 is below 128. Every pixel read below is
  // covered.
  const Vertex corners[3] = {{Vec2(0, 0), Vec2(), color(kRed)},
                             {Vec2(128, 0), Vec2(), color(kGreen)},
                             {Vec2(0, 128), Vec2(), color(kBlue)}};
  renderer.drawTriangles(nullptr, corners, 3, AffineTransform::identity(), kOver);
  // At point (x, y) the weights are green x/128, blue y/128 and red the rest.
  for (const auto& [x, y] : {std::pair{0, 63}, std::pair{63, 63}, std::pair{0, 0}, std::pair{31, 40}}) {
    const double px = x + 0.5, py = 64 - (y + 0.5);
    const Rgba p = pixelAt(canvas.image, x, y);
    EXPECT_NEAR(p[0], 255 * (1 - px / 128 - py / 128), 1.5) << x << "," << y;
    EXPECT_NEAR(p[1], 255 * px / 128, 1.5) << x << "," << y;
    EXPECT_NEAR(p[2], 255 * py / 128, 1.5) << x << "," << y;
    EXPECT_EQ(p[3], 255);
  }
}

// --- targets and clipping ------------------------------------------------------------------------

TEST_F(SoftwareRendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
  target(8, 8);
  renderer.pushClip(Rect(0, 0, 6, 6));
  // The first clip is columns 0 to 5 and rows 2 to 7, the second columns 2 to 7 and rows 0 to 5.
  // Their overlap is columns and rows 2 to 5; if the inner clip simply replaced the outer one, the
  // fill would reach columns 6 and 7.
  renderer.pushClip(Rect(2, 2, 6, 6));
  fillRect(Rect(0, 0, 8, 8), kRed);
  EXPECT_EQ(coverage(), rectMap(8, 8, 2, 2, 6, 6));
  renderer.popClip();
  fillRect(Rect(0, 0, 8, 8), kBlue);
  EXPECT_EQ(coverage(), rectMap(8, 8, 0, 2, 6, 8));
  // This pixel was red from the first fill. Coverage alone would not show that the second fill
  // reached it.
  EXPECT_EQ(pixelAt(canvas.image, 3, 3), kBlue);
  renderer.popClip();
  fillRect(Rect(0, 0, 8, 8), kGreen);
  EXPECT_EQ(coverage(), rectMap(8, 8, 0, 0, 8, 8));
}

TEST_F(SoftwareRendererTest, ClipAtFractionalPointsFollowsPixelCentres) {
  target(8, 8);
  // x 1.4..4.6 holds the centres 1.5..4.5; y 2.6..4.6 is pixel rows 3.4..5.4, centres 3.5 and 4.5.
  renderer.pushClip(Rect(1.4f, 2.6f, 3.2f, 2.0f));
  fillRect(Rect(0, 0, 8, 8), kRed);
  EXPECT_EQ(coverage(), rectMap(8, 8, 1, 3, 5, 5));
}

TEST_F(SoftwareRendererTest, TargetStackRedirectsDrawingAndKeepsClipsPerTarget) {
  // The screen is the target in use when nothing is pushed, and it starts without a size chosen by
  // the test, so it gets one here.
  renderer.screen() = Canvas::forPoints(4, 4);
  Canvas first = Canvas::forPoints(2, 2);
  Canvas second = Canvas::forPoints(2, 2);
  EXPECT_EQ(&renderer.currentTarget(), &renderer.screen());
  renderer.pushClip(Rect(0, 0, 1, 1));
  renderer.pushTarget(first);
  fillRect(Rect(0, 0, 2, 2), kRed);  // the screen's clip does not reach into this target
  renderer.pushTarget(second);
  EXPECT_EQ(&renderer.currentTarget(), &second);
  fillRect(Rect(0, 0, 2, 2), kGreen);
  renderer.popTarget();
  EXPECT_EQ(&renderer.currentTarget(), &first);
  fillRect(Rect(0, 0, 1, 1), kBlue);
  renderer.popTarget();
  // With both targets popped the screen's own clip is in force again, so the fill reaches just the
  // bottom-left pixel, column 0 and row 3.
  fillRect(Rect(0, 0, 4, 4), kWhite);

  EXPECT_EQ(picture2x2(first.image, 0, 0), (std::vector<Rgba>{kRed, kRed, kBlue, kRed}));
  EXPECT_EQ(picture2x2(second.image, 0, 0), (std::vector<Rgba>{kGreen, kGreen, kGreen, kGreen}));
  const Image& screen = renderer.screen().image;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(screen, x, y), (x == 0 && y == 3) ? kWhite : kClear) << x << "," << y;
  }
}

TEST_F(SoftwareRendererTest, UnbalancedPopsAreLoggedAndIgnored) {
  std::vector<std::string> lines;
  // The sink refers to the local vector, so the previous one has to be put back before the test
  // returns.
  LogSink previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
  renderer.popTarget();
  renderer.popClip();
  setLogSink(previous);
  // One line for each surplus pop. The screen must remain the current target afterwards.
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(&renderer.currentTarget(), &renderer.screen());
}

TEST_F(SoftwareRendererTest, ClearFillsTheWholeTargetPremultiplied) {
  target(3, 2);
  renderer.pushClip(Rect(0, 0, 1, 1));
  // The colour is given with straight alpha and stored multiplied: green 0.5 * 0.5 * 255 rounds to
  // 64. The one-point clip must not limit the clear, so all six pixels are checked.
  renderer.clear(Color4F{1, 0.5f, 0, 0.5f});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelAt(canvas.image, x, y), (Rgba{128, 64, 0, 128}));
  }
}

// --- pixel size ----------------------------------------------------------------------------------

// A small scene with a rotated translucent sprite, a rectangle and an additive sprite.
void drawScene(Renderer& r, const Texture2D* texture) {
  r.drawRect(Size(20, 8), AffineTransform::translation(2, 3), color({40, 80, 0, 160}), kOver);
  // From right to left: the 16-point sprite is centred on the origin, enlarged by 1.3, turned by
  // 30 degrees and moved to (14, 18).
  const AffineTransform sprite = AffineTransform::translation(14, 18) * AffineTransform::rotationClockwise(30) *
                                 AffineTransform::scaling(1.3f, 1.3f) * AffineTransform::translation(-8, -8);
  r.drawQuad(texture, Rect(0, 0, 16, 16), Size(16, 16), sprite, color({200, 200, 200, 200}), kOver);
  r.drawQuad(texture, Rect(0, 0, 16, 16), Size(10, 10), AffineTransform::translation(18, 4), color(kWhite),
             BlendFunc::additive());
}

RefPtr<Texture2D> gradientTexture() {
  std::vector<Rgba> pixels;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // A round hole of transparent texels near the middle gives the sprite hard alpha edges
      // inside as well as along its outline.
      const bool hole = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 9;
      pixels.push_back(hole ? kClear : Rgba{x * 16, y * 16, 128, 255});
    }
  }
  return makeTexture(16, 16, pixels);
}

TEST_F(SoftwareRendererTest, DrawingAtTwicePixelSizeMatchesTheSameSceneAtOnce) {
  RefPtr<Texture2D> texture = gradientTexture();
  Canvas once = Canvas::forPoints(32, 32);
  // 64 pixels at two pixels per point, so it shows the same 32 x 32 points as the other canvas.
  Canvas twice = scaledCanvas(64, 64, 2);
  renderer.pushTarget(once);
  drawScene(renderer, texture.get());
  renderer.popTarget();
  renderer.pushTarget(twice);
  drawScene(renderer, texture.get());
  renderer.popTarget();

  double total = 0;
  int far = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgba a = pixelAt(once.image, x, y);
      for (size_t ch = 0; ch < 4; ++ch) {
        const int ci = static_cast<int>(ch);
        // Averaging each 2x2 block shrinks the large picture to the small one's size, so the two
        // can be compared channel by channel.
        const double box = (twice.image.pixel(2 * x, 2 * y)[ci] + twice.image.pixel(2 * x + 1, 2 * y)[ci] +
                            twice.image.pixel(2 * x, 2 * y + 1)[ci] + twice.image.pixel(2 * x + 1, 2 * y + 1)[ci]) / 4.0;
        const double diff = std::fabs(box - a[ch]);
        total += diff;
        far += diff > 48;
      }
    }
  }
  // Edges alias differently at the two sizes; everything else agrees closely.
  EXPECT_LT(total / (32 * 32 * 4), 2.5);
  // There are 4096 channel values and the integer division gives 81, so at most 80 of them may
  // differ by more than 48 levels.
  EXPECT_LT(far, 32 * 32 * 4 / 50);
  // And the large picture is really drawn at its own resolution, not magnified: the sprite's
  // hard edge passes through the middle of some 2x2 blocks.
  int splitBlocks = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int alphas[4] = {twice.image.pixel(2 * x, 2 * y)[3], twice.image.pixel(2 * x + 1, 2 * y)[3],
                             twice.image.pixel(2 * x, 2 * y + 1)[3], twice.image.pixel(2 * x + 1, 2 * y + 1)[3]};
      // Counts blocks whose four alphas are not all equal. Doubling every pixel of the small
      // picture would make each block uniform and leave the count at 0.
      splitBlocks += !(alphas[0] == alphas[1] && alphas[0] == alphas[2] && alphas[0] == alphas[3]);
    }
  }
  EXPECT_GT(splitBlocks, 20);
}

TEST_F(SoftwareRendererTest, ThreadCountDoesNotChangeThePicture) {
  RefPtr<Texture2D> texture = gradientTexture();
  std::vector<uint8_t> pictures[2];
  const int counts[2] = {1, 4};
  for (int run = 0; run < 2; ++run) {
    // Read back at once, since a setting that was ignored would make both runs identical and the
    // comparison meaningless.
    renderer.setThreadCount(counts[run]);
    ASSERT_EQ(renderer.threadCount(), counts[run]);
    Canvas big = scaledCanvas(300, 450, 10);
    renderer.pushTarget(big);
    renderer.clear(Color4F{0.2f, 0.3f, 0.4f, 1});
    for (int i = 0; i < 6; ++i) {
      const AffineTransform t = AffineTransform::translation(5 + 4.1f * i, 10 + 5.3f * i) *
                                AffineTransform::rotationClockwise(17.0f * i) * AffineTransform::translation(-8, -8);
      // Each blend is used twice in turn. The eraser and the additive draws depend on what is
      // already there, so the overlapping sprites also test that draws keep their order within
      // each thread's share.
      const BlendFunc blends[3] = {kOver, BlendFunc::additive(), {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}};
      // At least 300 x 300 pixels each, so every draw is shared out between the threads.
      renderer.drawQuad(texture.get(), Rect(0, 0, 16, 16), Size(30 + i, 30), t, color({200, 180, 160, 200}), blends[i % 3]);
    }
    renderer.popTarget();
    // Copied out because the canvas lives only for one run.
    pictures[run] = big.image.pixels;
  }
  // Compared byte for byte, with no tolerance: sharing out the work must not change even the
  // rounding.
  EXPECT_EQ(pictures[0], pictures[1]);
}

// --- robustness ----------------------------------------------------------------------------------

TEST_F(SoftwareRendererTest, HugeGeometryIsCutDownAndStillFillsTheTarget) {
  // At 1e12 neighbouring float values are 65536 apart, far more than the width of the target, so
  // the corners carry no useful precision at pixel scale. The fill must still cover every pixel.
  for (float side : {1e5f, 1e7f, 1e12f}) {
    target(8, 8);
    fillRect(Rect(-side / 2, -side / 2, side, side), kGreen);
    EXPECT_EQ(coverage(), rectMap(8, 8, 0, 0, 8, 8)) << side;
    EXPECT_EQ(pixelAt(canvas.image, 7, 7), kGreen);
    renderer.popTarget();
  }
}

TEST_F(SoftwareRendererTest, SliverTrianglesWithWildAttributesAreDrawnSafely) {
  target(2048, 4);
  RefPtr<Texture2D> texture = makeTexture(2, 1, {kRed, kBlue});
  // A few hundredths of a pixel thin yet covering a whole row, so the attributes change
  // enormously from one pixel row to the next.
  const Vertex sliver[3] = {{Vec2(0, 1.49f), Vec2(-1e30f, 1e30f), color(kRed)},
                            {Vec2(2048, 1.5f), Vec2(1e30f, -1e30f), color(kGreen)},
                            {Vec2(0, 1.52f), Vec2(3e30f, 0), color({0, 0, 255, 0})}};
  int covered = 0;
  // Once with the wild texture coordinates in use, once with the vertex colours alone.
  for (const Texture2D* t : {static_cast<const Texture2D*>(texture.get()), static_cast<const Texture2D*>(nullptr)}) {
    // One and Zero replace the destination, so the second pass does not mix with the pixels of the
    // first.
    renderer.drawTriangles(t, sliver, 3, AffineTransform::identity(), BlendFunc{BlendFactor::One, BlendFactor::Zero});
    for (int x = 0; x < 2048; ++x) {
      for (int y = 0; y < 4; ++y) covered += canvas.image.pixel(x, y)[3] != 0 || canvas.image.pixel(x, y)[0] != 0;
    }
  }
  // The count adds up both passes. The line y = 1.5 runs through the centres of one pixel row, so
  // each pass can cover up to 2048 pixels. No colour is checked, because the attributes are
  // extreme on purpose.
  EXPECT_GT(covered, 2000);
}

TEST_F(SoftwareRendererTest, BadInputDrawsNothing) {
  target(4, 4);
  const float nan = std::nanf("");
  // Each call has a different fault: a NaN transform, an infinite scale, a null vertex pointer,
  // too few vertices for a triangle, and a texture made from an empty image. The coverage check
  // after them covers them all together.
  renderer.drawRect(Size(4, 4), AffineTransform{nan, 0, 0, 1, 0, 0}, color(kRed), kOver);
  renderer.drawRect(Size(4, 4), AffineTransform::scaling(INFINITY, 1), color(kRed), kOver);
  renderer.drawTriangles(nullptr, nullptr, 3, AffineTransform::identity(), kOver);
  const Vertex two[2] = {{Vec2(0, 0), Vec2(), color(kRed)}, {Vec2(4, 4), Vec2(), color(kRed)}};
  renderer.drawTriangles(nullptr, two, 2, AffineTransform::identity(), kOver);
  RefPtr<Texture2D> empty(Texture2D::createWithImage(Image()));
  renderer.drawQuad(empty.get(), Rect(0, 0, 1, 1), Size(4, 4), AffineTransform::identity(), color(kWhite), kOver);
  EXPECT_EQ(coverage(), rectMap(4, 4, 0, 0, 0, 0));
  // A target without pixels takes drawing silently.
  Canvas none;
  // Nothing can be read back from this canvas, so the test passes here simply by getting through
  // the fill, the clear and the pop.
  renderer.pushTarget(none);
  fillRect(Rect(0, 0, 4, 4), kRed);
  renderer.clear(Color4F{});
  renderer.popTarget();
}

}  // namespace
}  // namespace engine
