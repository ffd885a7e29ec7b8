#include "engine/render/AcrossRowCache.h"

#include <algorithm>
#include <limits>

#include "engine/render/FixedPoint.h"
#include "engine/render/SpanKernels.h"

namespace engine::raster {
namespace {

// Columns shaded per pass down the rectangle: the two cached rows stay in the first-level cache.
constexpr int kStrip = 256;

// The two texel rows of bilinear samples at row position v (16.16 texels less half a texel) and
// the weight between them, clamped to the texture's first and last rows as sampling clamps them.
struct TexelRows {
  int upper, lower;
  unsigned weight;
};

TexelRows texelRowsAt(int64_t v, int height) {
  v = std::clamp<int64_t>(v, -kFixedOne, int64_t{height - 1} << kFixedBits);
  const int y = static_cast<int>(v >> kFixedBits);
  return {std::max(y, 0), std::min(y + 1, height - 1), static_cast<unsigned>(v >> 8) & 0xFF};
}

// The last two texel rows blended across at one strip's column positions.
class AcrossRows {
 public:
  AcrossRows(const ShadeInputs& in, int count) : in_(in), count_(count) {}

  // The column positions of the pixel row about to be shaded: its first sample's u. Rows made
  // for other positions are forgotten.
  void positionsFrom(int64_t u) {
    if (u == u_) return;
    u_ = u;
    for (Slot& slot : slots_) slot.texelRow = -1;
  }

  // Texel row `texelRow` blended across, made now unless kept; the row `keep` stays kept.
  const uint32_t* row(int texelRow, int keep) {
    for (Slot& slot : slots_) {
      if (slot.texelRow == texelRow) return slot.pixels;
    }
    // An empty slot first, else the one not holding `keep`.
    const bool keepFirst = keep >= 0 && slots_[0].texelRow == keep;
    const bool onlyFirstInUse = slots_[0].texelRow >= 0 && slots_[1].texelRow < 0;
    Slot& slot = keepFirst || onlyFirstInUse ? slots_[1] : slots_[0];
    const size_t rowBytes = static_cast<size_t>(in_.textureWidth) * 4;
    acrossRun(slot.pixels, in_.texels + rowBytes * static_cast<size_t>(texelRow), in_.textureWidth, u_, in_.uStep,
              count_);
    slot.texelRow = texelRow;
    return slot.pixels;
  }

 private:
  struct Slot {
    int texelRow = -1;
    alignas(64) uint32_t pixels[kStrip];
  };
  const ShadeInputs& in_;
  const int count_;
  int64_t u_ = std::numeric_limits<int64_t>::min();
  Slot slots_[2];
};

bool isPair(BlendFunc blend, BlendFactor src, BlendFactor dst) { return blend == BlendFunc{src, dst}; }

// One strip of one pixel row: the step down between its two texel rows, tinted and blended.
void shadeRow(const ShadeInputs& in, const uint32_t* upper, const uint32_t* lower, unsigned down, uint8_t* d, int n) {
  const uint32_t tint = in.color == ColorMode::White ? 0xFFFFFFFFu : in.constantColor;
  if (isPair(in.blend, BlendFactor::One, BlendFactor::OneMinusSrcAlpha)) {
    return downBlendRun(d, upper, lower, down, n, tint, FusedBlend::Over);
  }
  if (isPair(in.blend, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha)) {
    return downBlendRun(d, upper, lower, down, n, tint, FusedBlend::Erase);
  }
  alignas(16) uint32_t samples[kStrip];
  downRun(samples, upper, lower, down, n);
  if (in.color == ColorMode::Constant) modulateRun(samples, tint, n);
  if (isPair(in.blend, BlendFactor::SrcAlpha, BlendFactor::One)) {
    blendAdditiveRun(d, samples, n);
  } else {
    blendGenericRun(d, samples, n, in.blend);
  }
}

// Whether each pixel row and column reaches at most one texel row and column further.
bool enlargedOrUnscaled(const ShadeInputs& in) {
  const int64_t rowStep = toFixed(in.v.ddy);
  return in.uStep >= -kFixedOne && in.uStep <= kFixedOne && rowStep >= -kFixedOne && rowStep <= kFixedOne;
}

}  // namespace

bool shadeFromAcrossRows(const ShadeInputs& in, uint8_t* pixels, size_t stride, int x0, int x1, int y0, int y1) {
  if (in.sample != SampleMode::Bilinear || in.color == ColorMode::Interpolated || in.vStep != 0 ||
      in.textureWidth <= 0 || in.textureHeight <= 0 || !enlargedOrUnscaled(in)) {
    return false;
  }
  // Each row's positions exactly as the span routine finds them, from the rectangle's left column.
  const double cx = x0 + 0.5;
  for (int strip = x0; strip < x1; strip += kStrip) {
    const int n = std::min(kStrip, x1 - strip);
    AcrossRows rows(in, n);
    for (int y = y0; y < y1; ++y) {
      const double cy = y + 0.5;
      const int64_t v = toFixed(in.v.at(cx, cy));
      rows.positionsFrom(toFixed(in.u.at(cx, cy)) + in.uStep * (strip - x0));
      const TexelRows t = texelRowsAt(v, in.textureHeight);
      const bool both = t.weight != 0 && t.lower != t.upper;
      const uint32_t* upper = rows.row(t.upper, both ? t.lower : -1);
      const uint32_t* lower = both ? rows.row(t.lower, t.upper) : upper;
      uint8_t* row = pixels + stride * static_cast<size_t>(y);
      if (y + 1 < y1) prefetchRow(row + stride, strip, strip + n);
      shadeRow(in, upper, lower, t.weight, row + static_cast<size_t>(strip) * 4, n);
    }
  }
  return true;
}

}  // namespace engine::raster
