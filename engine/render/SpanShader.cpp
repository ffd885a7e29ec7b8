#include "engine/render/SpanShader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/PixelOps.h"

namespace engine::raster {
namespace {

using pixel::alpha;
using pixel::channel;

enum class BlendMode { Over, Additive, Erase, Generic };

constexpr int kFixedBits = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedBits;

int64_t toFixed(double value) {
  if (!(value == value)) return 0;
  return std::llround(std::clamp(value * kFixedOne, -1e15, 1e15));
}

int32_t toFixed32(double value) {
  if (!(value == value)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(value * kFixedOne, -2e9, 2e9)));
}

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

uint32_t sampleNearest(const ShadeInputs& in, int64_t u, int64_t v) {
  const int64_t x = std::clamp<int64_t>((u + kFixedOne / 2) >> kFixedBits, 0, in.textureWidth - 1);
  const int64_t y = std::clamp<int64_t>((v + kFixedOne / 2) >> kFixedBits, 0, in.textureHeight - 1);
  return pixel::load(in.texels + (static_cast<size_t>(y) * static_cast<size_t>(in.textureWidth) +
                                  static_cast<size_t>(x)) * 4);
}

// The two texel rows and the weight between them for one texture row position.
struct RowPair {
  const uint8_t* upper;
  const uint8_t* lower;
  unsigned weight;
};

RowPair rowPair(const ShadeInputs& in, int64_t v) {
  v = std::clamp<int64_t>(v, -kFixedOne, int64_t{in.textureHeight - 1} << kFixedBits);
  const int y = static_cast<int>(v >> kFixedBits);
  const size_t stride = static_cast<size_t>(in.textureWidth) * 4;
  return {in.texels + stride * static_cast<size_t>(std::max(y, 0)),
          in.texels + stride * static_cast<size_t>(std::min(y + 1, in.textureHeight - 1)),
          static_cast<unsigned>(v >> 8) & 0xFF};
}

uint32_t sampleRows(const RowPair& rows, int textureWidth, int64_t u) {
  u = std::clamp<int64_t>(u, -kFixedOne, int64_t{textureWidth - 1} << kFixedBits);
  const int x = static_cast<int>(u >> kFixedBits);
  const size_t left = static_cast<size_t>(std::max(x, 0)) * 4;
  const size_t right = static_cast<size_t>(std::min(x + 1, textureWidth - 1)) * 4;
  const unsigned w = static_cast<unsigned>(u >> 8) & 0xFF;
  const uint32_t upper = pixel::lerp(pixel::load(rows.upper + left), pixel::load(rows.upper + right), w);
  const uint32_t lower = pixel::lerp(pixel::load(rows.lower + left), pixel::load(rows.lower + right), w);
  return pixel::lerp(upper, lower, rows.weight);
}

// --- vertex colour ---------------------------------------------------------------------------

template <ColorMode C>
struct ColorState;

template <>
struct ColorState<ColorMode::White> {
  ColorState(const ShadeInputs&, double, double) {}
  uint32_t value() const { return 0xFFFFFFFFu; }
  uint32_t apply(uint32_t texel) const { return texel; }
  void advance() {}
};

template <>
struct ColorState<ColorMode::Constant> {
  uint32_t color;
  bool grey;
  ColorState(const ShadeInputs& in, double, double)
      : color(in.constantColor), grey(color == (alpha(color) * 0x01010101u)) {}
  uint32_t value() const { return color; }
  uint32_t apply(uint32_t texel) const {
    return grey ? pixel::scale(texel, alpha(color)) : pixel::modulate(texel, color);
  }
  void advance() {}
};

template <>
struct ColorState<ColorMode::Interpolated> {
  int32_t c[4];
  int32_t step[4];
  ColorState(const ShadeInputs& in, double x, double y) {
    for (int i = 0; i < 4; ++i) {
      c[i] = toFixed32(in.channels[i].at(x, y));
      step[i] = toFixed32(in.channels[i].ddx);
    }
  }
  static unsigned component(int32_t v) {
    return static_cast<unsigned>(std::clamp((v + (1 << (kFixedBits - 1))) >> kFixedBits, 0, 255));
  }
  uint32_t value() const { return pixel::pack(component(c[0]), component(c[1]), component(c[2]), component(c[3])); }
  uint32_t apply(uint32_t texel) const { return pixel::modulate(texel, value()); }
  void advance() {
    for (int i = 0; i < 4; ++i) c[i] += step[i];
  }
};

// --- blending --------------------------------------------------------------------------------

template <BlendMode B>
inline void blendInto(uint8_t* d, uint32_t s, BlendFunc blend) {
  if constexpr (B == BlendMode::Over) {
    if (s == 0) return;
    const unsigned a = alpha(s);
    pixel::store(d, a == 255 ? s : pixel::addSaturated(s, pixel::scale(pixel::load(d), 255 - a)));
  } else if constexpr (B == BlendMode::Additive) {
    if (s == 0) return;
    pixel::store(d, pixel::addSaturated(pixel::scale(s, alpha(s)), pixel::load(d)));
  } else if constexpr (B == BlendMode::Erase) {
    const unsigned a = alpha(s);
    if (a == 0) return;
    pixel::store(d, pixel::scale(pixel::load(d), 255 - a));
  } else {
    pixel::store(d, blendPixel(s, pixel::load(d), blend));
  }
}

// --- spans -----------------------------------------------------------------------------------

template <SampleMode S, ColorMode C, BlendMode B, class Fetch>
void runSpan(const ShadeInputs& in, uint8_t* d, int count, ColorState<C>& color, Fetch fetch) {
  for (int i = 0; i < count; ++i, d += 4) {
    if constexpr (S == SampleMode::None) {
      blendInto<B>(d, color.value(), in.blend);
    } else {
      blendInto<B>(d, color.apply(fetch()), in.blend);
    }
    color.advance();
  }
}

template <SampleMode S, ColorMode C, BlendMode B>
void shadeSpan(const ShadeInputs& in, uint8_t* row, int y, int x0, int x1) {
  const double cx = x0 + 0.5;
  const double cy = y + 0.5;
  uint8_t* d = row + static_cast<size_t>(x0) * 4;
  const int count = x1 - x0;
  ColorState<C> color(in, cx, cy);
  if constexpr (S == SampleMode::None) {
    runSpan<S, C, B>(in, d, count, color, [] { return 0u; });
  } else {
    int64_t u = toFixed(in.u.at(cx, cy));
    int64_t v = toFixed(in.v.at(cx, cy));
    const int64_t du = toFixed(in.u.ddx);
    const int64_t dv = toFixed(in.v.ddx);
    // Sampling exactly at texel centres: bilinear filtering would return the texels unchanged.
    const bool onTexelCentres = ((u | v | du | dv) & (kFixedOne - 1)) == 0;
    if (S == SampleMode::Nearest || onTexelCentres) {
      runSpan<S, C, B>(in, d, count, color, [&] {
        const uint32_t t = sampleNearest(in, u, v);
        u += du;
        v += dv;
        return t;
      });
    } else if (dv == 0) {
      const RowPair rows = rowPair(in, v);
      runSpan<S, C, B>(in, d, count, color, [&] {
        const uint32_t t = sampleRows(rows, in.textureWidth, u);
        u += du;
        return t;
      });
    } else {
      runSpan<S, C, B>(in, d, count, color, [&] {
        const uint32_t t = sampleRows(rowPair(in, v), in.textureWidth, u);
        u += du;
        v += dv;
        return t;
      });
    }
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

}  // namespace

uint32_t blendPixel(uint32_t s, uint32_t d, BlendFunc blend) {
  unsigned out[4];
  for (int i = 0; i < 4; ++i) {
    const unsigned value = pixel::div255(channel(s, i) * factor(blend.src, i, s, d)) +
                           pixel::div255(channel(d, i) * factor(blend.dst, i, s, d));
    out[i] = std::min(value, 255u);
  }
  return pixel::pack(out[0], out[1], out[2], out[3]);
}

SpanFunction spanFunctionFor(const ShadeInputs& inputs) {
  const BlendMode blend = blendModeFor(inputs.blend);
  switch (inputs.sample) {
    case SampleMode::None: return withColor<SampleMode::None>(inputs.color, blend);
    case SampleMode::Nearest: return withColor<SampleMode::Nearest>(inputs.color, blend);
    case SampleMode::Bilinear: break;
  }
  return withColor<SampleMode::Bilinear>(inputs.color, blend);
}

}  // namespace engine::raster
