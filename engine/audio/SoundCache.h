#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// Decoded sounds by asset file name. A file that cannot be read or decoded is logged once and
// remembered as missing (null), so playing it again does not retry or log again until it is
// unloaded.
class SoundCache {
 public:
  // Reads the asset through FileUtils and decodes it; logs one line naming the file and returns
  // null on failure. Nothing is cached.
  static std::shared_ptr<const PcmBuffer> loadFile(const std::string& file);

  // The cached sound, loading it on first use; null when the file is unusable.
  std::shared_ptr<const PcmBuffer> get(const std::string& file);
  bool contains(const std::string& file) const { return sounds_.count(file) != 0; }
  void remove(const std::string& file) { sounds_.erase(file); }
  void clear() { sounds_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const PcmBuffer>> sounds_;
};

}  // namespace engine
