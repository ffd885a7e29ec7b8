#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetSource;

// Where the engine finds its assets and where it may write. Assets are looked up by bare
// file name in the asset source; the writable directory holds what the game saves.
class FileUtils {
 public:
  static FileUtils& shared();

  // A folder of assets, or a zip archive holding them (as an APK does).
  void setAssetRoot(const std::string& folderOrArchive);
  const std::string& assetRoot() const { return assetRoot_; }
  const AssetSource& assets() const { return *assets_; }

  // Creates the directory when it does not exist; logs and keeps the old one on failure.
  bool setWritablePath(const std::string& directory);
  // The writable directory, always ending in '/'.
  const std::string& writablePath() const { return writablePath_; }

  // Where an asset is: the name itself when it is absolute, else its path under the asset root
  // (or its place in the archive).
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& path) const;
  // Whether a name read from a data file (a particle file's texture) stays inside the folder it
  // is looked up in: relative, and with no ".." that climbs above that folder.
  static bool staysInsideFolder(const std::string& name);

  // Reads a whole file (an asset name or a full path). Empty when it cannot be read.
  std::optional<std::vector<uint8_t>> readFile(const std::string& nameOrPath) const;
  // Writes a whole file atomically (temporary file, then rename). Logs and returns false on failure.
  bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) const;

 private:
  FileUtils();
  std::string assetRoot_;
  std::shared_ptr<AssetSource> assets_;
  std::string writablePath_;
};

}  // namespace engine
