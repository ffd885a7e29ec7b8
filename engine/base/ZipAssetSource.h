#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/AssetSource.h"

namespace engine {

// Files inside a zip archive, as an APK holds the app's assets: stored or deflated entries,
// found through the archive's central directory. The archive is read once into memory.
class ZipAssetSource : public AssetSource {
 public:
  // Null, with the reason in `error`, when the file is not a readable zip archive. Only the
  // entries under `folder` (an APK's "assets/") are assets, named without it.
  static std::unique_ptr<ZipAssetSource> open(const std::string& archivePath, std::string& error,
                                              const std::string& folder = "");

  std::optional<std::vector<uint8_t>> read(const std::string& name) const override;
  bool contains(const std::string& name) const override { return entries_.count(name) != 0; }
  std::string describe(const std::string& name) const override { return archivePath_ + ":" + name; }
  std::string filePath(const std::string&) const override { return ""; }
  size_t entryCount() const { return entries_.size(); }

 private:
  struct Entry {
    uint16_t method = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint32_t crc = 0;
    uint32_t localHeader = 0;
  };
  ZipAssetSource() = default;
  bool readDirectory(const std::string& folder, std::string& error);

  std::string archivePath_;
  std::vector<uint8_t> bytes_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
