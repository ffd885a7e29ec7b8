/*
 * Makes, tints and blends runs of packed pixels. Kernels that have an AVX-512 or AVX2 form go
 * there first, according to one process-wide level, and otherwise run the SSE2 or scalar code
 * here; bilinearRun and blendGenericRun do not consult the level. A sampling kernel may refuse a
 * run by returning false, and the code here then does it. Samples are made first, tinted in place
 * next and blended last, since the blend reads the tinted alpha. The fused kernels chain these
 * steps by calling the plain ones on short stretches, so a change to a plain kernel reaches them
 * too.
 */
#include "engine/render/SpanKernels.h"

#include <algorithm>
#include <cstring>

#include "engine/render/FixedPoint.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanKernelsAvx2.h"
#include "engine/render/SpanKernelsAvx512.h"
#include "engine/render/SpanShader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {
namespace {

// Runs `four(index)` on each whole group of four pixels and `one(index)` on the rest.
template <class Four, class One>
void inGroupsOfFour(int n, Four four, One one) {
  // Both loops share the index, so the second one picks up where the groups stop: for n = 10,
  // four(0), four(4), one(8), one(9). Without SSE2 the first loop is not there and `one` takes the
  // run from 0, so both callables must give the same pixels.
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) four(i);
#else
  (void)four;
#endif
  for (; i < n; ++i) one(i);
}

#if defined(__SSE2__)

// The unaligned forms are needed because a run may start at any pixel of a row, not just on a
// 16-byte boundary.
inline __m128i load4(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void store4(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// x / 255 rounded, per 16-bit lane, for x in [0, 65025].
inline __m128i div255(__m128i x) {
  // Adding x / 256 before the final shift turns a division by 256 into one by 255. For x = 25400:
  // 25528, plus 99 is 25627, shifted gives 100. The top input stays within an unsigned lane: 65025
  // + 128 + 254 = 65407.
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha repeated over its four 16-bit lanes (the low or the high two pixels).
inline __m128i alphaLanes(__m128i wide) {
  // 0xFF selects lane 3, the alpha, for all four positions. Each shuffle touches just one 64-bit
  // half, so it takes both to cover two pixels.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// a · (256 - w) + b · w, shifted down by 8, for 16-bit lanes.
inline __m128i lerpLanes(__m128i a, __m128i b, __m128i w) {
  // The two weights add up to 256, so the sum is at most 255 · 256 = 65280 and fits an unsigned
  // lane; the shift must therefore be the logical one. The result is cut, not rounded: a = 100, b
  // = 200, w = 64 gives 32000 >> 8 = 125.
  const __m128i v = _mm_sub_epi16(_mm_set1_epi16(256), w);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, v), _mm_mullo_epi16(b, w)), 8);
}

// Applies `f(lo, hi)` to the pixels widened to 16 bits per channel and packs the result with
// saturation at 255.
template <class F>
inline __m128i perChannel(__m128i pixels, F f) {
  // The second argument tells `f` which two pixels it holds, so that it can widen its other
  // operands to match. The pack reads lanes as signed, so `f` must return less than 32768; the
  // blends here reach at most 510.
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = f(_mm_unpacklo_epi8(pixels, zero), 0);
  const __m128i hi = f(_mm_unpackhi_epi8(pixels, zero), 1);
  return _mm_packus_epi16(lo, hi);
}

// Half 0 widens the low two pixels and half 1 the high two, in step with the halves perChannel
// passes to its callable.
inline __m128i lowHalf(__m128i v, int half) {
  const __m128i zero = _mm_setzero_si128();
  return half == 0 ? _mm_unpacklo_epi8(v, zero) : _mm_unpackhi_epi8(v, zero);
}

#endif

// A fused kernel's work as three passes (samples, tint, blend), a stretch at a time through a
// buffer small enough to stay in L1: `sample(samples, done, count)` makes samples [done, done + count).
template <class Sample>
void inThreePasses(uint8_t* destination, int n, uint32_t tint, FusedBlend blend, Sample sample) {
  constexpr int kStretch = 256;
  alignas(16) uint32_t samples[kStretch];
  // A run of 600 goes as stretches of 256, 256 and 88; an empty run calls nothing.
  for (int done = 0; done < n; done += kStretch) {
    const int count = n - done < kStretch ? n - done : kStretch;
    sample(samples, done, count);
    // A tint of all 255s would give back each channel unchanged, so the pass is skipped.
    if (tint != 0xFFFFFFFFu) modulateRun(samples, tint, count);
    uint8_t* d = destination + static_cast<size_t>(done) * 4;
    blend == FusedBlend::Over ? blendOverRun(d, samples, count) : blendEraseRun(d, samples, count);
  }
}

// Returned by reference so that setKernelLevel can overwrite it. The detection runs at the first
// use, which keeps it independent of the order in which globals are initialised.
KernelLevel& chosenLevel() {
  static KernelLevel level = bestKernelLevel();
  return level;
}

// Also true at the Avx512 level, so callers with both forms must test useAvx512() first, and
// kernels without an AVX-512 form still get their AVX2 one.
bool useAvx2() { return chosenLevel() >= KernelLevel::Avx2; }
bool useAvx512() { return chosenLevel() == KernelLevel::Avx512; }

}  // namespace

KernelLevel bestKernelLevel() {
  // AVX-512 alone is not enough: at that level the tint, additive and fill kernels run AVX2 code.
  static const KernelLevel best = avx512::supported() && avx2::supported() ? KernelLevel::Avx512
                                  : avx2::supported()                       ? KernelLevel::Avx2
                                                                            : KernelLevel::Portable;
  return best;
}

KernelLevel kernelLevel() { return chosenLevel(); }

void setKernelLevel(KernelLevel level) {
  // Without the clamp a processor could be handed instructions it lacks. On builds where the AVX2
  // kernels are empty bodies, supported() is false and this keeps them from being called.
  chosenLevel() = level <= bestKernelLevel() ? level : bestKernelLevel();
}

void bilinearRun(uint32_t* out, const uint32_t* upperLeft, const uint32_t* upperRight, const uint32_t* lowerLeft,
                 const uint32_t* lowerRight, const uint32_t* across, const uint32_t* down, int n) {
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        const __m128i ul = load4(upperLeft + i), ur = load4(upperRight + i);
        const __m128i ll = load4(lowerLeft + i), lr = load4(lowerRight + i);
        const __m128i wa = load4(across + i), wd = load4(down + i);
        store4(out + i, perChannel(ul, [&](__m128i wideUl, int half) {
                 // Because each weight is repeated in all four bytes, widening it like a pixel
                 // puts it in every channel's lane.
                 const __m128i w = lowHalf(wa, half);
                 const __m128i upper = lerpLanes(wideUl, lowHalf(ur, half), w);
                 const __m128i lower = lerpLanes(lowHalf(ll, half), lowHalf(lr, half), w);
                 return lerpLanes(upper, lower, lowHalf(wd, half));
               }));
#endif
      },
      [&](int i) {
        const unsigned w = across[i] & 0xFF;
        out[i] = pixel::lerp(pixel::lerp(upperLeft[i], upperRight[i], w), pixel::lerp(lowerLeft[i], lowerRight[i], w),
                             down[i] & 0xFF);
      });
}

void bilinearInsideRun(uint32_t* out, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du, int64_t dv,
                       int n) {
  // AVX2 refuses before writing anything when positions or offsets might overflow its 32-bit
  // lanes, for instance at a width of 16384. A refusal at the Avx512 level goes straight to the
  // code below, not to AVX2.
  if (useAvx512()) {
    if (avx512::bilinearInsideRun(out, texels, width, u, v, du, dv, n)) return;
  } else if (useAvx2()) {
    if (avx2::bilinearInsideRun(out, texels, width, u, v, du, dv, n)) return;
  }
  const size_t stride = static_cast<size_t>(width) * 4;
  auto at = [&](int i, unsigned& across, unsigned& down) {
    // Each position is computed from the start, so no error builds up along the run. For pu =
    // 0x18000 the column is 1 and the weight 128, halfway between texels 1 and 2. Positions must
    // not be negative, as the casts below would turn them into huge offsets.
    const int64_t pu = u + du * i, pv = v + dv * i;
    across = static_cast<unsigned>(pu >> 8) & 0xFF;
    down = static_cast<unsigned>(pv >> 8) & 0xFF;
    return texels + stride * static_cast<size_t>(pv >> 16) + static_cast<size_t>(pu >> 16) * 4;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // One sample in the low four 16-bit lanes: the texel pairs of both rows come in one load each.
  auto sample = [&](int i) {
    unsigned across = 0, down = 0;
    const uint8_t* p = at(i, across, down);
    // Eight bytes are exactly the left and right texel, so the load reads nothing past the pair
    // that the caller guarantees.
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero);
    // Regrouped by column, both rows are blended across in one step. The lower row's result is
    // then moved down beside the upper one for the second step; the high half of what is returned
    // is of no use, and the callers drop it.
    const __m128i lefts = _mm_unpacklo_epi64(upper, lower);
    const __m128i rights = _mm_unpackhi_epi64(upper, lower);
    const __m128i rows = lerpLanes(lefts, rights, _mm_set1_epi16(static_cast<short>(across)));
    return lerpLanes(rows, _mm_unpackhi_epi64(rows, rows), _mm_set1_epi16(static_cast<short>(down)));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i first = _mm_unpacklo_epi64(sample(i), sample(i + 1));
    const __m128i second = _mm_unpacklo_epi64(sample(i + 2), sample(i + 3));
    store4(out + i, _mm_packus_epi16(first, second));
  }
#else
  int i = 0;
#endif
  for (; i < n; ++i) {
    unsigned across = 0, down = 0;
    const uint8_t* p = at(i, across, down);
    const uint32_t upper = pixel::lerp(pixel::load(p), pixel::load(p + 4), across);
    const uint32_t lower = pixel::lerp(pixel::load(p + stride), pixel::load(p + stride + 4), across);
    out[i] = pixel::lerp(upper, lower, down);
  }
}

void bilinearInsideBlendRun(uint8_t* destination, const uint8_t* texels, int width, int64_t u, int64_t v, int64_t du,
                            int64_t dv, int n, uint32_t tint, FusedBlend blend) {
  if (useAvx512()) {
    if (avx512::bilinearInsideBlendRun(destination, texels, width, u, v, du, dv, n, tint, blend)) return;
  } else if (useAvx2()) {
    if (avx2::bilinearInsideBlendRun(destination, texels, width, u, v, du, dv, n, tint, blend)) return;
  }
  inThreePasses(destination, n, tint, blend, [&](uint32_t* samples, int done, int count) {
    // Stepping the start by whole samples gives the same integer positions as one long run, so
    // stretches join without a seam. This call also tries the wide kernels again, and one that
    // refused the full run may accept a shorter stretch.
    bilinearInsideRun(samples, texels, width, u + du * done, v + dv * done, du, dv, count);
  });
}

namespace {

// One sample across a texel row, its texels clamped to the row's ends.
uint32_t acrossClamped(const uint8_t* row, int width, int64_t u) {
  // At the lower bound x is -1 and both texels become the first; at the upper one both are the
  // last. With width 4, u at -0.25 texels reads texel 0 twice and u at 5 reads texel 3 twice. The
  // clamp also keeps the cast to int in range.
  u = std::clamp<int64_t>(u, -kFixedOne, int64_t{width - 1} << kFixedBits);
  const int x = static_cast<int>(u >> kFixedBits);
  const auto left = static_cast<size_t>(std::max(x, 0)), right = static_cast<size_t>(std::min(x + 1, width - 1));
  return pixel::lerp(pixel::load(row + left * 4), pixel::load(row + right * 4), static_cast<unsigned>(u >> 8) & 0xFF);
}

// acrossRun where every sample's two texels lie inside the row.
void acrossInsideRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n) {
  // acrossRun passes a count of zero when no sample lies inside; `u` may then be outside the row,
  // and nothing may be read.
  if (n <= 0) return;
  if (useAvx512()) {
    if (avx512::acrossInsideRun(out, row, width, u, du, n)) return;
  } else if (useAvx2()) {
    if (avx2::acrossInsideRun(out, row, width, u, du, n)) return;
  }
  auto texelPair = [&](int i, unsigned& weight) {
    const int64_t p = u + du * i;
    weight = static_cast<unsigned>(p >> 8) & 0xFF;
    return row + static_cast<size_t>(p >> kFixedBits) * 4;
  };
  int i = 0;
#if defined(__SSE2__)
  // Two samples' texel pairs, widened: lefts in the low half, rights in the high half.
  auto two = [&](int first) {
    unsigned w0 = 0, w1 = 0;
    const __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texelPair(first, w0)));
    const __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texelPair(first + 1, w1)));
    // The join gives L0 R0 L1 R1, and 0xD8 swaps the middle two to L0 L1 R0 R1.
    const __m128i pairs = _mm_shuffle_epi32(_mm_unpacklo_epi64(p0, p1), 0xD8);
    // The arguments run from the highest lane down, so w1 comes first to land on the second
    // sample.
    const __m128i weights = _mm_set_epi16(static_cast<short>(w1), static_cast<short>(w1), static_cast<short>(w1),
                                          static_cast<short>(w1), static_cast<short>(w0), static_cast<short>(w0),
                                          static_cast<short>(w0), static_cast<short>(w0));
    return lerpLanes(lowHalf(pairs, 0), lowHalf(pairs, 1), weights);
  };
  for (; i + 4 <= n; i += 4) store4(out + i, _mm_packus_epi16(two(i), two(i + 2)));
#endif
  for (; i < n; ++i) {
    unsigned weight = 0;
    const uint8_t* p = texelPair(i, weight);
    out[i] = pixel::lerp(pixel::load(p), pixel::load(p + 4), weight);
  }
}

}  // namespace

void acrossRun(uint32_t* out, const uint8_t* row, int width, int64_t u, int64_t du, int n) {
  // The samples whose texels lie inside form one stretch; those before and after it are clamped.
  const int64_t lastColumn = int64_t{width - 1} << kFixedBits;
  auto inside = [&](int i) {
    const int64_t p = u + du * i;
    // The bound is strict because the right-hand texel, one column on, must exist too: at exactly
    // lastColumn it would lie past the row.
    return p >= 0 && p < lastColumn;
  };
  // With width 4, u = -1 texel, du = 1 texel and n = 6, the positions are -1 to 4: sample 0 is
  // clamped from the front, 5 and 4 from the back, and 1 to 3 remain inside. If none is inside,
  // the first loop does them all and the second stops at once.
  int first = 0, last = n;
  for (; first < n && !inside(first); ++first) out[first] = acrossClamped(row, width, u + du * first);
  for (; last > first && !inside(last - 1); --last) out[last - 1] = acrossClamped(row, width, u + du * (last - 1));
  acrossInsideRun(out + first, row, width, u + du * first, du, last - first);
}

void downRun(uint32_t* out, const uint32_t* upper, const uint32_t* lower, unsigned down, int n) {
  // There is no refusal to handle here: pixels are read index for index, with no positions that
  // could overflow.
  if (useAvx512()) return avx512::downRun(out, upper, lower, down, n);
  if (useAvx2()) return avx2::downRun(out, upper, lower, down, n);
#if defined(__SSE2__)
  const __m128i weight = _mm_set1_epi16(static_cast<short>(down));
#endif
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        const __m128i below = load4(lower + i);
        store4(out + i, perChannel(load4(upper + i), [&](__m128i wideUpper, int half) {
                 return lerpLanes(wideUpper, lowHalf(below, half), weight);
               }));
#endif
      },
      [&](int i) { out[i] = pixel::lerp(upper[i], lower[i], down); });
}

void downBlendRun(uint8_t* destination, const uint32_t* upper, const uint32_t* lower, unsigned down, int n,
                  uint32_t tint, FusedBlend blend) {
  if (useAvx512()) return avx512::downBlendRun(destination, upper, lower, down, n, tint, blend);
  if (useAvx2()) return avx2::downBlendRun(destination, upper, lower, down, n, tint, blend);
  inThreePasses(destination, n, tint, blend, [&](uint32_t* samples, int done, int count) {
    downRun(samples, upper + done, lower + done, down, count);
  });
}

void modulateRun(uint32_t* pixels, uint32_t colour, int n) {
  if (useAvx2()) return avx2::modulateRun(pixels, colour, n);
#if defined(__SSE2__)
  // The colour is the same in every pixel, so its low half serves both halves and the callable can
  // ignore which one it gets.
  const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128());
#endif
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        store4(pixels + i, perChannel(load4(pixels + i), [&](__m128i p, int) { return div255(_mm_mullo_epi16(p, c)); }));
#endif
      },
      [&](int i) { pixels[i] = pixel::modulate(pixels[i], colour); });
}

void modulateRun(uint32_t* pixels, const uint32_t* colours, int n) {
  if (useAvx2()) return avx2::modulateRun(pixels, colours, n);
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        const __m128i c = load4(colours + i);
        store4(pixels + i, perChannel(load4(pixels + i), [&](__m128i p, int half) {
                 return div255(_mm_mullo_epi16(p, lowHalf(c, half)));
               }));
#endif
      },
      [&](int i) { pixels[i] = pixel::modulate(pixels[i], colours[i]); });
}

void blendOverRun(uint8_t* d, const uint32_t* s, int n) {
  if (useAvx512()) return avx512::blendOverRun(d, s, n);
  if (useAvx2()) return avx2::blendOverRun(d, s, n);
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        // The whole pixel is tested, not just its alpha: a premultiplied pixel with zero alpha but
        // some colour still adds light.
        if ((s[i] | s[i + 1] | s[i + 2] | s[i + 3]) == 0) return;
        const __m128i src = load4(s + i);
        // The AND keeps a top byte of 0xFF only if all four alphas are 255. The destination's
        // share is then zero, so the source is stored without reading what was there.
        if ((s[i] & s[i + 1] & s[i + 2] & s[i + 3]) >> 24 == 0xFF) {
          store4(d + i * 4, src);
          return;
        }
        const __m128i dst = load4(d + i * 4);
        store4(d + i * 4, perChannel(src, [&](__m128i wideSrc, int half) {
                 // For a source channel of 100 with alpha 128 over 200, the destination keeps 200
                 // · 127 / 255, rounded to 100, and the result is 200.
                 const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(wideSrc));
                 return _mm_add_epi16(wideSrc, div255(_mm_mullo_epi16(lowHalf(dst, half), inverse)));
               }));
#endif
      },
      [&](int i) {
        const uint32_t src = s[i];
        if (src == 0) return;
        uint8_t* p = d + i * 4;
        const unsigned a = pixel::alpha(src);
        pixel::store(p, a == 255 ? src : pixel::addSaturated(src, pixel::scale(pixel::load(p), 255 - a)));
      });
}

void blendAdditiveRun(uint8_t* d, const uint32_t* s, int n) {
  if (useAvx2()) return avx2::blendAdditiveRun(d, s, n);
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        if ((s[i] | s[i + 1] | s[i + 2] | s[i + 3]) == 0) return;
        const __m128i dst = load4(d + i * 4);
        store4(d + i * 4, perChannel(load4(s + i), [&](__m128i wideSrc, int half) {
                 // The source is multiplied by its own alpha before it is added: 200 with alpha
                 // 128 adds 100, and onto 180 the sum 280 is packed down to 255.
                 return _mm_add_epi16(lowHalf(dst, half), div255(_mm_mullo_epi16(wideSrc, alphaLanes(wideSrc))));
               }));
#endif
      },
      [&](int i) {
        const uint32_t src = s[i];
        if (src == 0) return;
        uint8_t* p = d + i * 4;
        pixel::store(p, pixel::addSaturated(pixel::scale(src, pixel::alpha(src)), pixel::load(p)));
      });
}

void blendEraseRun(uint8_t* d, const uint32_t* s, int n) {
  if (useAvx512()) return avx512::blendEraseRun(d, s, n);
  if (useAvx2()) return avx2::blendEraseRun(d, s, n);
  inGroupsOfFour(
      n,
      [&](int i) {
#if defined(__SSE2__)
        // Just the alphas count here; the source's colour has no effect, so coloured pixels
        // without alpha are skipped too.
        if (((s[i] | s[i + 1] | s[i + 2] | s[i + 3]) >> 24) == 0) return;
        const __m128i src = load4(s + i);
        store4(d + i * 4, perChannel(load4(d + i * 4), [&](__m128i wideDst, int half) {
                 // Alpha is scaled along with the colour channels, which keeps the destination
                 // premultiplied; a source alpha of 255 clears the pixel.
                 const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(lowHalf(src, half)));
                 return div255(_mm_mullo_epi16(wideDst, inverse));
               }));
#endif
      },
      [&](int i) {
        const unsigned a = pixel::alpha(s[i]);
        if (a == 0) return;
        uint8_t* p = d + i * 4;
        pixel::store(p, pixel::scale(pixel::load(p), 255 - a));
      });
}

void blendGenericRun(uint8_t* d, const uint32_t* s, int n, BlendFunc blend) {
  for (int i = 0; i < n; ++i) {
    // No pixel is skipped here, since an empty source can still change the destination under some
    // factors, such as Zero for the destination.
    uint8_t* p = d + i * 4;
    pixel::store(p, blendPixel(s[i], pixel::load(p), blend));
  }
}

void fillRun(uint32_t* pixels, uint32_t value, size_t n) {
  if (useAvx2()) return avx2::fill(pixels, value, n);
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  // Written as i + 4 <= n because n is unsigned: n - 4 would wrap around for runs shorter than
  // four.
  for (; i + 4 <= n; i += 4) store4(pixels + i, v);
#endif
  for (; i < n; ++i) pixels[i] = value;
}

}  // namespace engine::raster
