#include "engine/render/SpanKernelsAvx512.h"

// As in SpanKernelsAvx2.cpp, only the functions marked PELLIWIG_AVX512 use AVX-512.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// GCC 12's AVX-512 intrinsics start from a deliberately undefined register, which its own
// uninitialised-use analysis then reports; nothing in this file reads an undefined value.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define PELLIWIG_AVX512 __attribute__((target("avx512f,avx512bw,avx2")))

namespace engine::raster::avx512 {
namespace {

PELLIWIG_AVX512 inline __m512i load16(const void* p) { return _mm512_loadu_si512(p); }
PELLIWIG_AVX512 inline void store16(void* p, __m512i v) { _mm512_storeu_si512(p, v); }

PELLIWIG_AVX512 inline __m512i div255(__m512i x) {
  x = _mm512_add_epi16(x, _mm512_set1_epi16(128));
  return _mm512_srli_epi16(_mm512_add_epi16(x, _mm512_srli_epi16(x, 8)), 8);
}

PELLIWIG_AVX512 inline __m512i alphaLanes(__m512i wide) {
  return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// a · (256 - w) + b · w, shifted down by 8, for 16-bit lanes.
PELLIWIG_AVX512 inline __m512i lerpLanes(__m512i a, __m512i b, __m512i w) {
  const __m512i v = _mm512_sub_epi16(_mm512_set1_epi16(256), w);
  return _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(a, v), _mm512_mullo_epi16(b, w)), 8);
}

PELLIWIG_AVX512 inline __m512i widenLow(__m512i v) { return _mm512_unpacklo_epi8(v, _mm512_setzero_si512()); }
PELLIWIG_AVX512 inline __m512i widenHigh(__m512i v) { return _mm512_unpackhi_epi8(v, _mm512_setzero_si512()); }

// Each selected sample's weight (0..255 in a 32-bit lane) in both 16-bit halves of its lane.
PELLIWIG_AVX512 inline __m512i spreadWeights(__m512i weights, __m512i order) {
  const __m512i w = _mm512_permutexvar_epi32(order, weights);
  return _mm512_or_si512(w, _mm512_slli_epi32(w, 16));
}

// Sixteen samples from their four texels each (in sample order, one texel a 32-bit lane), blended
// across with the weights of positions `pu` and then down by `down`.
PELLIWIG_AVX512 inline __m512i alongRows(__m512i ul, __m512i ur, __m512i ll, __m512i lr, __m512i pu, __m512i down) {
  const __m512i across = _mm512_and_si512(_mm512_srli_epi32(pu, 8), _mm512_set1_epi32(0xFF));
  // Widened halves hold samples 0 1 | 4 5 | 8 9 | 12 13 and 2 3 | 6 7 | 10 11 | 14 15.
  const __m512i acrossLow =
      spreadWeights(across, _mm512_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5, 8, 8, 9, 9, 12, 12, 13, 13));
  const __m512i acrossHigh =
      spreadWeights(across, _mm512_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7, 10, 10, 11, 11, 14, 14, 15, 15));
  const __m512i low = lerpLanes(lerpLanes(widenLow(ul), widenLow(ur), acrossLow),
                                lerpLanes(widenLow(ll), widenLow(lr), acrossLow), down);
  const __m512i high = lerpLanes(lerpLanes(widenHigh(ul), widenHigh(ur), acrossHigh),
                                 lerpLanes(widenHigh(ll), widenHigh(lr), acrossHigh), down);
  return _mm512_packus_epi16(low, high);
}

// Sixteen samples along one pair of texel rows from two 16-texel loads and lane permutes, when
// they all lie within sixteen texels that can be loaded at once.
PELLIWIG_AVX512 inline bool alongRowsSixteen(__m512i& out, const uint8_t* upper, const uint8_t* lower, int width,
                                             int64_t firstU, int64_t du, __m512i pu, __m512i down) {
  const int firstColumn = static_cast<int>(firstU >> 16), lastColumn = static_cast<int>((firstU + du * 15) >> 16);
  const int lowest = firstColumn < lastColumn ? firstColumn : lastColumn;
  const int highest = firstColumn < lastColumn ? lastColumn : firstColumn;
  if (highest + 1 - lowest > 15 || lowest + 16 > width) return false;
  const __m512i left = _mm512_sub_epi32(_mm512_srai_epi32(pu, 16), _mm512_set1_epi32(lowest));
  const __m512i right = _mm512_add_epi32(left, _mm512_set1_epi32(1));
  const __m512i upperTexels = load16(upper + lowest * 4), lowerTexels = load16(lower + lowest * 4);
  const __m512i ul = _mm512_permutexvar_epi32(left, upperTexels);
  const __m512i ur = _mm512_permutexvar_epi32(right, upperTexels);
  const __m512i ll = _mm512_permutexvar_epi32(left, lowerTexels);
  const __m512i lr = _mm512_permutexvar_epi32(right, lowerTexels);
  out = alongRows(ul, ur, ll, lr, pu, down);
  return true;
}

// The first column of a 32-texel window of the row holding the texel pairs of `count` (1..8)
// samples from firstU, moved left at the row's right end; -1 when they span more.
inline int windowOfEight(int64_t firstU, int64_t du, int count, int width) {
  const int first = static_cast<int>(firstU >> 16), last = static_cast<int>((firstU + du * (count - 1)) >> 16);
  const int lowest = first < last ? first : last, highest = first < last ? last : first;
  if (highest + 1 - lowest > 31 || width < 32) return -1;
  return lowest + 32 <= width ? lowest : width - 32;
}

// One texel row's left and right texels for sixteen samples, the first eight from a 32-texel
// window at column `lowA`, the last eight from one at `lowB`.
PELLIWIG_AVX512 inline void pairsFromWindows(const uint8_t* row, int lowA, int lowB, __m512i columns, __m512i& left,
                                             __m512i& right) {
  const __m512i one = _mm512_set1_epi32(1);
  const __m512i a0 = load16(row + lowA * 4), a1 = load16(row + lowA * 4 + 64);
  const __m512i b0 = load16(row + lowB * 4), b1 = load16(row + lowB * 4 + 64);
  const __m512i inA = _mm512_sub_epi32(columns, _mm512_set1_epi32(lowA));
  const __m512i inB = _mm512_sub_epi32(columns, _mm512_set1_epi32(lowB));
  const __mmask16 second = 0xFF00;
  left = _mm512_mask_blend_epi32(second, _mm512_permutex2var_epi32(a0, inA, a1), _mm512_permutex2var_epi32(b0, inB, b1));
  right = _mm512_mask_blend_epi32(second, _mm512_permutex2var_epi32(a0, _mm512_add_epi32(inA, one), a1),
                                  _mm512_permutex2var_epi32(b0, _mm512_add_epi32(inB, one), b1));
}

// Up to sixteen samples (`count`) along one pair of texel rows of a shrunk picture (up to about
// four texels a sample): each half of them comes from a 32-texel window, loaded whole and
// permuted. Lanes past `count` hold no sample. Inlined: called apart, its vectors went through
// memory, which measured 15 % slower.
PELLIWIG_AVX512 __attribute__((always_inline)) inline bool alongRowsShrunk(__m512i& out, const uint8_t* upper,
                                                                           const uint8_t* lower, int width,
                                                                           int64_t firstU, int64_t du, int count,
                                                                           __m512i pu, __m512i down) {
  const int lowA = windowOfEight(firstU, du, count < 8 ? count : 8, width);
  const int lowB = count > 8 ? windowOfEight(firstU + du * 8, du, count - 8, width) : lowA;
  if (lowA < 0 || lowB < 0) return false;
  const __m512i columns = _mm512_srai_epi32(pu, 16);
  __m512i ul, ur, ll, lr;
  pairsFromWindows(upper, lowA, lowB, columns, ul, ur);
  pairsFromWindows(lower, lowA, lowB, columns, ll, lr);
  // Transparent texels all round (the empty parts of a sprite) sample as transparent.
  const __m512i any = _mm512_or_si512(_mm512_or_si512(ul, ur), _mm512_or_si512(ll, lr));
  if (_mm512_test_epi32_mask(any, any) == 0) {
    out = _mm512_setzero_si512();
    return true;
  }
  out = alongRows(ul, ur, ll, lr, pu, down);
  return true;
}

// Eight samples' texel pairs (one 64-bit word per sample and row) blended across and then down,
// as 16-bit lanes ordered s0 s1 | s2 s3 | s4 s5 | s6 s7.
PELLIWIG_AVX512 inline __m512i bilinearEight(__m512i upperPairs, __m512i lowerPairs, __m512i across, __m512i down) {
  const __m512i upper = _mm512_shuffle_epi32(upperPairs, _MM_PERM_DBCA);
  const __m512i lower = _mm512_shuffle_epi32(lowerPairs, _MM_PERM_DBCA);
  const __m512i top = lerpLanes(widenLow(upper), widenHigh(upper), across);
  const __m512i bottom = lerpLanes(widenLow(lower), widenHigh(lower), across);
  return lerpLanes(top, bottom, down);
}

// The source pixels laid OVER the destination pixels (both sixteen, packed).
PELLIWIG_AVX512 inline __m512i over(__m512i src, __m512i dst) {
  const __m512i all255 = _mm512_set1_epi16(255);
  const __m512i lo = widenLow(src), hi = widenHigh(src);
  const __m512i outLo =
      _mm512_add_epi16(lo, div255(_mm512_mullo_epi16(widenLow(dst), _mm512_sub_epi16(all255, alphaLanes(lo)))));
  const __m512i outHi =
      _mm512_add_epi16(hi, div255(_mm512_mullo_epi16(widenHigh(dst), _mm512_sub_epi16(all255, alphaLanes(hi)))));
  return _mm512_packus_epi16(outLo, outHi);
}

// The destination pixels with the source's coverage taken out: dst · (255 - source alpha).
PELLIWIG_AVX512 inline __m512i erase(__m512i src, __m512i dst) {
  const __m512i all255 = _mm512_set1_epi16(255);
  const __m512i outLo = div255(_mm512_mullo_epi16(widenLow(dst), _mm512_sub_epi16(all255, alphaLanes(widenLow(src)))));
  const __m512i outHi =
      div255(_mm512_mullo_epi16(widenHigh(dst), _mm512_sub_epi16(all255, alphaLanes(widenHigh(src)))));
  return _mm512_packus_epi16(outLo, outHi);
}

// Pixels times a colour widened to 16-bit lanes, per channel and rounded.
PELLIWIG_AVX512 inline __m512i modulate(__m512i p, __m512i wideColour) {
  return _mm512_packus_epi16(div255(_mm512_mullo_epi16(widenLow(p), wideColour)),
                             div255(_mm512_mullo_epi16(widenHigh(p), wideColour)));
}

// Blends sixteen source pixels (those in `live`) onto the destination, skipping what leaves it
// as it is: OVER with nothing in the source, erase with no coverage.
template <FusedBlend B>
PELLIWIG_AVX512 inline void blendSixteen(uint8_t* d, __m512i src, __mmask16 live) {
  const __m512i alphas = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  // Masked stores are slow on some processors: whole groups store plainly.
  const bool whole = live == 0xFFFF;
  if constexpr (B == FusedBlend::Over) {
    if (_mm512_mask_test_epi32_mask(live, src, src) == 0) return;
    if (_mm512_mask_cmpeq_epi32_mask(live, _mm512_and_si512(src, alphas), alphas) == live) {
      whole ? store16(d, src) : _mm512_mask_storeu_epi32(d, live, src);
      return;
    }
  } else {
    if (_mm512_mask_test_epi32_mask(live, src, alphas) == 0) return;
  }
  const __m512i dst = whole ? load16(d) : _mm512_maskz_loadu_epi32(live, d);
  const __m512i out = B == FusedBlend::Over ? over(src, dst) : erase(src, dst);
  whole ? store16(d, out) : _mm512_mask_storeu_epi32(d, live, out);
}

// Where bilinearSamples puts its samples: into a buffer, or tinted and blended onto the target.
struct IntoBuffer {
  uint32_t* out;
  PELLIWIG_AVX512 void operator()(int i, __m512i pixels, __mmask16 live) const {
    live == 0xFFFF ? store16(out + i, pixels) : _mm512_mask_storeu_epi32(out + i, live, pixels);
  }
};

template <FusedBlend B>
struct OntoTarget {
  uint8_t* destination;
  __m512i tint;  // widened to 16-bit lanes
  bool tinted;
  PELLIWIG_AVX512 void operator()(int i, __m512i pixels, __mmask16 live) const {
    _mm_prefetch(reinterpret_cast<const char*>(destination + i * 4 + 512), _MM_HINT_T0);
    blendSixteen<B>(destination + i * 4, tinted ? modulate(pixels, tint) : pixels, live);
  }
};

// The bilinear samples of bilinearInsideRun, sixteen at a time, handed to `sink` with the mask of
// the lanes that hold samples.
template <class Sink>
PELLIWIG_AVX512 bool bilinearSamples(const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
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
  const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m512i stepU = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(du)));
  const __m512i stepV = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(dv)));
  const __m512i strideLanes = _mm512_set1_epi32(static_cast<int>(stride));
  const __m512i byteMask = _mm512_set1_epi32(0xFF);
  const __m512i firstEight = _mm512_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
  const __m512i lastEight = _mm512_setr_epi32(8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15);
  const __m512i inOrder = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
  const __m512i rowDown = _mm512_set1_epi16(static_cast<short>((v >> 8) & 0xFF));
  const uint8_t* upperRow = texels + stride * (v >> 16);
  for (int i = 0; i < n; i += 16) {
    const __m512i pu = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(u + du * i)), stepU);
    const int count = n - i < 16 ? n - i : 16;
    // The last samples of a run are masked: lanes past its end write nothing.
    const __mmask16 live = static_cast<__mmask16>((1u << count) - 1);
    __m512i samples;
    if (dv == 0 &&
        ((count == 16 && alongRowsSixteen(samples, upperRow, upperRow + stride, width, u + du * i, du, pu, rowDown)) ||
         alongRowsShrunk(samples, upperRow, upperRow + stride, width, u + du * i, du, count, pu, rowDown))) {
      sink(i, samples, live);
      continue;
    }
    const __m512i pv = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(v + dv * i)), stepV);
    const __m512i offsets = _mm512_maskz_add_epi32(live, _mm512_mullo_epi32(_mm512_srai_epi32(pv, 16), strideLanes),
                                                   _mm512_slli_epi32(_mm512_srai_epi32(pu, 16), 2));
    const __m256i offsetsLow = _mm512_castsi512_si256(offsets);
    const __m256i offsetsHigh = _mm512_extracti64x4_epi64(offsets, 1);
    const __mmask8 liveLow = static_cast<__mmask8>(live & 0xFF), liveHigh = static_cast<__mmask8>(live >> 8);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i across = _mm512_and_si512(_mm512_srli_epi32(pu, 8), byteMask);
    const __m512i down = _mm512_and_si512(_mm512_srli_epi32(pv, 8), byteMask);
    const __m512i first = bilinearEight(_mm512_mask_i32gather_epi64(zero, liveLow, offsetsLow, texels, 1),
                                        _mm512_mask_i32gather_epi64(zero, liveLow, offsetsLow, texels + stride, 1),
                                        spreadWeights(across, firstEight), spreadWeights(down, firstEight));
    const __m512i second = bilinearEight(_mm512_mask_i32gather_epi64(zero, liveHigh, offsetsHigh, texels, 1),
                                         _mm512_mask_i32gather_epi64(zero, liveHigh, offsetsHigh, texels + stride, 1),
                                         spreadWeights(across, lastEight), spreadWeights(down, lastEight));
    // Packed per 128-bit lane k: samples 2k, 2k+1 of the first eight, then of the second.
    sink(i, _mm512_permutexvar_epi64(inOrder, _mm512_packus_epi16(first, second)), live);
  }
  return true;
}

// Sixteen pixels at a time; the last ones masked.
template <FusedBlend B>
PELLIWIG_AVX512 void blendRun(uint8_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; i += 16) {
    const __mmask16 live = n - i >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << (n - i)) - 1);
    blendSixteen<B>(d + i * 4, _mm512_maskz_loadu_epi32(live, s + i), live);
  }
}

// The lanes below `count` (at most sixteen).
inline __mmask16 firstLanes(int count) {
  return count >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << count) - 1);
}

// Each sample's left and right texels (texel columns `columns` and one more) of one row, when they
// all lie within 32 texels from column `lowest`: two loads, masked at the row's end, and permutes.
PELLIWIG_AVX512 inline void pairsFromWindow(const uint8_t* row, int width, int lowest, __m512i columns,
                                            __m512i& left, __m512i& right) {
  const int available = width - lowest;
  const uint8_t* window = row + static_cast<size_t>(lowest) * 4;
  const __m512i first = _mm512_maskz_loadu_epi32(firstLanes(available), window);
  const __m512i second = _mm512_maskz_loadu_epi32(firstLanes(available - 16 > 0 ? available - 16 : 0), window + 64);
  const __m512i inWindow = _mm512_sub_epi32(columns, _mm512_set1_epi32(lowest));
  left = _mm512_permutex2var_epi32(first, inWindow, second);
  right = _mm512_permutex2var_epi32(first, _mm512_add_epi32(inWindow, _mm512_set1_epi32(1)), second);
}

// Sixteen samples of two rows blended down with one weight, as 16-bit lanes in unpack order.
PELLIWIG_AVX512 inline __m512i downSixteen(const uint32_t* upper, const uint32_t* lower, __m512i weight,
                                           __mmask16 live) {
  const __m512i above = _mm512_maskz_loadu_epi32(live, upper), below = _mm512_maskz_loadu_epi32(live, lower);
  return _mm512_packus_epi16(lerpLanes(widenLow(above), widenLow(below), weight),
                             lerpLanes(widenHigh(above), widenHigh(below), weight));
}

template <FusedBlend B>
PELLIWIG_AVX512 void downBlendSamples(uint8_t* d, const uint32_t* upper, const uint32_t* lower, unsigned down,
                                      int n, uint32_t tint) {
  const __m512i weight = _mm512_set1_epi16(static_cast<short>(down));
  const __m512i wideTint = widenLow(_mm512_set1_epi32(static_cast<int>(tint)));
  const bool tinted = tint != 0xFFFFFFFFu;
  for (int i = 0; i < n; i += 16) {
    const __mmask16 live = firstLanes(n - i);
    _mm_prefetch(reinterpret_cast<const char*>(d + i * 4 + 512), _MM_HINT_T0);
    const __m512i samples = downSixteen(upper + i, lower + i, weight, live);
    blendSixteen<B>(d + i * 4, tinted ? modulate(samples, wideTint) : samples, live);
  }
}

}  // namespace

bool supported() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }

PELLIWIG_AVX512 bool bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v,
                                       int64_t du, int64_t dv, int n) {
  return bilinearSamples(texels, width, u, v, du, dv, n, IntoBuffer{out});
}

PELLIWIG_AVX512 bool bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u,
                                            int64_t v, int64_t du, int64_t dv, int n, uint32_t tint,
                                            FusedBlend blend) {
  const __m512i wideTint = widenLow(_mm512_set1_epi32(static_cast<int>(tint)));
  const bool tinted = tint != 0xFFFFFFFFu;
  if (blend == FusedBlend::Over) {
    return bilinearSamples(texels, width, u, v, du, dv, n, OntoTarget<FusedBlend::Over>{destination, wideTint, tinted});
  }
  return bilinearSamples(texels, width, u, v, du, dv, n, OntoTarget<FusedBlend::Erase>{destination, wideTint, tinted});
}

PELLIWIG_AVX512 void blendOverRun(uint8_t* d, const uint32_t* s, int n) { blendRun<FusedBlend::Over>(d, s, n); }

PELLIWIG_AVX512 void blendEraseRun(uint8_t* d, const uint32_t* s, int n) { blendRun<FusedBlend::Erase>(d, s, n); }

PELLIWIG_AVX512 bool acrossInsideRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n) {
  constexpr int64_t kLaneLimit = int64_t{1} << 30;
  const int64_t lastU = u + du * (n - 1);
  if (width >= (1 << 14) || u < 0 || lastU < 0 || u >= kLaneLimit || lastU >= kLaneLimit || du >= (1 << 24) ||
      du <= -(1 << 24)) {
    return false;
  }
  const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m512i stepU = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(du)));
  const __m512i lowOrder = _mm512_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5, 8, 8, 9, 9, 12, 12, 13, 13);
  const __m512i highOrder = _mm512_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7, 10, 10, 11, 11, 14, 14, 15, 15);
  for (int i = 0; i < n; i += 16) {
    const int count = n - i < 16 ? n - i : 16;
    const __mmask16 live = firstLanes(count);
    const int64_t firstU = u + du * i;
    const __m512i pu = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(firstU)), stepU);
    const __m512i columns = _mm512_srai_epi32(pu, 16);
    const int firstColumn = static_cast<int>(firstU >> 16), lastColumn = static_cast<int>((firstU + du * (count - 1)) >> 16);
    const int lowest = firstColumn < lastColumn ? firstColumn : lastColumn;
    const int highest = firstColumn < lastColumn ? lastColumn : firstColumn;
    __m512i left, right;
    if (highest + 1 - lowest < 32) {
      pairsFromWindow(row, width, lowest, columns, left, right);
    } else {
      left = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), live, columns, row, 4);
      right = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), live, _mm512_add_epi32(columns, _mm512_set1_epi32(1)),
                                          row, 4);
    }
    const __m512i across = _mm512_and_si512(_mm512_srli_epi32(pu, 8), _mm512_set1_epi32(0xFF));
    const __m512i samples = _mm512_packus_epi16(lerpLanes(widenLow(left), widenLow(right), spreadWeights(across, lowOrder)),
                                                lerpLanes(widenHigh(left), widenHigh(right), spreadWeights(across, highOrder)));
    live == 0xFFFF ? store16(out + i, samples) : _mm512_mask_storeu_epi32(out + i, live, samples);
  }
  return true;
}

PELLIWIG_AVX512 void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n) {
  const __m512i weight = _mm512_set1_epi16(static_cast<short>(down));
  for (int i = 0; i < n; i += 16) {
    const __mmask16 live = firstLanes(n - i);
    const __m512i samples = downSixteen(upper + i, lower + i, weight, live);
    live == 0xFFFF ? store16(out + i, samples) : _mm512_mask_storeu_epi32(out + i, live, samples);
  }
}

PELLIWIG_AVX512 void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down,
                                  int n, uint32_t tint, FusedBlend blend) {
  blend == FusedBlend::Over ? downBlendSamples<FusedBlend::Over>(destination, upper, lower, down, n, tint)
                            : downBlendSamples<FusedBlend::Erase>(destination, upper, lower, down, n, tint);
}

}  // namespace engine::raster::avx512

#else

namespace engine::raster::avx512 {

bool supported() { return false; }
bool bilinearInsideRun(uint32_t*, const uint8_t*, int, int64_t, int64_t, int64_t, int64_t, int) { return false; }
bool bilinearInsideBlendRun(uint8_t*, const uint8_t*, int, int64_t, int64_t, int64_t, int64_t, int, uint32_t,
                            FusedBlend) {
  return false;
}
void blendOverRun(uint8_t*, const uint32_t*, int) {}
void blendEraseRun(uint8_t*, const uint32_t*, int) {}
bool acrossInsideRun(uint32_t*, const uint8_t*, int, int64_t, int64_t, int) { return false; }
void downRun(uint32_t*, const uint32_t*, const uint32_t*, unsigned, int) {}
void downBlendRun(uint8_t*, const uint32_t*, const uint32_t*, unsigned, int, uint32_t, FusedBlend) {}

}  // namespace engine::raster::avx512

#endif
