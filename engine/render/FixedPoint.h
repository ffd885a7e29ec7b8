#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The 16.16 fixed point in which the span routines step texture positions and colours.
namespace engine::raster {

constexpr int kFixedBits = 16;
constexpr int64_t kFixedOne = int64_t{1} << kFixedBits;

// Rounds half away from zero.
inline int64_t roundToInt(double value) {
  return value >= 0 ? static_cast<int64_t>(value + 0.5) : -static_cast<int64_t>(0.5 - value);
}

// 16.16 fixed point, limited to ±2^40 so that stepping across any span cannot overflow; only
// degenerate triangles come near the limit.
inline int64_t toFixed(double value) {
  constexpr double kLimit = static_cast<double>(int64_t{1} << 40);
  const double scaled = value * kFixedOne;
  if (std::fabs(scaled) <= kLimit) return roundToInt(scaled);
  return scaled > 0 ? int64_t{1} << 40 : scaled < 0 ? -(int64_t{1} << 40) : 0;  // NaN: 0
}

// The two texel rows of bilinear samples at row position v (16.16 texels less half a texel) and
// the weight between them, clamped to the texture's first and last rows as sampling clamps them.
struct TexelRows {
  int upper, lower;
  unsigned weight;
};

inline TexelRows texelRowsAt(int64_t v, int height) {
  v = std::clamp<int64_t>(v, -kFixedOne, int64_t{height - 1} << kFixedBits);
  const int y = static_cast<int>(v >> kFixedBits);
  return {std::max(y, 0), std::min(y + 1, height - 1), static_cast<unsigned>(v >> 8) & 0xFF};
}

}  // namespace engine::raster
