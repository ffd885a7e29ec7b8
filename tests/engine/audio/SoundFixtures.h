#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A sine tone to encode: `seconds` long at `rate` Hz with `channels` channels, amplitude 0.5.
struct Tone {
  double seconds = 0.5;
  double frequency = 440.0;
  int rate = 44100;
  int channels = 2;
};

// Encodes the tone with libavcodec into a real file: "aac" in an MP4 container when `path`
// ends in ".m4a", "libmp3lame" in MP3 otherwise. Returns false when encoding failed.
bool writeToneFile(const std::string& path, const Tone& tone);

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A fresh directory under the system temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace testsupport
