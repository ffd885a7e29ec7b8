#pragma once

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
};

// Colours pixels [x0, x1) of row y; `row` is the start of that row in the target.
using SpanFunction = void (*)(const ShadeInputs& inputs, uint8_t* row, int y, int x0, int x1);

// Fills in the inputs' fixed-point steps and returns the span routine specialised for their
// sampling, colour and blend modes.
SpanFunction prepareSpans(ShadeInputs& inputs);

// Blends one source pixel onto one destination pixel with any factor pair; the reference that
// the specialised routines agree with.
uint32_t blendPixel(uint32_t source, uint32_t destination, BlendFunc blend);

}  // namespace engine::raster
