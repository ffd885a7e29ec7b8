#include "engine/render/SpanShader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/AcrossRowCache.h"
#include "engine/render/FixedPoint.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanKernels.h"

namespace engine::raster {
namespace {

using pixel::alpha;
using pixel::channel;

enum class BlendMode { Over, Additive, Erase, Generic };

unsigned factor(BlendFactor f, int index, uint32_t s, uint32_t d) {
  switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 255;
    case BlendFactor::SrcColor: return channel(s, index);
    case BlendFactor::OneMinusSrcColor: return 255 - channel(s, index);
    case BlendFactor::SrcAlpha: return alpha(s);
    case BlendFactor::OneMinusSrcAlpha: return 255 - alpha(s);
    case BlendFactor::DstAlpha: return alpha(d);
    case BlendFactor::OneMinusDstAlpha: return 255 - alpha(d);
    case BlendFactor::DstColor: return channel(d, index);
    case BlendFactor::OneMinusDstColor: return 255 - channel(d, index);
  }
  return 0;
}

// --- sampling --------------------------------------------------------------------------------

// Pixels are shaded in chunks: fetch the texels, multiply by the vertex colour, blend.
constexpr int kChunk = 256;

// Whether a linear run value, value + step · i for i in [0, n), stays within [low, high).
bool staysWithin(int64_t value, int64_t step, int n, int64_t low, int64_t high) {
  const int64_t last = value + step * (n - 1);
  return std::min(value, last) >= low && std::max(value, last) < high;
}

// Whether n samples one texel apart along a row, from (u, v), all fall on texels of the texture.
bool insideOneToOne(const ShadeInputs& in, int64_t u, int64_t v, int n) {
  const int64_t half = kFixedOne / 2;
  return staysWithin(u + half, kFixedOne, n, 0, int64_t{in.textureWidth} << kFixedBits) &&
         staysWithin(v + half, 0, n, 0, int64_t{in.textureHeight} << kFixedBits);
}

template <bool Clamped>
void fetchNearest(const ShadeInputs& in, int64_t& u, int64_t& v, int64_t du, int64_t dv, uint32_t* out, int n) {
  const int64_t half = kFixedOne / 2;
  const size_t width = static_cast<size_t>(in.textureWidth);
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    int64_t x = (u + half) >> kFixedBits;
    int64_t y = (v + half) >> kFixedBits;
    if constexpr (Clamped) {
      x = std::clamp<int64_t>(x, 0, in.textureWidth - 1);
      y = std::clamp<int64_t>(y, 0, in.textureHeight - 1);
    }
    out[i] = pixel::load(in.texels + (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4);
  }
}

void fetchNearest(const ShadeInputs& in, int64_t& u, int64_t& v, int64_t du, int64_t dv, uint32_t* out, int n) {
  const int64_t half = kFixedOne / 2;
  const bool inside = staysWithin(u + half, du, n, 0, int64_t{in.textureWidth} << kFixedBits) &&
                      staysWithin(v + half, dv, n, 0, int64_t{in.textureHeight} << kFixedBits);
  inside ? fetchNearest<false>(in, u, v, du, dv, out, n) : fetchNearest<true>(in, u, v, du, dv, out, n);
}

// The two texel rows around a texture row position and the weight between them.
struct RowPair {
  const uint8_t* upper;
  const uint8_t* lower;
  unsigned weight;
};

RowPair rowPair(const ShadeInputs& in, int64_t v) {
  const TexelRows rows = texelRowsAt(v, in.textureHeight);
  const size_t stride = static_cast<size_t>(in.textureWidth) * 4;
  return {in.texels + stride * static_cast<size_t>(rows.upper), in.texels + stride * static_cast<size_t>(rows.lower),
          rows.weight};
}

// The left and right texel offsets (in bytes) and the weight between them.
struct ColumnPair {
  size_t left, right;
  uint32_t weight;  // repeated in all four bytes
};

template <bool Clamped>
ColumnPair columnPair(int64_t u, int textureWidth) {
  if constexpr (Clamped) u = std::clamp<int64_t>(u, -kFixedOne, int64_t{textureWidth - 1} << kFixedBits);
  const int x = static_cast<int>(u >> kFixedBits);
  const uint32_t w = static_cast<uint32_t>(u >> 8) & 0xFF;
  if constexpr (Clamped) {
    return {static_cast<size_t>(std::max(x, 0)) * 4, static_cast<size_t>(std::min(x + 1, textureWidth - 1)) * 4,
            w * 0x01010101u};
  } else {
    return {static_cast<size_t>(x) * 4, static_cast<size_t>(x) * 4 + 4, w * 0x01010101u};
  }
}

struct BilinearScratch {
  alignas(16) uint32_t upperLeft[kChunk], upperRight[kChunk], lowerLeft[kChunk], lowerRight[kChunk];
  alignas(16) uint32_t across[kChunk], down[kChunk];
};

// Along one texture row pair (the span does not move vertically in the texture).
template <bool Clamped>
void gatherAlongRows(const ShadeInputs& in, const RowPair& rows, int64_t& u, int64_t du, int n, BilinearScratch& s) {
  for (int i = 0; i < n; ++i, u += du) {
    const ColumnPair c = columnPair<Clamped>(u, in.textureWidth);
    s.upperLeft[i] = pixel::load(rows.upper + c.left);
    s.upperRight[i] = pixel::load(rows.upper + c.right);
    s.lowerLeft[i] = pixel::load(rows.lower + c.left);
    s.lowerRight[i] = pixel::load(rows.lower + c.right);
    s.across[i] = c.weight;
  }
}

// Anywhere in the texture, with the samples clamped to its edges.
void gatherClamped(const ShadeInputs& in, int64_t& u, int64_t& v, int64_t du, int64_t dv, int n, BilinearScratch& s) {
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const ColumnPair c = columnPair<true>(u, in.textureWidth);
    const RowPair rows = rowPair(in, v);
    s.upperLeft[i] = pixel::load(rows.upper + c.left);
    s.upperRight[i] = pixel::load(rows.upper + c.right);
    s.lowerLeft[i] = pixel::load(rows.lower + c.left);
    s.lowerRight[i] = pixel::load(rows.lower + c.right);
    s.across[i] = c.weight;
    s.down[i] = rows.weight * 0x01010101u;
  }
}

// Samples anywhere, each clamped to the texture's edges.
void fetchBilinearClamped(const ShadeInputs& in, int64_t& u, int64_t& v, int64_t du, int64_t dv, uint32_t* out,
                          int n) {
  if (n <= 0) return;
  const int64_t lastColumn = int64_t{in.textureWidth - 1} << kFixedBits;
  BilinearScratch s;
  if (dv == 0) {
    const RowPair rows = rowPair(in, v);
    staysWithin(u, du, n, 0, lastColumn) ? gatherAlongRows<false>(in, rows, u, du, n, s)
                                         : gatherAlongRows<true>(in, rows, u, du, n, s);
    for (int i = 0; i < n; ++i) s.down[i] = rows.weight * 0x01010101u;
  } else {
    gatherClamped(in, u, v, du, dv, n, s);
  }
  bilinearRun(out, s.upperLeft, s.upperRight, s.lowerLeft, s.lowerRight, s.across, s.down, n);
}

int64_t floorDivide(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows [first, last) to the steps i at which value + step · i lies in [low, high).
void narrowToRange(int64_t value, int64_t step, int64_t low, int64_t high, int& first, int& last) {
  if (step == 0) {
    if (value < low || value >= high) last = first;
    return;
  }
  // low <= value + step·i <= high - 1, solved for i.
  int64_t from = 0, to = 0;
  if (step > 0) {
    from = -floorDivide(-(low - value), step);
    to = floorDivide(high - 1 - value, step) + 1;
  } else {
    from = -floorDivide(-(value - (high - 1)), -step);
    to = floorDivide(value - low, -step) + 1;
  }
  first = static_cast<int>(std::clamp<int64_t>(from, first, last));
  last = static_cast<int>(std::clamp<int64_t>(to, first, last));
}

// The steps [first, last) of a run of n samples whose four texels all lie inside the texture:
// those take the fast kernels, only the ones before and after (near the texture's border) are
// clamped one by one.
void insideSteps(const ShadeInputs& in, int64_t u, int64_t v, int64_t du, int64_t dv, int n, int& first, int& last) {
  const int64_t lastColumn = int64_t{in.textureWidth - 1} << kFixedBits;
  const int64_t lastRow = int64_t{in.textureHeight - 1} << kFixedBits;
  first = 0;
  last = n;
  // Most runs lie wholly inside: only the others pay for finding where they cross the border.
  if (!staysWithin(u, du, n, 0, lastColumn) || !staysWithin(v, dv, n, 0, lastRow)) {
    narrowToRange(u, du, 0, lastColumn, first, last);
    narrowToRange(v, dv, 0, lastRow, first, last);
  }
  if (first >= last) first = last = n;
}

void fetchBilinear(const ShadeInputs& in, int64_t& u, int64_t& v, int64_t du, int64_t dv, uint32_t* out, int n) {
  int first = 0, last = 0;
  insideSteps(in, u, v, du, dv, n, first, last);
  fetchBilinearClamped(in, u, v, du, dv, out, first);
  bilinearInsideRun(out + first, in.texels, in.textureWidth, u, v, du, dv, last - first);
  u += du * (last - first);
  v += dv * (last - first);
  fetchBilinearClamped(in, u, v, du, dv, out + last, n - last);
}

// --- vertex colour ---------------------------------------------------------------------------

struct InterpolatedColor {
  int64_t c[4] = {};
  int64_t step[4] = {};
  InterpolatedColor() = default;
  InterpolatedColor(const ShadeInputs& in, double x, double y) {
    for (int i = 0; i < 4; ++i) {
      c[i] = toFixed(in.channels[i].at(x, y));
      step[i] = in.channelSteps[i];
    }
  }
  static unsigned component(int64_t v) {
    return static_cast<unsigned>(std::clamp<int64_t>((v + kFixedOne / 2) >> kFixedBits, 0, 255));
  }
  void fill(uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) {
      out[i] = pixel::pack(component(c[0]), component(c[1]), component(c[2]), component(c[3]));
      for (int k = 0; k < 4; ++k) c[k] += step[k];
    }
  }
};

// --- spans -----------------------------------------------------------------------------------

template <BlendMode B>
void blendRun(uint8_t* d, const uint32_t* s, int n, BlendFunc blend) {
  if constexpr (B == BlendMode::Over) blendOverRun(d, s, n);
  if constexpr (B == BlendMode::Additive) blendAdditiveRun(d, s, n);
  if constexpr (B == BlendMode::Erase) blendEraseRun(d, s, n);
  if constexpr (B == BlendMode::Generic) blendGenericRun(d, s, n, blend);
}

// Bilinear samples tinted by one colour and laid OVER the target or erasing it: the samples inside
// the texture go from the kernel straight onto the target; only those near its border pass
// through a buffer.
template <BlendMode B>
void shadeBilinearOneColour(const ShadeInputs& in, uint32_t tint, int64_t& u, int64_t& v, int64_t du, int64_t dv,
                            uint8_t* d, int n) {
  alignas(16) uint32_t border[kChunk];
  auto clamped = [&](uint8_t* at, int count) {
    if (count == 0) return;
    fetchBilinearClamped(in, u, v, du, dv, border, count);
    if (tint != 0xFFFFFFFFu) modulateRun(border, tint, count);
    blendRun<B>(at, border, count, in.blend);
  };
  int first = 0, last = 0;
  insideSteps(in, u, v, du, dv, n, first, last);
  clamped(d, first);
  bilinearInsideBlendRun(d + static_cast<size_t>(first) * 4, in.texels, in.textureWidth, u, v, du, dv, last - first,
                         tint, B == BlendMode::Over ? FusedBlend::Over : FusedBlend::Erase);
  u += du * (last - first);
  v += dv * (last - first);
  clamped(d + static_cast<size_t>(last) * 4, n - last);
}

template <SampleMode S, ColorMode C, BlendMode B>
void shadeSpan(const ShadeInputs& in, uint8_t* row, int y, int x0, int x1) {
  const double cx = x0 + 0.5;
  const double cy = y + 0.5;
  uint8_t* d = row + static_cast<size_t>(x0) * 4;
  const int count = x1 - x0;
  alignas(16) uint32_t source[kChunk];
  alignas(16) uint32_t colours[kChunk];
  InterpolatedColor color;
  if constexpr (C == ColorMode::Interpolated) color = InterpolatedColor(in, cx, cy);
  int64_t u = 0, v = 0, du = 0, dv = 0;
  bool nearest = S == SampleMode::Nearest;
  if constexpr (S != SampleMode::None) {
    u = toFixed(in.u.at(cx, cy));
    v = toFixed(in.v.at(cx, cy));
    du = in.uStep;
    dv = in.vStep;
    // Sampling exactly at texel centres: bilinear filtering would return the texels unchanged.
    nearest = nearest || ((u | v | du | dv) & (kFixedOne - 1)) == 0;
  }
  for (int done = 0; done < count; done += kChunk) {
    const int n = std::min(kChunk, count - done);
    if constexpr (S == SampleMode::None) {
      if constexpr (C == ColorMode::Interpolated) {
        color.fill(source, n);
      } else {
        std::fill(source, source + n, C == ColorMode::White ? 0xFFFFFFFFu : in.constantColor);
      }
    } else {
      if (nearest && C == ColorMode::White && du == kFixedOne && dv == 0 && insideOneToOne(in, u, v, n)) {
        // An unscaled, unturned, untinted picture: blend straight from the texture's row.
        const int64_t half = kFixedOne / 2;
        const uint8_t* texels = in.texels + (static_cast<size_t>((v + half) >> kFixedBits) * in.textureWidth +
                                             static_cast<size_t>((u + half) >> kFixedBits)) * 4;
        u += du * n;
        blendRun<B>(d + static_cast<size_t>(done) * 4, reinterpret_cast<const uint32_t*>(texels), n, in.blend);
        continue;
      }
      // Along a row the samples come from a few loads and go straight onto the target; turned
      // pictures take the three passes, which measured faster there: the gathers keep the fused
      // loop long, and the target's loads wait behind them.
      constexpr bool fusable = S == SampleMode::Bilinear && C != ColorMode::Interpolated &&
                               (B == BlendMode::Over || B == BlendMode::Erase);
      if (fusable && !nearest && dv == 0) {
        const uint32_t tint = C == ColorMode::White ? 0xFFFFFFFFu : in.constantColor;
        shadeBilinearOneColour<B>(in, tint, u, v, du, dv, d + static_cast<size_t>(done) * 4, n);
        continue;
      }
      if (nearest) {
        fetchNearest(in, u, v, du, dv, source, n);
      } else {
        fetchBilinear(in, u, v, du, dv, source, n);
      }
      if constexpr (C == ColorMode::Constant) modulateRun(source, in.constantColor, n);
      if constexpr (C == ColorMode::Interpolated) {
        color.fill(colours, n);
        modulateRun(source, colours, n);
      }
    }
    blendRun<B>(d + static_cast<size_t>(done) * 4, source, n, in.blend);
  }
}

BlendMode blendModeFor(BlendFunc blend) {
  if (blend == BlendFunc{BlendFactor::One, BlendFactor::OneMinusSrcAlpha}) return BlendMode::Over;
  if (blend == BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}) return BlendMode::Additive;
  if (blend == BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}) return BlendMode::Erase;
  return BlendMode::Generic;
}

template <SampleMode S, ColorMode C>
SpanFunction withBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Over: return shadeSpan<S, C, BlendMode::Over>;
    case BlendMode::Additive: return shadeSpan<S, C, BlendMode::Additive>;
    case BlendMode::Erase: return shadeSpan<S, C, BlendMode::Erase>;
    case BlendMode::Generic: break;
  }
  return shadeSpan<S, C, BlendMode::Generic>;
}

template <SampleMode S>
SpanFunction withColor(ColorMode color, BlendMode blend) {
  switch (color) {
    case ColorMode::White: return withBlend<S, ColorMode::White>(blend);
    case ColorMode::Constant: return withBlend<S, ColorMode::Constant>(blend);
    case ColorMode::Interpolated: break;
  }
  return withBlend<S, ColorMode::Interpolated>(blend);
}

// A texture position (16.16) that the span routine would find at some row, held as the value it
// rounds from, in 1/65536 texels.
struct RowPosition {
  double raw;
  int64_t fixed;
};

RowPosition rowPosition(double value) { return {value * kFixedOne, toFixed(value)}; }

// Whether the position lies on a texel centre, with room to spare: closer to it than a quarter of
// the 16.16 rounding step.
bool firmlyAtCentre(const RowPosition& p) {
  return (p.fixed & (kFixedOne - 1)) == 0 && std::fabs(p.raw - static_cast<double>(p.fixed)) < 0.25;
}

// Where every row of a rectangle shows texels one to one (unscaled, unturned, untinted, at texel
// centres, inside the texture): the first row's first texel and the step between rows' texels,
// else false. Checked at the first and the last row: the positions are linear in the row, so if
// both ends lie firmly on texel centres a whole row apart per row, every row between rounds to the
// centre between them, exactly as the span routine would find it.
bool oneToOneRows(const ShadeInputs& in, double uLeft, double vLeft, int x0, int x1, int y0, int y1,
                  const uint8_t*& first, ptrdiff_t& rowStep) {
  if (in.blendTexels == nullptr || in.uStep != kFixedOne || in.vStep != 0 || y0 >= y1) return false;
  const RowPosition uTop = rowPosition(uLeft + in.u.ddy * (y0 + 0.5));
  const RowPosition uBottom = rowPosition(uLeft + in.u.ddy * (y1 - 0.5));
  const RowPosition vTop = rowPosition(vLeft + in.v.ddy * (y0 + 0.5));
  const RowPosition vBottom = rowPosition(vLeft + in.v.ddy * (y1 - 0.5));
  if (!firmlyAtCentre(uTop) || !firmlyAtCentre(uBottom) || !firmlyAtCentre(vTop) || !firmlyAtCentre(vBottom)) {
    return false;
  }
  const int64_t rows = y1 - y0 - 1;
  const int64_t down = vBottom.fixed - vTop.fixed;
  if (uTop.fixed != uBottom.fixed || (down != rows * kFixedOne && down != -rows * kFixedOne)) return false;
  if (!insideOneToOne(in, uTop.fixed, vTop.fixed, x1 - x0) || !insideOneToOne(in, uTop.fixed, vBottom.fixed, x1 - x0)) {
    return false;
  }
  const size_t texelRow = static_cast<size_t>(vTop.fixed >> kFixedBits);
  const size_t texelColumn = static_cast<size_t>(uTop.fixed >> kFixedBits);
  first = in.texels + (texelRow * static_cast<size_t>(in.textureWidth) + texelColumn) * 4;
  rowStep = (down >= 0 ? 1 : -1) * static_cast<ptrdiff_t>(in.textureWidth) * 4;
  return true;
}

// Asks for the texel rows that row position `v` samples, columns [u0, u1], to be brought into
// cache. A picture shrunk more than one texel row a pixel row shares no texel row between pixel
// rows, so each row's texels would otherwise come from memory while the row waits.
void prefetchTexelRows(const ShadeInputs& in, double u0, double u1, double v) {
  constexpr int kTexelsPerLine = 16;
  if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v)) return;
  const int firstColumn = static_cast<int>(std::clamp(std::floor(std::min(u0, u1)), 0.0, in.textureWidth - 1.0));
  const int lastColumn = static_cast<int>(std::clamp(std::floor(std::max(u0, u1)) + 1, 0.0, in.textureWidth - 1.0));
  const int upper = static_cast<int>(std::clamp(std::floor(v), 0.0, in.textureHeight - 1.0));
  const int lower = std::min(upper + 1, in.textureHeight - 1);
  const size_t stride = static_cast<size_t>(in.textureWidth) * 4;
  for (const int row : {upper, lower}) {
    const uint8_t* texels = in.texels + stride * static_cast<size_t>(row);
    for (int x = firstColumn; x <= lastColumn + kTexelsPerLine - 1; x += kTexelsPerLine) {
      __builtin_prefetch(texels + static_cast<size_t>(std::min(x, lastColumn)) * 4);
    }
  }
}

}  // namespace

void shadeRectangle(const ShadeInputs& in, SpanFunction span, uint8_t* pixels, size_t stride, int x0, int x1, int y0,
                    int y1) {
  const double cx = x0 + 0.5;
  // The planes at the rectangle's left column, evaluated in the order Plane::at takes, so that
  // each row's positions are exactly those the span routine finds.
  const double uLeft = in.u.base + in.u.ddx * cx, vLeft = in.v.base + in.v.ddx * cx;
  const uint8_t* texels = nullptr;
  ptrdiff_t texelStep = 0;
  const bool oneToOne = oneToOneRows(in, uLeft, vLeft, x0, x1, y0, y1, texels, texelStep);
  if (!oneToOne && shadeFromAcrossRows(in, pixels, stride, x0, x1, y0, y1)) return;
  // Shrunk by more than a texel row a pixel row: the next row's texel rows are asked for ahead.
  const bool shrunkDown = in.sample == SampleMode::Bilinear && std::fabs(in.v.ddy) > 1;
  const double uRight = uLeft + in.u.ddx * (x1 - x0 - 1);
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = pixels + stride * static_cast<size_t>(y);
    if (y + 1 < y1) prefetchRow(row + stride, x0, x1);
    if (shrunkDown && y + 1 < y1) {
      const double nextY = y + 1.5;
      prefetchTexelRows(in, uLeft + in.u.ddy * nextY, uRight + in.u.ddy * nextY, vLeft + in.v.ddy * nextY);
    }
    if (oneToOne) {
      const uint8_t* texelRow = texels + texelStep * (y - y0);
      in.blendTexels(row + static_cast<size_t>(x0) * 4, reinterpret_cast<const uint32_t*>(texelRow), x1 - x0, in.blend);
    } else {
      span(in, row, y, x0, x1);
    }
  }
}

uint32_t blendPixel(uint32_t s, uint32_t d, BlendFunc blend) {
  unsigned out[4];
  for (int i = 0; i < 4; ++i) {
    const unsigned value = pixel::div255(channel(s, i) * factor(blend.src, i, s, d)) +
                           pixel::div255(channel(d, i) * factor(blend.dst, i, s, d));
    out[i] = std::min(value, 255u);
  }
  return pixel::pack(out[0], out[1], out[2], out[3]);
}

void (*blendTexelsFor(BlendMode blend))(uint8_t*, const uint32_t*, int, BlendFunc) {
  switch (blend) {
    case BlendMode::Over: return blendRun<BlendMode::Over>;
    case BlendMode::Additive: return blendRun<BlendMode::Additive>;
    case BlendMode::Erase: return blendRun<BlendMode::Erase>;
    case BlendMode::Generic: break;
  }
  return blendRun<BlendMode::Generic>;
}

SpanFunction prepareSpans(ShadeInputs& inputs) {
  inputs.uStep = toFixed(inputs.u.ddx);
  inputs.vStep = toFixed(inputs.v.ddx);
  for (int i = 0; i < 4; ++i) inputs.channelSteps[i] = toFixed(inputs.channels[i].ddx);
  const BlendMode blend = blendModeFor(inputs.blend);
  const bool untinted = inputs.sample != SampleMode::None && inputs.color == ColorMode::White;
  inputs.blendTexels = untinted ? blendTexelsFor(blend) : nullptr;
  switch (inputs.sample) {
    case SampleMode::None: return withColor<SampleMode::None>(inputs.color, blend);
    case SampleMode::Nearest: return withColor<SampleMode::Nearest>(inputs.color, blend);
    case SampleMode::Bilinear: break;
  }
  return withColor<SampleMode::Bilinear>(inputs.color, blend);
}

}  // namespace engine::raster
