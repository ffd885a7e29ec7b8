#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A decoded sound in the one format the mixer plays: interleaved stereo float samples
// at 44.1 kHz, nominally within [-1, 1].
class PcmBuffer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  PcmBuffer() = default;
  // `samples` holds left/right pairs; a trailing odd sample is dropped.
  explicit PcmBuffer(std::vector<float> samples);

  size_t frames() const { return samples_.size() / kChannels; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  bool empty() const { return samples_.empty(); }
  const float* data() const { return samples_.data(); }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

}  // namespace engine
