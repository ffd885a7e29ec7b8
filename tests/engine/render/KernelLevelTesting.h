#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpanKernels.h"

namespace engine::raster::level_testing {

// A test run once per instruction-set level this processor has (skipped at the others): each
// level must give exactly the per-pixel functions' results.
class AtEveryKernelLevel : public testing::TestWithParam<KernelLevel> {
 protected:
  void SetUp() override {
    setKernelLevel(GetParam());
    if (kernelLevel() != GetParam()) GTEST_SKIP() << "this processor lacks the instruction set";
  }
  void TearDown() override { setKernelLevel(bestKernelLevel()); }
};

inline std::string levelName(const testing::TestParamInfo<KernelLevel>& level) {
  switch (level.param) {
    case KernelLevel::Portable: return "Portable";
    case KernelLevel::Avx2: return "Avx2";
    case KernelLevel::Avx512: break;
  }
  return "Avx512";
}

inline auto everyKernelLevel() {
  return testing::Values(KernelLevel::Portable, KernelLevel::Avx2, KernelLevel::Avx512);
}

}  // namespace engine::raster::level_testing
