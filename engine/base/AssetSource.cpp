/*
 * Picks an asset source for a path and reads whole files from a folder. open() sends a regular
 * file to the zip reader and anything else to a FolderAssetSource, which puts its directory before
 * each name. Reading and lookup both go through filePath(), so they agree on where a name lies.
 */
#include "engine/base/AssetSource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/ZipAssetSource.h"

namespace engine {

std::shared_ptr<AssetSource> AssetSource::open(const std::string& folderOrArchive) {
  const size_t bang = folderOrArchive.find('!');
  // "base.apk!assets/" splits into the path "base.apk" and the inner folder "assets/"; without '!'
  // the whole string is the path.
  const std::string path = folderOrArchive.substr(0, bang);
  const std::string inner = bang == std::string::npos ? "" : folderOrArchive.substr(bang + 1);
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    std::string why;
    std::shared_ptr<AssetSource> archive = ZipAssetSource::open(path, why, inner);
    if (archive) return archive;
    log("assets: \"%s\" is not a readable zip archive (%s); no assets can be found", path.c_str(), why.c_str());
  }
  // After an unreadable archive this is a folder named like that file, under which no asset can be
  // opened.
  return std::make_shared<FolderAssetSource>(folderOrArchive);
}

FolderAssetSource::FolderAssetSource(std::string directory) : directory_(std::move(directory)) {
  // An empty directory stays empty, since a slash would turn relative names into paths from the
  // root.
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> FolderAssetSource::read(const std::string& name) const {
  return readWholeFile(filePath(name));
}

bool FolderAssetSource::contains(const std::string& name) const {
  std::error_code error;
  return std::filesystem::is_regular_file(filePath(name), error);
}

}  // namespace engine
