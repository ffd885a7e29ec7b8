#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// Decodes a whole compressed sound held in memory (MP3, AAC in MP4, or any other container
// with an audio stream that FFmpeg reads) into the mixer's PCM format. The format is
// recognised from the bytes alone; no file name is involved.
class AudioDecoder {
 public:
  // The longest sound decoded. A few kilobytes of damaged data can decode into hours of samples,
  // and ten minutes of stereo float at the mixing rate are already about 212 MB.
  static constexpr double kLongestSeconds = 10 * 60;

  // On failure returns nothing and, when `error` is given, stores a short reason in it. A sound
  // longer than `longestSeconds` is a failure, found before the memory for it is taken.
  static std::optional<PcmBuffer> decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                         double longestSeconds = kLongestSeconds);
};

}  // namespace engine
