/*
 * Gives a test its own directory under the system's temporary path and points the shared FileUtils
 * at it while the object lives. The asset root is shared by the whole process, so objects must
 * nest: the last one made goes first, or a stale root is put back.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"

namespace engine::testing_support {

// A fresh asset root for one test, removed again (and the old root restored) at the end.
class TemporaryAssets {
 public:
  explicit TemporaryAssets(const std::string& tag)
      : root_(std::filesystem::temp_directory_path() /
              ("pelliwig-" + tag + "-" + std::to_string(::getpid()))),
        previousRoot_(FileUtils::shared().assetRoot()) {
    // Files left under the same tag and process id would otherwise show up in this test.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    FileUtils::shared().setAssetRoot(root_.string());
  }
  ~TemporaryAssets() {
    FileUtils::shared().setAssetRoot(previousRoot_);
    // With an error_code a failed removal doesn't throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TemporaryAssets(const TemporaryAssets&) = delete;
  TemporaryAssets& operator=(const TemporaryAssets&) = delete;

  void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path path = root_ / name;
    // The name may hold subdirectories, as in "fonts/Broken.ttf", and ofstream does not create
    // them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string path(const std::string& name) const { return (root_ / name).string(); }

 private:
  std::filesystem::path root_;
  std::string previousRoot_;
};

}  // namespace engine::testing_support
