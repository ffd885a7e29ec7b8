// Timings of the span kernels on their own, per instruction-set level: bilinear sampling along a
// row (an unturned picture) and across rows (a turned one), the OVER blend, and the samples laid
// OVER in one pass (against the sum of the first two), the across and down halves of enlarged
// unturned samples; then whole draws through the renderer: a brush stroke, scaled sprites and
// shrunk pages.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpanKernels.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine::raster;

constexpr int kTexture = 128;
constexpr int kRun = 64;

std::vector<uint8_t> texels() {
  std::vector<uint8_t> bytes(kTexture * kTexture * 4);
  unsigned seed = 7;
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  return bytes;
}

bool useLevel(benchmark::State& state) {
  const auto level = static_cast<KernelLevel>(state.range(0));
  setKernelLevel(level);
  if (kernelLevel() != level) {
    state.SkipWithError("this processor lacks the instruction set");
    return false;
  }
  return true;
}

// Bilinear samples at scale 1.3, turned by `turned` (0: along one row pair).
void sample(benchmark::State& state, bool turned) {
  if (!useLevel(state)) return;
  const std::vector<uint8_t> picture = texels();
  std::vector<uint32_t> out(kRun);
  const int64_t du = turned ? 43577 : 50412, dv = turned ? 25160 : 0;
  int64_t row = 0;
  for (auto _ : state) {
    const int64_t v = (10 << 16) + (row++ % 64) * 9000;
    bilinearInsideRun(out.data(), picture.data(), kTexture, 3 << 16, v, du, dv, kRun);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kRun);
  setKernelLevel(bestKernelLevel());
}

void BM_BilinearAlongRow(benchmark::State& state) { sample(state, false); }
void BM_BilinearTurned(benchmark::State& state) { sample(state, true); }

// The same samples tinted (or not) and laid OVER a row of the target in one pass.
void sampleOver(benchmark::State& state, bool turned) {
  if (!useLevel(state)) return;
  const std::vector<uint8_t> picture = texels();
  std::vector<uint8_t> destination(kRun * 4, 100);
  const int64_t du = turned ? 43577 : 50412, dv = turned ? 25160 : 0;
  const uint32_t tint = state.range(1) == 0 ? 0xFFFFFFFFu : 0xC0A08060u;
  int64_t row = 0;
  for (auto _ : state) {
    const int64_t v = (10 << 16) + (row++ % 64) * 9000;
    bilinearInsideBlendRun(destination.data(), picture.data(), kTexture, 3 << 16, v, du, dv, kRun, tint,
                           FusedBlend::Over);
    benchmark::DoNotOptimize(destination.data());
  }
  state.SetItemsProcessed(state.iterations() * kRun);
  setKernelLevel(bestKernelLevel());
}

void BM_BilinearOverAlongRow(benchmark::State& state) { sampleOver(state, false); }
void BM_BilinearOverTurned(benchmark::State& state) { sampleOver(state, true); }

// The two halves of an enlarged unturned picture's samples: one texel row blended across at scale
// 1.3 (made once for the pixel rows that share it), and the step down between two such rows laid
// OVER a row of the target, tinted or not.
void BM_AcrossRow(benchmark::State& state) {
  if (!useLevel(state)) return;
  const std::vector<uint8_t> picture = texels();
  std::vector<uint32_t> out(kRun);
  int64_t row = 0;
  for (auto _ : state) {
    acrossRun(out.data(), picture.data() + (10 + row++ % 64) * kTexture * 4, kTexture, 3 << 16, 50412, kRun);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kRun);
  setKernelLevel(bestKernelLevel());
}

void BM_DownOver(benchmark::State& state) {
  if (!useLevel(state)) return;
  const std::vector<uint8_t> picture = texels();
  const auto* upper = reinterpret_cast<const uint32_t*>(picture.data());
  std::vector<uint8_t> destination(kRun * 4, 100);
  const uint32_t tint = state.range(1) == 0 ? 0xFFFFFFFFu : 0xC0A08060u;
  unsigned down = 0;
  for (auto _ : state) {
    downBlendRun(destination.data(), upper, upper + kTexture, down++ & 0xFF, kRun, tint, FusedBlend::Over);
    benchmark::DoNotOptimize(destination.data());
  }
  state.SetItemsProcessed(state.iterations() * kRun);
  setKernelLevel(bestKernelLevel());
}

void BM_BlendOver(benchmark::State& state) {
  if (!useLevel(state)) return;
  std::vector<uint32_t> source(kRun);
  for (int i = 0; i < kRun; ++i) source[i] = (i % 3 == 0 ? 0x80u : 0xFFu) << 24 | 0x304050u;
  std::vector<uint8_t> destination(kRun * 4, 100);
  for (auto _ : state) {
    blendOverRun(destination.data(), source.data(), kRun);
    benchmark::DoNotOptimize(destination.data());
  }
  state.SetItemsProcessed(state.iterations() * kRun);
  setKernelLevel(bestKernelLevel());
}

// Forty 128 × 128 sprites scaled 1.3 (turned 30° or not) drawn OVER a 1080 × 1620 target on one
// thread, as render_compare's first two rows; items are covered pixels.
void BM_SpritesScaled(benchmark::State& state) {
  if (!useLevel(state)) return;
  using namespace engine;
  Image picture(kTexture, kTexture);
  picture.pixels = texels();
  for (size_t i = 3; i < picture.pixels.size(); i += 4) {  // premultiplied: no channel above alpha
    for (size_t c = 1; c <= 3; ++c) picture.pixels[i - c] = std::min(picture.pixels[i - c], picture.pixels[i]);
  }
  RefPtr<Texture2D> sprite(Texture2D::createWithImage(std::move(picture)));
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  renderer.screen() = Canvas{Image(1080, 1620), AffineTransform{1, 0, 0, -1, 0, 1620}};
  const float degrees = static_cast<float>(state.range(1));
  for (auto _ : state) {
    for (int i = 0; i < 40; ++i) {
      const float x = 130.0f + static_cast<float>(i % 5) * 200.0f + 0.37f;
      const float y = 130.0f + static_cast<float>(i / 5) * 190.0f + 0.61f;
      const AffineTransform t = AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(degrees) *
                                AffineTransform::scaling(1.3f, 1.3f) * AffineTransform::translation(-64, -64);
      renderer.drawQuad(sprite.get(), Rect(0, 0, kTexture, kTexture), Size(kTexture, kTexture), t, Color4B{},
                        BlendFunc::premultiplied());
    }
    benchmark::DoNotOptimize(renderer.screen().image.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(40 * 166.4 * 166.4));
  setKernelLevel(bestKernelLevel());
}

// A stroke of 301 stamps of a 32 × 32 brush one after another along a wavy line, painting (OVER)
// or erasing, on one thread, as render_compare's stroke rows; items are stamped pixels.
void BM_BrushStroke(benchmark::State& state) {
  if (!useLevel(state)) return;
  using namespace engine;
  constexpr int kBrush = 32;
  Image picture(kBrush, kBrush);
  for (int y = 0; y < kBrush; ++y) {
    for (int x = 0; x < kBrush; ++x) {  // a soft disc: opaque inside, transparent corners
      const float dx = (x + 0.5f) / kBrush - 0.5f, dy = (y + 0.5f) / kBrush - 0.5f;
      const float r = 2 * std::sqrt(dx * dx + dy * dy);
      const int a = r < 0.8f ? 255 : r < 1 ? static_cast<int>((1 - r) / 0.2f * 255) : 0;
      uint8_t* p = picture.pixel(x, y);
      p[0] = p[1] = p[2] = static_cast<uint8_t>(a / 2);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  RefPtr<Texture2D> brush(Texture2D::createWithImage(std::move(picture)));
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  renderer.screen() = Canvas{Image(1080, 1620), AffineTransform{1, 0, 0, -1, 0, 1620}};
  const BlendFunc blend = state.range(1) == 0 ? BlendFunc::premultiplied()
                                              : BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
  for (auto _ : state) {
    for (int i = 0; i < 301; ++i) {
      const float x = std::round(100.0f + static_cast<float>(i) * 2.8f);
      const float y = std::round(800.0f + 300.0f * std::sin(static_cast<float>(i) / 40.0f));
      renderer.drawQuad(brush.get(), Rect(0, 0, kBrush, kBrush), Size(kBrush, kBrush),
                        AffineTransform::translation(x, y), Color4B{}, blend);
    }
    benchmark::DoNotOptimize(renderer.screen().image.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 301 * kBrush * kBrush);
  setKernelLevel(bestKernelLevel());
}

// Full pages of 768 × 1024 shrunk onto a 320 × 480 screen, as the treatment scenes' pictures are
// on a small phone: `pages` different pictures one after another (together larger than the core's
// cache when there are several), each a figure on a transparent ground (its outer quarters
// empty), on one thread; items are covered pixels.
void BM_PagesShrunk(benchmark::State& state) {
  if (!useLevel(state)) return;
  using namespace engine;
  constexpr int kPageWidth = 768, kPageHeight = 1024, kScreenWidth = 320, kScreenHeight = 480;
  std::vector<RefPtr<Texture2D>> pages;
  for (int k = 0; k < state.range(1); ++k) {
    Image picture(kPageWidth, kPageHeight);
    unsigned seed = 11 + static_cast<unsigned>(k);
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      const size_t column = i / 4 % kPageWidth;
      const bool ground = column < kPageWidth / 4 || column >= kPageWidth * 3 / 4;
      seed = seed * 1103515245u + 12345u;
      const unsigned a = ground ? 0 : seed >> 31 ? 255 : seed >> 24;  // half opaque, half see-through
      for (size_t c = 0; c < 3; ++c) picture.pixels[i + c] = static_cast<uint8_t>(((seed >> (8 * c)) & 0xFF) * a / 255);
      picture.pixels[i + 3] = static_cast<uint8_t>(a);
    }
    pages.emplace_back(Texture2D::createWithImage(std::move(picture)));
  }
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  renderer.screen() = Canvas{Image(kScreenWidth, kScreenHeight), AffineTransform{1, 0, 0, -1, 0, kScreenHeight}};
  const AffineTransform fit = AffineTransform::scaling(float(kScreenWidth) / kPageWidth, float(kScreenHeight) / kPageHeight);
  for (auto _ : state) {
    for (const RefPtr<Texture2D>& page : pages) {
      renderer.drawQuad(page.get(), Rect(0, 0, kPageWidth, kPageHeight), Size(kPageWidth, kPageHeight), fit,
                        Color4B{}, BlendFunc::premultiplied());
    }
    benchmark::DoNotOptimize(renderer.screen().image.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()) * kScreenWidth * kScreenHeight);
  setKernelLevel(bestKernelLevel());
}

BENCHMARK(BM_PagesShrunk)->ArgNames({"level", "pages"})->ArgsProduct({{0, 1, 2}, {1, 4}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushStroke)->ArgNames({"level", "erase"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesScaled)->ArgNames({"level", "degrees"})->ArgsProduct({{0, 1, 2}, {0, 30}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilinearAlongRow)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_BilinearTurned)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_BlendOver)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_AcrossRow)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_DownOver)->ArgNames({"level", "tinted"})->ArgsProduct({{0, 1, 2}, {0, 1}});
BENCHMARK(BM_BilinearOverAlongRow)->ArgNames({"level", "tinted"})->ArgsProduct({{0, 1, 2}, {0, 1}});
BENCHMARK(BM_BilinearOverTurned)->ArgNames({"level", "tinted"})->ArgsProduct({{0, 1, 2}, {0, 1}});

}  // namespace
