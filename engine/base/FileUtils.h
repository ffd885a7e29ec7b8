#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the engine finds its assets and where it may write. Assets are looked up by bare
// file name under the asset root; the writable directory holds what the game saves.
class FileUtils {
 public:
  static FileUtils& shared();

  void setAssetRoot(const std::string& directory);
  const std::string& assetRoot() const { return assetRoot_; }

  // Creates the directory when it does not exist; logs and keeps the old one on failure.
  bool setWritablePath(const std::string& directory);
  // The writable directory, always ending in '/'.
  const std::string& writablePath() const { return writablePath_; }

  // The full path of an asset: the name itself when it is absolute, else under the asset root.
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
  std::string writablePath_;
};

}  // namespace engine
