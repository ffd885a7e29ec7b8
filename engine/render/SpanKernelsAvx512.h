#pragma once

#include <cstdint>

#include "engine/render/SpanKernels.h"

// The hottest span kernels written for AVX-512 (F and BW), sixteen pixels at a time. Each gives
// exactly what its portable counterpart in SpanKernels.h gives; only SpanKernels.cpp calls them,
// after checking that the processor has these instructions.
namespace engine::raster::avx512 {

bool supported();

// As raster::bilinearInsideRun; false (and nothing written) when the picture or the steps are too
// large for 32-bit lane arithmetic.
bool bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
                       int n);
// As raster::bilinearInsideBlendRun; false (and nothing drawn) where bilinearInsideRun refuses.
bool bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du,
                            int64_t dv, int n, uint32_t tint, FusedBlend blend);
// As raster::acrossRun for samples whose two texels lie inside the row; false (and nothing
// written) when the row or the steps are too large for 32-bit lane arithmetic.
bool acrossInsideRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n);
void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n);
void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down, int n,
                  uint32_t tint, FusedBlend blend);
void blendOverRun(uint8_t* destination, const uint32_t* source, int n);
void blendEraseRun(uint8_t* destination, const uint32_t* source, int n);

}  // namespace engine::raster::avx512
