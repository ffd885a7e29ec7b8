// Timings of the span kernels on their own, per instruction-set level: bilinear sampling along a
// row (an unturned picture) and across rows (a turned one), and the OVER blend.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/SpanKernels.h"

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

BENCHMARK(BM_BilinearAlongRow)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_BilinearTurned)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_BlendOver)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);

}  // namespace
