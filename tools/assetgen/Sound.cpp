/*
 * Synthesises sound by adding generated layers into one mono float buffer. Each generator converts
 * its start and duration to sample counts, shapes its signal with an envelope and mixes it in
 * through add(), so layers can overlap in any order. Sums may exceed 1, which is why normalize()
 * belongs after the last layer. The buffer length is fixed by resize(), which also clears whatever
 * was there.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float waveAt(Wave wave, float phase) {
  // Phase counts whole cycles, not radians; only the fraction matters.
  float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    // Runs from 1 at p = 0 down to -1 at p = 0.5 and back.
    case Wave::Triangle: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    case Wave::Saw: return 2.0f * p - 1.0f;
  }
  return 0;
}

float envelope(float t, float duration, float attack, float release) {
  float e = 1.0f;
  if (attack > 0 && t < attack) e = t / attack;
  // Taking the minimum lets attack and release overlap in a short sound without a jump. With
  // duration 1 and release 0.05, t = 0.975 gives 0.5.
  if (release > 0 && t > duration - release) e = std::min(e, std::max(0.0f, (duration - t) / release));
  return e;
}

}  // namespace

Sound::Sound(float seconds) { resize(seconds); }

void Sound::resize(float seconds) { samples_.assign(static_cast<size_t>(seconds * kRate), 0.0f); }

void Sound::add(size_t index, float value) {
  // Samples past the end are dropped, so a layer may run longer than the buffer.
  if (index < samples_.size()) samples_[index] += value;
}

void Sound::tone(float start, float duration, float f0, float f1, float amp, Wave wave, float attack, float release,
                 float vibratoHz, float vibratoDepth) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(duration * kRate);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = f0 + (f1 - f0) * (t / duration);
    if (vibratoHz > 0) f *= 1.0f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
    // Phase is accumulated rather than computed as f * t, which would give the wrong pitch during
    // a slide. It is a double so rounding errors stay small over long notes.
    phase += f / kRate;
    add(first + i, amp * envelope(t, duration, attack, release) * waveAt(wave, static_cast<float>(phase)));
  }
}

void Sound::noise(float start, float duration, float amp, float lowHz, float highHz, float attack, float release,
                  uint32_t seed, float wobbleHz, float wobbleDepth) {
  Random rng(seed);
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(duration * kRate);
  float low = 0, lowIn = 0, high = 0;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float cutoff = lowHz;
    if (wobbleHz > 0) cutoff *= 1.0f + wobbleDepth * std::sin(kTwoPi * wobbleHz * t);
    // One-pole smoothing factor: a cutoff of 1000 Hz gives about 0.13, and a lowHz of 0 gives 1,
    // which passes the noise through unchanged.
    float a = lowHz > 0 ? 1.0f - std::exp(-kTwoPi * cutoff / kRate) : 1.0f;
    float white = rng.uniform() * 2.0f - 1.0f;
    low += a * (white - low);
    float out = low;
    if (highHz > 0) {
      float b = std::exp(-kTwoPi * highHz / kRate);
      // The high-pass feeds on the change in the low-passed signal, so lowIn must be updated only
      // after this line.
      high = b * (high + low - lowIn);
      lowIn = low;
      out = high;
    }
    add(first + i, amp * envelope(t, duration, attack, release) * out);
  }
}

void Sound::pluck(float start, float freq, float amp, float decay) {
  size_t first = static_cast<size_t>(start * kRate);
  // Five decay times bring the level down to about 0.7 percent, low enough to stop without an
  // audible cut.
  size_t count = static_cast<size_t>(decay * 5 * kRate);
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    // The 4 ms ramp avoids a click at the onset. Below, the overtones decay faster than the
    // fundamental, so the note starts bright and mellows.
    float e = std::exp(-t / decay) * std::min(1.0f, t / 0.004f);
    float v = std::sin(kTwoPi * freq * t) + 0.35f * std::sin(kTwoPi * 2 * freq * t) * std::exp(-t / (decay * 0.3f)) +
              0.15f * std::sin(kTwoPi * 3 * freq * t) * std::exp(-t / (decay * 0.2f));
    add(first + i, amp * e * v);
  }
}

void Sound::click(float start, float amp, float freq) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(0.03f * kRate);
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    add(first + i, amp * std::exp(-t / 0.004f) * std::sin(kTwoPi * freq * t));
  }
}

void Sound::voice(float start, float duration, float pitch0, float pitch1, float f1, float f2, float amp) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(duration * kRate);
  double phase = 0;
  // Two resonators (formants) driven by a band-limited pulse train.
  float y1[2] = {0, 0}, y2[2] = {0, 0};
  auto coeffs = [](float f, float bw, float& a1, float& a2, float& g) {
    // The pole radius follows from the bandwidth: 90 Hz gives about 0.9936. It has to stay below
    // 1, or the resonator's output would grow without limit.
    float r = std::exp(-3.14159265f * bw / kRate);
    a1 = 2 * r * std::cos(kTwoPi * f / kRate);
    a2 = -r * r;
    g = 1 - r;
  };
  float a11, a12, g1, a21, a22, g2;
  coeffs(f1, 90, a11, a12, g1);
  coeffs(f2, 120, a21, a22, g2);
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float u = t / duration;
    float pitch = pitch0 + (pitch1 - pitch0) * u;
    pitch *= 1.0f + 0.02f * std::sin(kTwoPi * 5.5f * t);
    phase += pitch / kRate;
    float p = static_cast<float>(phase - std::floor(phase));
    float src = 0;
    // Twelve harmonics at 1/h approximate a sawtooth. At a pitch of 200 Hz the highest is 2400 Hz,
    // far below the 22050 Hz limit, so nothing aliases.
    for (int h = 1; h <= 12; ++h) src += std::sin(kTwoPi * h * p) / h;
    float o1 = g1 * src + a11 * y1[0] + a12 * y1[1];
    // The older output is shifted before the newer one is stored; swapping the two lines would
    // lose a sample of history.
    y1[1] = y1[0];
    y1[0] = o1;
    float o2 = g2 * src + a21 * y2[0] + a22 * y2[1];
    y2[1] = y2[0];
    y2[0] = o2;
    float e = envelope(t, duration, 0.03f, duration * 0.35f);
    add(first + i, amp * e * (o1 + 0.6f * o2));
  }
}

void Sound::normalize(float peak) {
  float maxAbs = 0;
  for (float v : samples_) maxAbs = std::max(maxAbs, std::fabs(v));
  // Leaves silence alone instead of dividing by almost zero.
  if (maxAbs <= 1e-9f) return;
  float k = peak / maxAbs;
  for (float& v : samples_) v *= k;
}

void Sound::fadeEdges(float seconds) {
  // Capped at half the buffer so the two fades never overlap; when n is 0 the loop, and its
  // division, is skipped.
  size_t n = std::min(samples_.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / n;
    samples_[i] *= k;
    samples_[samples_.size() - 1 - i] *= k;
  }
}

}  // namespace assetgen
