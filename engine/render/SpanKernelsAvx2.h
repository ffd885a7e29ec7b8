#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/SpanKernels.h"

// The span kernels written for AVX2, eight pixels at a time. Each gives exactly what its portable
// counterpart in SpanKernels.h gives; only SpanKernels.cpp calls them, after checking that the
// processor has AVX2.
namespace engine::raster::avx2 {

bool supported();

// As raster::bilinearInsideRun; false (and nothing written) when the picture or the steps are too
// large for 32-bit lane arithmetic.
bool bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
                       int n);
// As raster::bilinearInsideBlendRun; false (and nothing drawn) where bilinearInsideRun refuses.
bool bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du,
                            int64_t dv, int n, uint32_t tint, FusedBlend blend);
void modulateRun(uint32_t* pixels, uint32_t colour, int n);
void modulateRun(uint32_t* pixels, const uint32_t* colours, int n);
// As raster::acrossRun for samples whose two texels lie inside the row; false (and nothing
// written) when the row or the steps are too large for 32-bit lane arithmetic.
bool acrossInsideRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n);
void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n);
void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down, int n,
                  uint32_t tint, FusedBlend blend);
void blendOverRun(uint8_t* destination, const uint32_t* source, int n);
void blendAdditiveRun(uint8_t* destination, const uint32_t* source, int n);
void blendEraseRun(uint8_t* destination, const uint32_t* source, int n);
void fill(uint32_t* pixels, uint32_t value, size_t n);

}  // namespace engine::raster::avx2
