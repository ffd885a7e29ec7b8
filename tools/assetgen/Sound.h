#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Square, Triangle, Saw };

// A mono 44.1 kHz sample buffer with a few synthesis helpers; samples are -1..1.
class Sound {
 public:
  static constexpr int kRate = 44100;

  explicit Sound(float seconds = 1.0f);
  void resize(float seconds);
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  const std::vector<float>& samples() const { return samples_; }

  // A note sliding from f0 to f1 Hz, with attack and release ramps (seconds).
  void tone(float start, float duration, float f0, float f1, float amp, Wave wave = Wave::Sine,
            float attack = 0.01f, float release = 0.05f, float vibratoHz = 0, float vibratoDepth = 0);
  // Filtered noise: a one-pole low-pass at `lowHz` then a high-pass at `highHz` (0 = off).
  void noise(float start, float duration, float amp, float lowHz, float highHz, float attack, float release,
             uint32_t seed, float wobbleHz = 0, float wobbleDepth = 0);
  // A short plucked sound (decaying sine with a bright onset).
  void pluck(float start, float freq, float amp, float decay);
  void click(float start, float amp, float freq = 2500);
  // Vowel-like voice made of a buzzing source through two formants.
  void voice(float start, float duration, float pitch0, float pitch1, float f1, float f2, float amp);

  // Scales so the loudest sample reaches `peak`.
  void normalize(float peak = 0.85f);
  // Short fades at both ends so a looping sound has no click at the seam.
  void fadeEdges(float seconds);

 private:
  void add(size_t index, float value);
  std::vector<float> samples_;
};

}  // namespace assetgen
