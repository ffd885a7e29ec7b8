#include "engine/render/AcrossRowCache.h"

#include <algorithm>
#include <limits>

#include "engine/render/FixedPoint.h"
#include "engine/render/SpanKernels.h"

namespace engine::raster {
namespace {

// Columns shaded per pass down the rectangle: the two cached rows (8 KB each at most) stay in the
// first-level cache. Wider rectangles, rare, are shaded in passes of this many columns.
constexpr int kWidestPass = 2048;

// The last two texel rows blended across at one pass's column positions.
class AcrossRows {
 public:
  AcrossRows(const ShadeInputs& in, int count) : in_(in), count_(count), ahead_(in.v.ddy >= 0 ? 1 : -1) {}

  // The column positions of the pixel row about to be shaded: its first sample's u. Rows made
  // for other positions are forgotten.
  void positionsFrom(int64_t u) {
    if (u == u_) return;
    u_ = u;
    for (Slot& slot : slots_) slot.texelRow = -1;
    const int64_t last = u + in_.uStep * (count_ - 1);
    const int64_t lowest = std::max<int64_t>(std::min(u, last) >> kFixedBits, 0);
    const int64_t highest = std::min<int64_t>((std::max(u, last) >> kFixedBits) + 1, in_.textureWidth - 1);
    firstByte_ = static_cast<size_t>(lowest) * 4;
    endByte_ = lowest <= highest ? static_cast<size_t>(highest + 1) * 4 : firstByte_;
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
    acrossRun(slot.pixels, texelRow0(texelRow), in_.textureWidth, u_, in_.uStep, count_);
    slot.texelRow = texelRow;
    prefetchTexelRow(texelRow + ahead_);
    return slot.pixels;
  }

 private:
  const uint8_t* texelRow0(int texelRow) const {
    return in_.texels + static_cast<size_t>(in_.textureWidth) * 4 * static_cast<size_t>(texelRow);
  }

  // The texels the next row to be made will read: a large picture's rows come from memory.
  void prefetchTexelRow(int texelRow) const {
    if (texelRow < 0 || texelRow >= in_.textureHeight) return;
    const uint8_t* row = texelRow0(texelRow);
    constexpr size_t kLine = 64;
    for (size_t at = firstByte_ & ~(kLine - 1); at < endByte_; at += kLine) __builtin_prefetch(row + at);
  }

  struct Slot {
    int texelRow = -1;
    alignas(64) uint32_t pixels[kWidestPass];
  };
  const ShadeInputs& in_;
  const int count_;
  const int ahead_;  // the way the texel rows go as the pixel rows go down
  int64_t u_ = std::numeric_limits<int64_t>::min();
  size_t firstByte_ = 0, endByte_ = 0;  // the texels a row's samples read
  Slot slots_[2];
};

bool isPair(BlendFunc blend, BlendFactor src, BlendFactor dst) { return blend == BlendFunc{src, dst}; }

// One pass of one pixel row: the step down between its two texel rows, tinted and blended.
void shadeRow(const ShadeInputs& in, const uint32_t* upper, const uint32_t* lower, unsigned down, uint8_t* d, int n) {
  const uint32_t tint = in.color == ColorMode::White ? 0xFFFFFFFFu : in.constantColor;
  if (isPair(in.blend, BlendFactor::One, BlendFactor::OneMinusSrcAlpha)) {
    return downBlendRun(d, upper, lower, down, n, tint, FusedBlend::Over);
  }
  if (isPair(in.blend, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha)) {
    return downBlendRun(d, upper, lower, down, n, tint, FusedBlend::Erase);
  }
  constexpr int kStretch = 256;
  alignas(16) uint32_t samples[kStretch];
  const bool additive = isPair(in.blend, BlendFactor::SrcAlpha, BlendFactor::One);
  for (int done = 0; done < n; done += kStretch) {
    const int count = std::min(kStretch, n - done);
    downRun(samples, upper + done, lower + done, down, count);
    if (in.color == ColorMode::Constant) modulateRun(samples, tint, count);
    uint8_t* at = d + static_cast<size_t>(done) * 4;
    additive ? blendAdditiveRun(at, samples, count) : blendGenericRun(at, samples, count, in.blend);
  }
}

// Whether each pixel row and column reaches at most one texel row and column further.
bool enlargedOrUnscaled(const ShadeInputs& in) {
  const int64_t rowStep = toFixed(in.v.ddy);
  return in.uStep >= -kFixedOne && in.uStep <= kFixedOne && rowStep >= -kFixedOne && rowStep <= kFixedOne;
}

// Columns [first, first + n) of rows [y0, y1) of the rectangle whose left column is x0.
void shadePass(const ShadeInputs& in, uint8_t* pixels, size_t stride, int x0, int first, int n, int y0, int y1) {
  AcrossRows rows(in, n);
  // Target rows are asked for this many rows ahead: a short row takes less time than memory
  // takes to answer.
  constexpr int kPixelsAhead = 512;
  const int ahead = std::clamp(kPixelsAhead / n, 1, 4);
  // Each row's positions exactly as the span routine finds them, from the rectangle's left column.
  const double cx = x0 + 0.5;
  for (int y = y0; y < y1; ++y) {
    const double cy = y + 0.5;
    rows.positionsFrom(toFixed(in.u.at(cx, cy)) + in.uStep * (first - x0));
    const TexelRows t = texelRowsAt(toFixed(in.v.at(cx, cy)), in.textureHeight);
    const bool both = t.weight != 0 && t.lower != t.upper;
    const uint32_t* upper = rows.row(t.upper, both ? t.lower : -1);
    const uint32_t* lower = both ? rows.row(t.lower, t.upper) : upper;
    uint8_t* row = pixels + stride * static_cast<size_t>(y);
    for (int k = y == y0 ? 1 : ahead; k <= ahead && y + k < y1; ++k) prefetchRow(row + stride * k, first, first + n);
    shadeRow(in, upper, lower, t.weight, row + static_cast<size_t>(first) * 4, n);
  }
}

}  // namespace

bool shadeFromAcrossRows(const ShadeInputs& in, uint8_t* pixels, size_t stride, int x0, int x1, int y0, int y1) {
  if (in.sample != SampleMode::Bilinear || in.color == ColorMode::Interpolated || in.vStep != 0 ||
      in.textureWidth <= 0 || in.textureHeight <= 0 || !enlargedOrUnscaled(in)) {
    return false;
  }
  for (int first = x0; first < x1; first += kWidestPass) {
    shadePass(in, pixels, stride, x0, first, std::min(kWidestPass, x1 - first), y0, y1);
  }
  return true;
}

}  // namespace engine::raster
