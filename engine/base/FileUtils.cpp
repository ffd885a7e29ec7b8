/*
 * Resolves names for reading and holds the directory for saving. A name that starts with '/' goes
 * straight to the file system, and any other goes to the asset source, which setAssetRoot()
 * replaces. The shared instance is built on first use with default paths, so a front-end can set
 * its own afterwards.
 */
#include "engine/base/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/AssetSource.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// An empty path stays empty, so it does not turn into the root directory.
std::string withSlash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') {
    directory += '/';
  }
  return directory;
}

std::string defaultWritablePath() {
  std::error_code error;
  fs::path base = fs::temp_directory_path(error);
  if (error) {
    base = "/tmp";
  }
  return withSlash((base / "pelliwig").string());
}

}  // namespace

FileUtils& FileUtils::shared() {
  static FileUtils instance;
  return instance;
}

namespace {
// PELLIWIG_ASSETS names the asset root where no front-end sets one (a library loaded by a JVM).
std::string defaultAssetRoot() {
  const char* fromEnvironment = std::getenv("PELLIWIG_ASSETS");
  // A variable that is set but empty counts as unset.
  return withSlash(fromEnvironment && *fromEnvironment ? fromEnvironment : "assets");
}
}  // namespace

// The default writable directory is only named here; setWritablePath() is what creates one.
FileUtils::FileUtils() : writablePath_(defaultWritablePath()) { setAssetRoot(defaultAssetRoot()); }

void FileUtils::setAssetRoot(const std::string& folderOrArchive) {
  std::error_code error;
  // Only the part before '!' names a file on disk. A folder gets its closing slash below, but an
  // archive must not, as the slash would become part of its name.
  const bool archive = fs::is_regular_file(folderOrArchive.substr(0, folderOrArchive.find('!')), error);
  assetRoot_ = archive ? folderOrArchive : withSlash(folderOrArchive);
  assets_ = AssetSource::open(assetRoot_);
}

bool FileUtils::setWritablePath(const std::string& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  // The second test catches a path that exists but is not a directory, even if no error was
  // reported.
  if (error || !fs::is_directory(directory, error)) {
    log("cannot use \"%s\" as the writable directory (%s); keeping \"%s\"", directory.c_str(),
        error ? error.message().c_str() : "not a directory", writablePath_.c_str());
    return false;
  }
  writablePath_ = withSlash(directory);
  return true;
}

namespace {
bool isAbsolute(const std::string& name) { return !name.empty() && name.front() == '/'; }
}  // namespace

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  return isAbsolute(name) ? name : assets_->describe(name);
}

// Works on the text alone, without touching the disk: "a/../b" normalises to "b" and passes, while
// "a/../../b" becomes "../b" and fails.
bool FileUtils::staysInsideFolder(const std::string& name) {
  // A zero byte would end the name early in C calls, so the name opened would differ from the one
  // checked.
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  const fs::path path(name);
  if (path.has_root_path()) return false;
  const fs::path normal = path.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

bool FileUtils::isFileExist(const std::string& path) const {
  if (!isAbsolute(path)) return assets_->contains(path);
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& nameOrPath) const {
  return isAbsolute(nameOrPath) ? readWholeFile(nameOrPath) : assets_->read(nameOrPath);
}

bool FileUtils::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) const {
  // The temporary file sits beside the target, which keeps the rename within one directory.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A stream that failed to open is already in a failed state, so this one test covers opening
    // and writing.
    if (!out) {
      log("cannot write \"%s\"", path.c_str());
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  // The old file is untouched up to this step, so a failure before it leaves the last saved
  // contents in place.
  fs::rename(temporary, path, error);
  if (error) {
    log("cannot write \"%s\" (%s)", path.c_str(), error.message().c_str());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
