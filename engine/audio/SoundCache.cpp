/*
 * Turns an asset name into decoded samples, reading the file and then decoding its bytes, and
 * keeps the result by name. Both failures end as a null pointer, which callers treat as silence.
 */
#include "engine/audio/SoundCache.h"

#include <utility>

#include "engine/audio/AudioDecoder.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<const PcmBuffer> SoundCache::loadFile(const std::string& file) {
  const FileUtils& files = FileUtils::shared();
  const std::optional<std::vector<uint8_t>> bytes = files.readFile(file);
  if (!bytes) {
    log("cannot read sound \"%s\" (%s); it plays as silence", file.c_str(), files.fullPathForFilename(file).c_str());
    return nullptr;
  }
  std::string reason;
  std::optional<PcmBuffer> sound = AudioDecoder::decode(*bytes, &reason);
  if (!sound) {
    log("cannot decode sound \"%s\": %s; it plays as silence", file.c_str(), reason.c_str());
    return nullptr;
  }
  return std::make_shared<const PcmBuffer>(std::move(*sound));
}

std::shared_ptr<const PcmBuffer> SoundCache::get(const std::string& file) {
  const auto found = sounds_.find(file);
  if (found != sounds_.end()) {
    return found->second;
  }
  std::shared_ptr<const PcmBuffer> sound = loadFile(file);
  // Null is stored as well, which is what stops a bad file from being read and logged on every
  // play; remove() or clear() allows another try.
  sounds_.emplace(file, sound);
  return sound;
}

}  // namespace engine
