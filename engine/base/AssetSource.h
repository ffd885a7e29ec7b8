#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where pictures, sounds, particle files and fonts come from, by their name in the pack
// ("Title.png", "fonts/Arial.ttf"). A desktop reads a folder; a phone reads the archive it was
// installed from.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The whole file, or nothing when the pack has no readable file of that name.
  virtual std::optional<std::vector<uint8_t>> read(const std::string& name) const = 0;
  virtual bool contains(const std::string& name) const = 0;
  // Where the file of that name is, for log lines.
  virtual std::string describe(const std::string& name) const = 0;
  // A path the operating system can open for the file, or empty when it only lives in the pack.
  virtual std::string filePath(const std::string& name) const = 0;

  // A folder source for a directory, an archive source for a zip file (logged when it is
  // unreadable: the game then finds no assets and shows its placeholders). "ARCHIVE!FOLDER/"
  // takes the assets from a folder inside the archive, as in "base.apk!assets/".
  static std::shared_ptr<AssetSource> open(const std::string& folderOrArchive);
};

// The whole file at a path, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

// Files under a directory.
class FolderAssetSource : public AssetSource {
 public:
  explicit FolderAssetSource(std::string directory);
  std::optional<std::vector<uint8_t>> read(const std::string& name) const override;
  bool contains(const std::string& name) const override;
  std::string describe(const std::string& name) const override { return filePath(name); }
  std::string filePath(const std::string& name) const override { return directory_ + name; }

 private:
  std::string directory_;  // ends in '/'
};

}  // namespace engine
