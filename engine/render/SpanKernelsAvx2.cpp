#include "engine/render/SpanKernelsAvx2.h"

#include "engine/render/PixelOps.h"

// This file is compiled for the baseline processor; only the functions marked PELLIWIG_AVX2 use
// AVX2. Shared inline code (PixelOps.h) stays baseline code wherever the linker takes it from, so
// nothing here can bring AVX2 instructions to a processor without them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PELLIWIG_AVX2 __attribute__((target("avx2")))

namespace engine::raster::avx2 {
namespace {

PELLIWIG_AVX2 inline __m256i load8(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
PELLIWIG_AVX2 inline void store8(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

// x / 255 rounded, per 16-bit lane, for x in [0, 65025].
PELLIWIG_AVX2 inline __m256i div255(__m256i x) {
  x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

PELLIWIG_AVX2 inline __m256i alphaLanes(__m256i wide) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// a · (256 - w) + b · w, shifted down by 8, for 16-bit lanes.
PELLIWIG_AVX2 inline __m256i lerpLanes(__m256i a, __m256i b, __m256i w) {
  const __m256i v = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, v), _mm256_mullo_epi16(b, w)), 8);
}

PELLIWIG_AVX2 inline __m256i widenLow(__m256i v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
PELLIWIG_AVX2 inline __m256i widenHigh(__m256i v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }

// Four samples' texel pairs (left and right texel of one row each, as one 64-bit word per sample)
// blended across and then down, as 16-bit lanes ordered [s0 s1 | s2 s3].
PELLIWIG_AVX2 inline __m256i bilinearFour(__m256i upperPairs, __m256i lowerPairs, __m256i across, __m256i down) {
  // Per 128-bit half: left0 left1 right0 right1.
  const __m256i upper = _mm256_shuffle_epi32(upperPairs, 0xD8);
  const __m256i lower = _mm256_shuffle_epi32(lowerPairs, 0xD8);
  const __m256i top = lerpLanes(widenLow(upper), widenHigh(upper), across);
  const __m256i bottom = lerpLanes(widenLow(lower), widenHigh(lower), across);
  return lerpLanes(top, bottom, down);
}

// Weights of samples [first, first + 4) in the lane order bilinearFour uses, each in the four
// 16-bit lanes of its sample.
PELLIWIG_AVX2 inline __m256i spreadWeights(__m256i weights, __m256i order) {
  const __m256i w = _mm256_permutevar8x32_epi32(weights, order);
  return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}


// Eight samples along one pair of texel rows (v fixed), at columns u + i · du (16.16), when they
// all lie within eight texels that can be loaded at once: the texels come from two loads per row
// and lane permutes instead of one load per texel. False when they are spread wider.
PELLIWIG_AVX2 inline bool alongRowsEight(__m256i& out, const uint8_t* upper, const uint8_t* lower, int width,
                                         int64_t firstU, int64_t du, __m256i pu, __m256i down) {
  const int firstColumn = static_cast<int>(firstU >> 16), lastColumn = static_cast<int>((firstU + du * 7) >> 16);
  const int lowest = firstColumn < lastColumn ? firstColumn : lastColumn;
  const int highest = firstColumn < lastColumn ? lastColumn : firstColumn;
  if (highest + 1 - lowest > 7 || lowest + 8 > width) return false;
  const __m256i columns = _mm256_srai_epi32(pu, 16);
  const __m256i left = _mm256_sub_epi32(columns, _mm256_set1_epi32(lowest));
  const __m256i right = _mm256_add_epi32(left, _mm256_set1_epi32(1));
  const __m256i upperTexels = load8(upper + lowest * 4), lowerTexels = load8(lower + lowest * 4);
  const __m256i ul = _mm256_permutevar8x32_epi32(upperTexels, left);
  const __m256i ur = _mm256_permutevar8x32_epi32(upperTexels, right);
  const __m256i ll = _mm256_permutevar8x32_epi32(lowerTexels, left);
  const __m256i lr = _mm256_permutevar8x32_epi32(lowerTexels, right);
  const __m256i across = _mm256_and_si256(_mm256_srli_epi32(pu, 8), _mm256_set1_epi32(0xFF));
  // Weights in the lane order of the widened halves: samples 0 1 | 4 5 and 2 3 | 6 7.
  const __m256i acrossLow = spreadWeights(across, _mm256_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5));
  const __m256i acrossHigh = spreadWeights(across, _mm256_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7));
  const __m256i low = lerpLanes(lerpLanes(widenLow(ul), widenLow(ur), acrossLow),
                                lerpLanes(widenLow(ll), widenLow(lr), acrossLow), down);
  const __m256i high = lerpLanes(lerpLanes(widenHigh(ul), widenHigh(ur), acrossHigh),
                                 lerpLanes(widenHigh(ll), widenHigh(lr), acrossHigh), down);
  out = _mm256_packus_epi16(low, high);
  return true;
}

// The source pixels laid OVER the destination pixels (both eight, packed).
PELLIWIG_AVX2 inline __m256i over(__m256i src, __m256i dst) {
  const __m256i all255 = _mm256_set1_epi16(255);
  const __m256i lo = widenLow(src), hi = widenHigh(src);
  const __m256i outLo =
      _mm256_add_epi16(lo, div255(_mm256_mullo_epi16(widenLow(dst), _mm256_sub_epi16(all255, alphaLanes(lo)))));
  const __m256i outHi =
      _mm256_add_epi16(hi, div255(_mm256_mullo_epi16(widenHigh(dst), _mm256_sub_epi16(all255, alphaLanes(hi)))));
  return _mm256_packus_epi16(outLo, outHi);
}

// The destination pixels with the source's coverage taken out: dst · (255 - source alpha).
PELLIWIG_AVX2 inline __m256i erase(__m256i src, __m256i dst) {
  const __m256i all255 = _mm256_set1_epi16(255);
  const __m256i outLo = div255(_mm256_mullo_epi16(widenLow(dst), _mm256_sub_epi16(all255, alphaLanes(widenLow(src)))));
  const __m256i outHi =
      div255(_mm256_mullo_epi16(widenHigh(dst), _mm256_sub_epi16(all255, alphaLanes(widenHigh(src)))));
  return _mm256_packus_epi16(outLo, outHi);
}

// Pixels times a colour widened to 16-bit lanes, per channel and rounded.
PELLIWIG_AVX2 inline __m256i modulate(__m256i p, __m256i wideColour) {
  return _mm256_packus_epi16(div255(_mm256_mullo_epi16(widenLow(p), wideColour)),
                             div255(_mm256_mullo_epi16(widenHigh(p), wideColour)));
}

// The lanes below `count` all ones.
PELLIWIG_AVX2 inline __m256i firstLanes(int count) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Blends eight source pixels (those whose lane in `live` is all ones; the others are zero) onto
// the destination, skipping what leaves it as it is: OVER with nothing in the source, erase with
// no coverage.
template <FusedBlend B>
PELLIWIG_AVX2 inline void blendEight(uint8_t* d, __m256i src, __m256i live, bool whole) {
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  auto* target = reinterpret_cast<int*>(d);
  if constexpr (B == FusedBlend::Over) {
    if (_mm256_testz_si256(src, src)) return;
    // Every live alpha is 255.
    if (_mm256_testc_si256(_mm256_or_si256(src, _mm256_andnot_si256(live, alphas)), alphas)) {
      whole ? store8(d, src) : _mm256_maskstore_epi32(target, live, src);
      return;
    }
  } else {
    if (_mm256_testz_si256(src, alphas)) return;
  }
  const __m256i dst = whole ? load8(d) : _mm256_maskload_epi32(target, live);
  const __m256i out = B == FusedBlend::Over ? over(src, dst) : erase(src, dst);
  whole ? store8(d, out) : _mm256_maskstore_epi32(target, live, out);
}

// Where bilinearSamples puts its samples: into a buffer, or tinted and blended onto the target.
struct IntoBuffer {
  uint32_t* out;
  PELLIWIG_AVX2 void operator()(int i, __m256i pixels, int count) const {
    if (count == 8) {
      store8(out + i, pixels);
    } else {
      _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), firstLanes(count), pixels);
    }
  }
};

template <FusedBlend B>
struct OntoTarget {
  uint8_t* destination;
  __m256i tint;  // widened to 16-bit lanes
  bool tinted;
  PELLIWIG_AVX2 void operator()(int i, __m256i pixels, int count) const {
    _mm_prefetch(reinterpret_cast<const char*>(destination + i * 4 + 512), _MM_HINT_T0);
    blendEight<B>(destination + i * 4, tinted ? modulate(pixels, tint) : pixels, firstLanes(count), count == 8);
  }
};

// The bilinear samples of bilinearInsideRun, eight at a time, handed to `sink` with the number of
// lanes that hold samples (the others are zero).
template <class Sink>
PELLIWIG_AVX2 bool bilinearSamples(const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
                                   int n, const Sink& sink) {
  // Lane positions and gather offsets are 32-bit: refuse runs that could overflow them.
  constexpr int64_t kLaneLimit = int64_t{1} << 30;
  const int64_t stride = int64_t{width} * 4;
  const int64_t lastU = u + du * (n - 1), lastV = v + dv * (n - 1);
  const int64_t lowU = u < lastU ? u : lastU, highU = u > lastU ? u : lastU;
  const int64_t lowV = v < lastV ? v : lastV, highV = v > lastV ? v : lastV;
  if (width >= (1 << 14) || lowU < 0 || lowV < 0 || highU >= kLaneLimit || highV >= kLaneLimit ||
      ((highV >> 16) + 2) * stride >= kLaneLimit || du >= (1 << 24) || du <= -(1 << 24) || dv >= (1 << 24) ||
      dv <= -(1 << 24)) {
    return false;
  }
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i stepU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(du)));
  const __m256i stepV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(dv)));
  const __m256i firstFour = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
  const __m256i lastFour = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
  const __m256i byteMask = _mm256_set1_epi32(0xFF);
  const __m256i strideLanes = _mm256_set1_epi32(static_cast<int>(stride));
  const auto* upperPairs = reinterpret_cast<const long long*>(texels);
  const auto* lowerPairs = reinterpret_cast<const long long*>(texels + stride);
  // Along one row pair (an unturned picture), with the down weight the same for every sample.
  const __m256i rowDown = _mm256_set1_epi16(static_cast<short>((v >> 8) & 0xFF));
  const uint8_t* upperRow = texels + stride * (v >> 16);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i pu = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u + du * i)), stepU);
    __m256i samples;
    if (dv == 0 && alongRowsEight(samples, upperRow, upperRow + stride, width, u + du * i, du, pu, rowDown)) {
      sink(i, samples, 8);
      continue;
    }
    const __m256i pv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v + dv * i)), stepV);
    const __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(pv, 16), strideLanes),
                                             _mm256_slli_epi32(_mm256_srai_epi32(pu, 16), 2));
    const __m128i offsetsLow = _mm256_castsi256_si128(offsets);
    const __m128i offsetsHigh = _mm256_extracti128_si256(offsets, 1);
    const __m256i across = _mm256_and_si256(_mm256_srli_epi32(pu, 8), byteMask);
    const __m256i down = _mm256_and_si256(_mm256_srli_epi32(pv, 8), byteMask);
    const __m256i first = bilinearFour(_mm256_i32gather_epi64(upperPairs, offsetsLow, 1),
                                       _mm256_i32gather_epi64(lowerPairs, offsetsLow, 1),
                                       spreadWeights(across, firstFour), spreadWeights(down, firstFour));
    const __m256i second = bilinearFour(_mm256_i32gather_epi64(upperPairs, offsetsHigh, 1),
                                        _mm256_i32gather_epi64(lowerPairs, offsetsHigh, 1),
                                        spreadWeights(across, lastFour), spreadWeights(down, lastFour));
    // Packed per half: s0 s1 s4 s5 | s2 s3 s6 s7; put the samples back in order.
    sink(i, _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8), 8);
  }
  if (i == n) return true;
  alignas(32) uint32_t tail[8] = {};
  for (int k = 0; k < n - i; ++k) {
    const int64_t pu = u + du * (i + k), pv = v + dv * (i + k);
    const uint8_t* p = texels + stride * (pv >> 16) + (pu >> 16) * 4;
    const unsigned across = static_cast<unsigned>(pu >> 8) & 0xFF, down = static_cast<unsigned>(pv >> 8) & 0xFF;
    const uint32_t upper = pixel::lerp(pixel::load(p), pixel::load(p + 4), across);
    const uint32_t lower = pixel::lerp(pixel::load(p + stride), pixel::load(p + stride + 4), across);
    tail[k] = pixel::lerp(upper, lower, down);
  }
  sink(i, load8(tail), n - i);
  return true;
}

// Eight pixels at a time; the last ones masked.
template <FusedBlend B>
PELLIWIG_AVX2 void blendRun(uint8_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; i += 8) {
    const int count = n - i < 8 ? n - i : 8;
    const __m256i live = firstLanes(count);
    const __m256i src = count == 8 ? load8(s + i) : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), live);
    blendEight<B>(d + i * 4, src, live, count == 8);
  }
}

// Eight samples of two rows blended down with one weight (the first `count` of them).
PELLIWIG_AVX2 inline __m256i downEight(const uint32_t* upper, const uint32_t* lower, __m256i weight, int count) {
  const __m256i live = firstLanes(count);
  const __m256i above = count == 8 ? load8(upper) : _mm256_maskload_epi32(reinterpret_cast<const int*>(upper), live);
  const __m256i below = count == 8 ? load8(lower) : _mm256_maskload_epi32(reinterpret_cast<const int*>(lower), live);
  return _mm256_packus_epi16(lerpLanes(widenLow(above), widenLow(below), weight),
                             lerpLanes(widenHigh(above), widenHigh(below), weight));
}

template <FusedBlend B>
PELLIWIG_AVX2 void downBlendSamples(uint8_t* d, const uint32_t* upper, const uint32_t* lower, unsigned down, int n,
                                    uint32_t tint) {
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(down));
  const __m256i wideTint = widenLow(_mm256_set1_epi32(static_cast<int>(tint)));
  const bool tinted = tint != 0xFFFFFFFFu;
  for (int i = 0; i < n; i += 8) {
    const int count = n - i < 8 ? n - i : 8;
    _mm_prefetch(reinterpret_cast<const char*>(d + i * 4 + 512), _MM_HINT_T0);
    const __m256i samples = downEight(upper + i, lower + i, weight, count);
    blendEight<B>(d + i * 4, tinted ? modulate(samples, wideTint) : samples, firstLanes(count), count == 8);
  }
}

}  // namespace

bool supported() { return __builtin_cpu_supports("avx2"); }

PELLIWIG_AVX2 bool bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du,
                                     int64_t dv, int n) {
  return bilinearSamples(texels, width, u, v, du, dv, n, IntoBuffer{out});
}

PELLIWIG_AVX2 bool bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u, int64_t v,
                                          int64_t du, int64_t dv, int n, uint32_t tint, FusedBlend blend) {
  const __m256i wideTint = widenLow(_mm256_set1_epi32(static_cast<int>(tint)));
  const bool tinted = tint != 0xFFFFFFFFu;
  if (blend == FusedBlend::Over) {
    return bilinearSamples(texels, width, u, v, du, dv, n, OntoTarget<FusedBlend::Over>{destination, wideTint, tinted});
  }
  return bilinearSamples(texels, width, u, v, du, dv, n, OntoTarget<FusedBlend::Erase>{destination, wideTint, tinted});
}

PELLIWIG_AVX2 void modulateRun(uint32_t* pixels, uint32_t colour, int n) {
  const __m256i c = widenLow(_mm256_set1_epi32(static_cast<int>(colour)));
  int i = 0;
  for (; i + 8 <= n; i += 8) store8(pixels + i, modulate(load8(pixels + i), c));
  for (; i < n; ++i) pixels[i] = pixel::modulate(pixels[i], colour);
}

PELLIWIG_AVX2 void modulateRun(uint32_t* pixels, const uint32_t* colours, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i p = load8(pixels + i), c = load8(colours + i);
    store8(pixels + i, _mm256_packus_epi16(div255(_mm256_mullo_epi16(widenLow(p), widenLow(c))),
                                           div255(_mm256_mullo_epi16(widenHigh(p), widenHigh(c)))));
  }
  for (; i < n; ++i) pixels[i] = pixel::modulate(pixels[i], colours[i]);
}

PELLIWIG_AVX2 void blendOverRun(uint8_t* d, const uint32_t* s, int n) { blendRun<FusedBlend::Over>(d, s, n); }

PELLIWIG_AVX2 void blendAdditiveRun(uint8_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i src = load8(s + i);
    if (_mm256_testz_si256(src, src)) continue;
    const __m256i dst = load8(d + i * 4);
    const __m256i lo = widenLow(src), hi = widenHigh(src);
    const __m256i outLo = _mm256_add_epi16(widenLow(dst), div255(_mm256_mullo_epi16(lo, alphaLanes(lo))));
    const __m256i outHi = _mm256_add_epi16(widenHigh(dst), div255(_mm256_mullo_epi16(hi, alphaLanes(hi))));
    store8(d + i * 4, _mm256_packus_epi16(outLo, outHi));
  }
  for (; i < n; ++i) {
    const uint32_t src = s[i];
    if (src == 0) continue;
    uint8_t* p = d + i * 4;
    pixel::store(p, pixel::addSaturated(pixel::scale(src, src >> 24), pixel::load(p)));
  }
}

PELLIWIG_AVX2 void blendEraseRun(uint8_t* d, const uint32_t* s, int n) { blendRun<FusedBlend::Erase>(d, s, n); }

PELLIWIG_AVX2 bool acrossInsideRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n) {
  constexpr int64_t kLaneLimit = int64_t{1} << 30;
  const int64_t lastU = u + du * (n - 1);
  if (width >= (1 << 14) || u < 0 || lastU < 0 || u >= kLaneLimit || lastU >= kLaneLimit || du >= (1 << 24) ||
      du <= -(1 << 24)) {
    return false;
  }
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i stepU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(du)));
  const __m256i one = _mm256_set1_epi32(1);
  const auto* texels = reinterpret_cast<const int*>(row);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const int64_t firstU = u + du * i;
    const __m256i pu = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(firstU)), stepU);
    const __m256i columns = _mm256_srai_epi32(pu, 16);
    const int firstColumn = static_cast<int>(firstU >> 16), lastColumn = static_cast<int>((firstU + du * 7) >> 16);
    const int lowest = firstColumn < lastColumn ? firstColumn : lastColumn;
    const int highest = firstColumn < lastColumn ? lastColumn : firstColumn;
    __m256i left, right;
    if (highest + 1 - lowest < 8 && lowest + 8 <= width) {
      // All the texels in one eight-texel load.
      const __m256i window = load8(row + static_cast<size_t>(lowest) * 4);
      const __m256i inWindow = _mm256_sub_epi32(columns, _mm256_set1_epi32(lowest));
      left = _mm256_permutevar8x32_epi32(window, inWindow);
      right = _mm256_permutevar8x32_epi32(window, _mm256_add_epi32(inWindow, one));
    } else {
      left = _mm256_i32gather_epi32(texels, columns, 4);
      right = _mm256_i32gather_epi32(texels, _mm256_add_epi32(columns, one), 4);
    }
    const __m256i across = _mm256_and_si256(_mm256_srli_epi32(pu, 8), _mm256_set1_epi32(0xFF));
    const __m256i acrossLow = spreadWeights(across, _mm256_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5));
    const __m256i acrossHigh = spreadWeights(across, _mm256_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7));
    store8(out + i, _mm256_packus_epi16(lerpLanes(widenLow(left), widenLow(right), acrossLow),
                                        lerpLanes(widenHigh(left), widenHigh(right), acrossHigh)));
  }
  for (; i < n; ++i) {
    const int64_t p = u + du * i;
    const uint8_t* t = row + static_cast<size_t>(p >> 16) * 4;
    out[i] = pixel::lerp(pixel::load(t), pixel::load(t + 4), static_cast<unsigned>(p >> 8) & 0xFF);
  }
  return true;
}

PELLIWIG_AVX2 void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n) {
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(down));
  for (int i = 0; i < n; i += 8) {
    const int count = n - i < 8 ? n - i : 8;
    const __m256i samples = downEight(upper + i, lower + i, weight, count);
    if (count == 8) {
      store8(out + i, samples);
    } else {
      _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), firstLanes(count), samples);
    }
  }
}

PELLIWIG_AVX2 void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down,
                                int n, uint32_t tint, FusedBlend blend) {
  blend == FusedBlend::Over ? downBlendSamples<FusedBlend::Over>(destination, upper, lower, down, n, tint)
                            : downBlendSamples<FusedBlend::Erase>(destination, upper, lower, down, n, tint);
}

PELLIWIG_AVX2 void fill(uint32_t* pixels, uint32_t value, size_t n) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    store8(pixels + i, v);
    store8(pixels + i + 8, v);
    store8(pixels + i + 16, v);
    store8(pixels + i + 24, v);
  }
  for (; i + 8 <= n; i += 8) store8(pixels + i, v);
  for (; i < n; ++i) pixels[i] = value;
}

}  // namespace engine::raster::avx2

#else

namespace engine::raster::avx2 {

bool supported() { return false; }
bool bilinearInsideRun(uint32_t*, const uint8_t*, int, int64_t, int64_t, int64_t, int64_t, int) { return false; }
bool bilinearInsideBlendRun(uint8_t*, const uint8_t*, int, int64_t, int64_t, int64_t, int64_t, int, uint32_t,
                            FusedBlend) {
  return false;
}
void modulateRun(uint32_t*, uint32_t, int) {}
void modulateRun(uint32_t*, const uint32_t*, int) {}
void blendOverRun(uint8_t*, const uint32_t*, int) {}
void blendAdditiveRun(uint8_t*, const uint32_t*, int) {}
void blendEraseRun(uint8_t*, const uint32_t*, int) {}
void fill(uint32_t*, uint32_t, size_t) {}
bool acrossInsideRun(uint32_t*, const uint8_t*, int, int64_t, int64_t, int) { return false; }
void downRun(uint32_t*, const uint32_t*, const uint32_t*, unsigned, int) {}
void downBlendRun(uint8_t*, const uint32_t*, const uint32_t*, unsigned, int, uint32_t, FusedBlend) {}

}  // namespace engine::raster::avx2

#endif
