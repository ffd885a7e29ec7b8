#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/TriangleEdges.h"

namespace engine::raster {

enum class SampleMode { None, Nearest, Bilinear };
enum class ColorMode { White, Constant, Interpolated };

// Everything needed to colour the pixels of one triangle.
struct ShadeInputs {
  SampleMode sample = SampleMode::None;
  ColorMode color = ColorMode::White;
  BlendFunc blend;
  const uint8_t* texels = nullptr;  // premultiplied RGBA8888, rows top to bottom
  int textureWidth = 0;
  int textureHeight = 0;
  // Texture position in texels, less half a texel: whole numbers are texel centres.
  Plane u, v;
  // Premultiplied vertex colour channels r, g, b, a in 0..255, for ColorMode::Interpolated.
  Plane channels[4];
  // Packed premultiplied colour for ColorMode::Constant.
  uint32_t constantColor = 0xFFFFFFFFu;
  // The per-pixel steps of u, v and the colour channels in 16.16 fixed point, the same for every
  // row: filled in by prepareSpans.
  int64_t uStep = 0, vStep = 0;
  int64_t channelSteps[4] = {};
  // For an untinted picture, the blend of texels taken straight from the texture: filled in by
  // prepareSpans, null otherwise.
  void (*blendTexels)(uint8_t* destination, const uint32_t* texels, int n, BlendFunc blend) = nullptr;
};

// Colours pixels [x0, x1) of row y; `row` is the start of that row in the target.
using SpanFunction = void (*)(const ShadeInputs& inputs, uint8_t* row, int y, int x0, int x1);

// Fills in the inputs' fixed-point steps and returns the span routine specialised for their
// sampling, colour and blend modes.
SpanFunction prepareSpans(ShadeInputs& inputs);

// Colours pixels [x0, x1) of rows [y0, y1) as `span` (prepareSpans' routine for these inputs)
// does row by row; rows that show texels one to one, unscaled and untinted, are blended straight
// from the texture with less set-up. `pixels` is the target's first row, `stride` its row length
// in bytes.
void shadeRectangle(const ShadeInputs& inputs, SpanFunction span, uint8_t* pixels, size_t stride, int x0, int x1,
                    int y0, int y1);

// Asks for the pixels [x0, x1) of a target row to be brought into cache, as a row ahead of the one
// being shaded: the target is rarely in cache, and the next row is usually covered too.
inline void prefetchRow(const uint8_t* row, int x0, int x1) {
  constexpr int kPixelsPerLine = 16;
  for (int x = x0; x < x1; x += kPixelsPerLine) __builtin_prefetch(row + static_cast<size_t>(x) * 4, 1);
}

// Blends one source pixel onto one destination pixel with any factor pair; the reference that
// the specialised routines agree with.
uint32_t blendPixel(uint32_t source, uint32_t destination, BlendFunc blend);

}  // namespace engine::raster
