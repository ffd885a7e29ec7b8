#pragma once

#include <string>

#include "Sound.h"

namespace assetgen {

enum class AudioFormat { M4a, Mp3 };

// Encodes a sound with FFmpeg: AAC in an MP4 (M4A) container, or MP3 (LAME),
// bit-exact so the same samples give the same file.
bool writeAudio(const Sound& sound, AudioFormat format, const std::string& path, std::string& error);

// Says whether this FFmpeg can encode the format; `error` explains what is missing.
bool audioEncoderAvailable(AudioFormat format, std::string& error);

}  // namespace assetgen
