#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/SpanShader.h"

namespace engine::raster {

// Colours pixels [x0, x1) of rows [y0, y1) of an axis-aligned rectangle sampled bilinearly, byte for
// byte as its span routine would, for a picture shown at its size or enlarged (at most one texel
// row and one texel column per pixel). Every row of such a rectangle samples the same columns, so
// a texel row blended across serves every pixel row that reaches it: the last two are kept, and a
// pixel row costs one step down plus the texel rows it newly reaches. False, with nothing drawn,
// for any other rectangle. `pixels` is the target's first row, `stride` its row length in bytes.
bool shadeFromAcrossRows(const ShadeInputs& inputs, uint8_t* pixels, size_t stride, int x0, int x1, int y0, int y1);

}  // namespace engine::raster
