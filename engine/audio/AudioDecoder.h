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
  // On failure returns nothing and, when `error` is given, stores a short reason in it.
  static std::optional<PcmBuffer> decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace engine
