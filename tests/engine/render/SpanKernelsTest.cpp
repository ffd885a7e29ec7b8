#include "engine/render/SpanKernels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/KernelLevelTesting.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanShader.h"

namespace engine::raster {
namespace {

constexpr int kRun = 39;  // not a multiple of the four pixels done at once, so the tail is covered

class SpanKernelsTest : public level_testing::AtEveryKernelLevel {
 protected:
  // Random pixels, half of them valid premultiplied colours and half anything at all, with
  // plenty of the special alphas 0 and 255.
  std::vector<uint32_t> pixels(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) {
      const unsigned pick = random() % 4;
      unsigned a = pick == 0 ? 0 : pick == 1 ? 255 : random() % 256;
      auto channel = [&] { return (i % 2 == 0 && a > 0) ? random() % (a + 1) : random() % 256; };
      const unsigned r = channel(), g = channel(), b = channel();
      out.push_back(pick == 0 && i % 3 == 0 ? 0u : pixel::pack(r, g, b, a));
    }
    return out;
  }
  std::vector<uint32_t> weights(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back((random() % 256) * 0x01010101u);
    return out;
  }
  std::vector<uint8_t> bytesOf(const std::vector<uint32_t>& words) {
    std::vector<uint8_t> bytes(words.size() * 4);
    for (size_t i = 0; i < words.size(); ++i) pixel::store(&bytes[i * 4], words[i]);
    return bytes;
  }
  uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t i) { return pixel::load(&bytes[i * 4]); }
  // The bilinear sample at (u, v) (16.16 texels) of a picture `width` texels wide, per pixel::lerp.
  uint32_t fourTexelBlend(const std::vector<uint8_t>& texels, int width, int64_t u, int64_t v) {
    const size_t x = static_cast<size_t>(u >> 16), y = static_cast<size_t>(v >> 16), w = static_cast<size_t>(width);
    const unsigned wx = static_cast<unsigned>(u >> 8) & 0xFF, wy = static_cast<unsigned>(v >> 8) & 0xFF;
    auto t = [&](size_t tx, size_t ty) { return wordAt(texels, ty * w + tx); };
    return pixel::lerp(pixel::lerp(t(x, y), t(x + 1, y), wx), pixel::lerp(t(x, y + 1), t(x + 1, y + 1), wx), wy);
  }

  std::mt19937 random{20240611};
};

TEST_P(SpanKernelsTest, BilinearMatchesThePerPixelFunction) {
  for (int round = 0; round < 50; ++round) {
    const auto a = pixels(kRun), b = pixels(kRun), c = pixels(kRun), d = pixels(kRun);
    const auto across = weights(kRun), down = weights(kRun);
    std::vector<uint32_t> filtered(kRun);
    bilinearRun(filtered.data(), a.data(), b.data(), c.data(), d.data(), across.data(), down.data(), kRun);
    for (int i = 0; i < kRun; ++i) {
      const unsigned w = across[i] & 0xFF;
      ASSERT_EQ(filtered[i], pixel::lerp(pixel::lerp(a[i], b[i], w), pixel::lerp(c[i], d[i], w), down[i] & 0xFF)) << i;
    }
  }
}

TEST_P(SpanKernelsTest, BilinearInsideMatchesTheFourTexelBlend) {
  constexpr int kW = 23, kH = 17;
  const std::vector<uint8_t> texels = bytesOf(pixels(kW * kH));
  for (int round = 0; round < 200; ++round) {
    // A straight line of sample positions that keeps every sample's four texels inside.
    const int64_t u0 = random() % ((kW - 1) << 16), v0 = random() % ((kH - 1) << 16);
    const int64_t u1 = random() % ((kW - 1) << 16), v1 = random() % ((kH - 1) << 16);
    const int64_t du = (u1 - u0) / (kRun - 1), dv = round % 3 == 0 ? 0 : (v1 - v0) / (kRun - 1);
    std::vector<uint32_t> out(kRun);
    bilinearInsideRun(out.data(), texels.data(), kW, u0, v0, du, dv, kRun);
    for (int i = 0; i < kRun; ++i) {
      ASSERT_EQ(out[i], fourTexelBlend(texels, kW, u0 + du * i, v0 + dv * i)) << "sample " << i << " round " << round;
    }
  }
}

TEST_P(SpanKernelsTest, ModulationMatchesThePerPixelFunction) {
  for (int round = 0; round < 50; ++round) {
    const auto source = pixels(kRun), colours = pixels(kRun);
    std::vector<uint32_t> byOne = source, byMany = source;
    modulateRun(byOne.data(), colours[0], kRun);
    modulateRun(byMany.data(), colours.data(), kRun);
    for (int i = 0; i < kRun; ++i) {
      ASSERT_EQ(byOne[i], pixel::modulate(source[i], colours[0])) << i;
      ASSERT_EQ(byMany[i], pixel::modulate(source[i], colours[i])) << i;
    }
  }
}

TEST_P(SpanKernelsTest, BlendRunsMatchTheGeneralBlend) {
  const struct {
    BlendFunc blend;
    void (*run)(uint8_t*, const uint32_t*, int);
  } cases[] = {
      {{BlendFactor::One, BlendFactor::OneMinusSrcAlpha}, blendOverRun},
      {{BlendFactor::SrcAlpha, BlendFactor::One}, blendAdditiveRun},
      {{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, blendEraseRun},
  };
  for (const auto& c : cases) {
    for (int round = 0; round < 50; ++round) {
      const auto source = pixels(kRun), destination = pixels(kRun);
      std::vector<uint8_t> fast = bytesOf(destination), general = bytesOf(destination);
      c.run(fast.data(), source.data(), kRun);
      blendGenericRun(general.data(), source.data(), kRun, c.blend);
      for (int i = 0; i < kRun; ++i) {
        ASSERT_EQ(wordAt(fast, static_cast<size_t>(i)), blendPixel(source[i], destination[i], c.blend))
            << "blend " << int(c.blend.src) << "/" << int(c.blend.dst) << " pixel " << i;
      }
      ASSERT_EQ(fast, general);
    }
  }
}

// Runs of every length 1..33 with steps along and across rows, growing and shrinking, both ways,
// that keep every sample's four texels inside a picture of the given width (9 texels high);
// calls check(u0, v0, du, dv, n) for each.
template <class Check>
void forEachInsideRun(std::mt19937& random, int width, Check check) {
  constexpr int kH = 9;
  const int64_t steps[] = {50412, -50412, 65536 / 3, -65536 / 7, 3 * 65536 / 2, 0, 157286, -190000, 280000};
  for (int64_t du : steps) {
    for (int n = 1; n <= 33; ++n) {
      for (int64_t dv : {int64_t{0}, int64_t{9000}}) {
        const int64_t span = du * (n - 1);
        const int64_t room = (int64_t{width - 1} << 16) - 1 - (span < 0 ? -span : span);
        if (room < 0) continue;
        const int64_t u0 = (du < 0 ? -span : 0) + static_cast<int64_t>(random()) % (room + 1);
        const int64_t roomDown = (int64_t{kH - 1} << 16) - dv * (n - 1);
        if (roomDown <= 0) continue;
        const int64_t v0 = static_cast<int64_t>(random()) % roomDown;
        check(u0, v0, du, dv, n);
      }
    }
  }
}

// The blends that take samples straight from their kernels, and the general blend they match.
constexpr struct {
  FusedBlend fused;
  BlendFunc blend;
} kFusedBlends[] = {{FusedBlend::Over, {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}},
                    {FusedBlend::Erase, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}}};
// White (no tint), a colour, and transparent.
constexpr uint32_t kTints[] = {0xFFFFFFFFu, pixel::pack(200, 120, 40, 200), pixel::pack(0, 0, 0, 0)};

// Narrow pictures make runs reach the last columns, where no whole window of texels follows;
// wide ones let shrinking steps (several texels a sample) take their windowed path.
constexpr int kNarrowWidth = 13, kWideWidth = 90, kPictureHeight = 9;

TEST_P(SpanKernelsTest, BilinearInsideHandlesEveryRunLengthDirectionAndRowEnd) {
  for (const int kW : {kNarrowWidth, kWideWidth}) {
    const std::vector<uint8_t> texels = bytesOf(pixels(kW * kPictureHeight));
    forEachInsideRun(random, kW, [&](int64_t u0, int64_t v0, int64_t du, int64_t dv, int n) {
      std::vector<uint32_t> out(static_cast<size_t>(n));
      bilinearInsideRun(out.data(), texels.data(), kW, u0, v0, du, dv, n);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(out[static_cast<size_t>(i)], fourTexelBlend(texels, kW, u0 + du * i, v0 + dv * i))
            << "width " << kW << " du " << du << " dv " << dv << " n " << n << " i " << i;
      }
    });
  }
}

// The samples tinted and blended in one pass give what the per-pixel functions give, and leave the
// pixels after the run alone.
TEST_P(SpanKernelsTest, BilinearInsideBlendMatchesTheSampleTintAndBlendOfEachPixel) {
  for (const int kW : {kNarrowWidth, kWideWidth}) {
    const std::vector<uint8_t> texels = bytesOf(pixels(kW * kPictureHeight));
    forEachInsideRun(random, kW, [&](int64_t u0, int64_t v0, int64_t du, int64_t dv, int n) {
      const std::vector<uint32_t> destination = pixels(n + 1);
      for (const auto& b : kFusedBlends) {
        for (const uint32_t tint : kTints) {
          std::vector<uint8_t> out = bytesOf(destination);
          bilinearInsideBlendRun(out.data(), texels.data(), kW, u0, v0, du, dv, n, tint, b.fused);
          for (int i = 0; i < n; ++i) {
            const uint32_t source = pixel::modulate(fourTexelBlend(texels, kW, u0 + du * i, v0 + dv * i), tint);
            ASSERT_EQ(wordAt(out, static_cast<size_t>(i)), blendPixel(source, destination[static_cast<size_t>(i)], b.blend))
                << "width " << kW << " du " << du << " dv " << dv << " n " << n << " i " << i << " tint " << tint
                << " blend " << int(b.fused);
          }
          ASSERT_EQ(wordAt(out, static_cast<size_t>(n)), destination[static_cast<size_t>(n)]) << "past the run, n " << n;
        }
      }
    });
  }
}

// One texel row blended across at u (16.16 texels), clamped at the row's ends: before the first
// texel's centre the first texel, past the last one's the last.
uint32_t acrossSample(const std::vector<uint8_t>& row, int width, int64_t u) {
  auto texel = [&](int64_t x) { return pixel::load(&row[static_cast<size_t>(x) * 4]); };
  if (u < 0) return texel(0);
  if (u >= (int64_t{width - 1} << 16)) return texel(width - 1);
  return pixel::lerp(texel(u >> 16), texel((u >> 16) + 1), static_cast<unsigned>(u >> 8) & 0xFF);
}

// Every run length, growing and shrinking steps both ways, starting before the row, inside it and
// past it, on rows of one, two and more texels; the word after the run stays untouched.
TEST_P(SpanKernelsTest, AcrossRunMatchesTheClampedSampleOfEachPixel) {
  const int64_t steps[] = {0, 50412, -50412, 65536, -65536, 20000, -20000, 163840, -163840};
  for (const int width : {1, 2, 13, 90}) {
    const std::vector<uint8_t> row = bytesOf(pixels(width));
    for (const int64_t du : steps) {
      for (int n = 0; n <= 40; ++n) {
        for (int round = 0; round < 4; ++round) {
          const int64_t u0 = static_cast<int64_t>(random() % static_cast<unsigned>((width + 5) << 16)) - (3 << 16);
          std::vector<uint32_t> out(static_cast<size_t>(n) + 1, 0x12345678u);
          acrossRun(out.data(), row.data(), width, u0, du, n);
          for (int i = 0; i < n; ++i) {
            ASSERT_EQ(out[static_cast<size_t>(i)], acrossSample(row, width, u0 + du * i))
                << "width " << width << " u0 " << u0 << " du " << du << " n " << n << " i " << i;
          }
          ASSERT_EQ(out[static_cast<size_t>(n)], 0x12345678u) << "past the run, n " << n;
        }
      }
    }
  }
}

// The step down alone and with the tint and blend fused give what the per-pixel functions give,
// at every run length, and leave the pixel after the run alone.
TEST_P(SpanKernelsTest, DownRunsMatchTheLerpTintAndBlendOfEachPixel) {
  for (int n = 0; n <= 40; ++n) {
    const auto upper = pixels(n), lower = pixels(n), destination = pixels(n + 1);
    for (const unsigned down : {0u, 1u, 77u, 128u, 255u}) {
      std::vector<uint32_t> out(static_cast<size_t>(n) + 1, 0x12345678u);
      downRun(out.data(), upper.data(), lower.data(), down, n);
      for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        ASSERT_EQ(out[k], pixel::lerp(upper[k], lower[k], down)) << "n " << n << " i " << i << " down " << down;
      }
      ASSERT_EQ(out[static_cast<size_t>(n)], 0x12345678u) << "past the run, n " << n;
      for (const auto& b : kFusedBlends) {
        for (const uint32_t tint : kTints) {
          std::vector<uint8_t> blended = bytesOf(destination);
          downBlendRun(blended.data(), upper.data(), lower.data(), down, n, tint, b.fused);
          for (int i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            const uint32_t source = pixel::modulate(pixel::lerp(upper[k], lower[k], down), tint);
            ASSERT_EQ(wordAt(blended, k), blendPixel(source, destination[k], b.blend))
                << "n " << n << " i " << i << " down " << down << " tint " << tint << " blend " << int(b.fused);
          }
          ASSERT_EQ(wordAt(blended, static_cast<size_t>(n)), destination[static_cast<size_t>(n)]) << "past, n " << n;
        }
      }
    }
  }
}

// Shrunk runs along a row over a picture whose middle is transparent but for one texel (a
// sprite's empty ground with a speck in it), and runs that end on the row's last columns, where
// the window of texels must be moved left: both the samples and the samples tinted and blended
// give what the per-pixel functions give, and leave the pixels after the run alone.
TEST_P(SpanKernelsTest, ShrunkRunsMatchOverTransparentGroundAndAtTheRowEnd) {
  constexpr int kW = 90, kClearFrom = 10, kClearTo = 70;
  std::vector<uint32_t> picture = pixels(kW * kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = kClearFrom; x < kClearTo; ++x) picture[static_cast<size_t>(y * kW + x)] = 0;
  }
  picture[4 * kW + 41] = pixel::pack(90, 60, 30, 120);
  const std::vector<uint8_t> texels = bytesOf(picture);
  const uint32_t tints[] = {0xFFFFFFFFu, pixel::pack(200, 120, 40, 200)};
  const int64_t lastInside = (int64_t{kW - 1} << 16) - 1;  // the right texel of a sample is the last column
  for (const int64_t du : {int64_t{50412}, int64_t{65536}, int64_t{3 * 65536 / 2}, int64_t{157286}, int64_t{280000},
                           int64_t{-190000}}) {
    for (int n = 1; n <= 33; ++n) {
      const int64_t span = du * (n - 1);
      if ((span < 0 ? -span : span) > lastInside) continue;
      // From inside the transparent part, across the speck; and ending at the last columns.
      const int64_t starts[] = {du > 0 ? int64_t{kClearFrom + 1} << 16 : int64_t{kClearTo - 2} << 16,
                                du > 0 ? lastInside - span : lastInside};
      for (const int64_t u0 : starts) {
        const int64_t last = u0 + span;
        if (u0 < 0 || last < 0 || u0 > lastInside || last > lastInside) continue;
        const int64_t v0 = (3 << 16) + 0x5A00;
        std::vector<uint32_t> out(static_cast<size_t>(n));
        bilinearInsideRun(out.data(), texels.data(), kW, u0, v0, du, 0, n);
        for (int i = 0; i < n; ++i) {
          ASSERT_EQ(out[static_cast<size_t>(i)], fourTexelBlend(texels, kW, u0 + du * i, v0))
              << "du " << du << " n " << n << " u0 " << u0 << " i " << i;
        }
        const std::vector<uint32_t> destination = pixels(n + 1);
        for (const auto& b : kFusedBlends) {
          for (const uint32_t tint : tints) {
            std::vector<uint8_t> blended = bytesOf(destination);
            bilinearInsideBlendRun(blended.data(), texels.data(), kW, u0, v0, du, 0, n, tint, b.fused);
            for (int i = 0; i < n; ++i) {
              const uint32_t source = pixel::modulate(fourTexelBlend(texels, kW, u0 + du * i, v0), tint);
              ASSERT_EQ(wordAt(blended, static_cast<size_t>(i)),
                        blendPixel(source, destination[static_cast<size_t>(i)], b.blend))
                  << "du " << du << " n " << n << " u0 " << u0 << " i " << i << " blend " << int(b.fused);
            }
            ASSERT_EQ(wordAt(blended, static_cast<size_t>(n)), destination[static_cast<size_t>(n)]) << "past, n " << n;
          }
        }
      }
    }
  }
}

TEST_P(SpanKernelsTest, BlendsAndFillsHandleEveryRunLength) {
  for (int n = 0; n <= 35; ++n) {
    const auto source = pixels(n), destination = pixels(n);
    std::vector<uint8_t> over = bytesOf(destination), general = bytesOf(destination);
    blendOverRun(over.data(), source.data(), n);
    blendGenericRun(general.data(), source.data(), n, BlendFunc::premultiplied());
    ASSERT_EQ(over, general) << n;
    std::vector<uint8_t> erased = bytesOf(destination), generalErase = bytesOf(destination);
    blendEraseRun(erased.data(), source.data(), n);
    blendGenericRun(generalErase.data(), source.data(), n, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    ASSERT_EQ(erased, generalErase) << n;
    std::vector<uint32_t> filled(static_cast<size_t>(n) + 2, 7u);
    fillRun(filled.data() + 1, 0x80402010u, static_cast<size_t>(n));
    EXPECT_EQ(filled.front(), 7u);
    EXPECT_EQ(filled.back(), 7u);
    for (int i = 1; i <= n; ++i) ASSERT_EQ(filled[static_cast<size_t>(i)], 0x80402010u) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SpanKernelsTest, level_testing::everyKernelLevel(), level_testing::levelName);

}  // namespace
}  // namespace engine::raster
