#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"

// Operations on runs of packed premultiplied pixels, several pixels at a time where the machine
// allows. Every routine gives exactly the result of the per-pixel functions in PixelOps.h.
namespace engine::raster {

// Which instruction set the kernels use, each level including the ones before it. The best the
// processor has is chosen once, at the first call; tests and benchmarks may step down to compare.
// Portable is plain C++ with SSE2 where the compiler targets it (every x86-64), scalar elsewhere
// (ARM phones included).
enum class KernelLevel { Portable, Avx2, Avx512 };
KernelLevel kernelLevel();
KernelLevel bestKernelLevel();
// Clamped to bestKernelLevel(). Not thread-safe: call it while nothing draws.
void setKernelLevel(KernelLevel level);

// The bilinear blend of four texels per pixel: across between the left and right texels of the
// upper and of the lower row, then down between the two results, each step as pixel::lerp does
// it. Each weight w (0..255, of 256) is repeated in all four bytes of its word (w · 0x01010101).
void bilinearRun(uint32_t* out, const uint32_t* upperLeft, const uint32_t* upperRight, const uint32_t* lowerLeft,
                 const uint32_t* lowerRight, const uint32_t* across, const uint32_t* down, int n);

// Bilinear samples at texture positions (u, v) + i · (du, dv), in 16.16 fixed-point texels less
// half a texel, for a picture `width` texels wide. The caller guarantees that every sample's four
// texels lie inside the picture. Gives what bilinearRun gives on the same texels and weights.
void bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
                       int n);

// The blends that can take samples straight from the kernel that makes them.
enum class FusedBlend { Over, Erase };

// bilinearInsideRun's samples, multiplied by `tint` (as modulateRun) and blended onto the
// destination pixels (RGBA8888 bytes) with `blend`, without a pass through memory between: the
// very result of bilinearInsideRun, modulateRun and blendOverRun / blendEraseRun in turn.
void bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du,
                            int64_t dv, int n, uint32_t tint, FusedBlend blend);

// The two steps of a bilinear sample taken apart, for pictures whose rows all use the same
// horizontal positions (axis-aligned): a texel row blended across once can serve every pixel row
// that samples it.
//
// One texel row (`width` texels) blended across at positions u + i · du (16.16 texels less half a
// texel): out[i] = pixel::lerp(row[left], row[right], weight), with the left and right texels
// clamped to the row's first and last as bilinear sampling clamps them.
void acrossRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n);
// The step down between two rows blended across: out[i] = pixel::lerp(upper[i], lower[i], down).
void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n);
// downRun's samples multiplied by `tint` and blended onto the destination: the very result of
// downRun, modulateRun and blendOverRun / blendEraseRun in turn.
void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down, int n,
                  uint32_t tint, FusedBlend blend);

// pixels[i] = pixels[i] · colour / 255 per channel, rounded.
void modulateRun(uint32_t* pixels, uint32_t colour, int n);
// pixels[i] = pixels[i] · colours[i] / 255 per channel, rounded.
void modulateRun(uint32_t* pixels, const uint32_t* colours, int n);

// Blends source pixels onto the destination pixels (RGBA8888 bytes).
void blendOverRun(uint8_t* destination, const uint32_t* source, int n);      // (One, OneMinusSrcAlpha)
void blendAdditiveRun(uint8_t* destination, const uint32_t* source, int n);  // (SrcAlpha, One)
void blendEraseRun(uint8_t* destination, const uint32_t* source, int n);     // (Zero, OneMinusSrcAlpha)
void blendGenericRun(uint8_t* destination, const uint32_t* source, int n, BlendFunc blend);

// pixels[i] = value.
void fillRun(uint32_t* pixels, uint32_t value, size_t n);

}  // namespace engine::raster
