#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;

// The generated pack as a zip archive, made beside the folder by the build.
std::string assetArchive() { return fs::path(assetsDirectory()).parent_path().string() + "/assets.zip"; }

std::vector<std::string> shotsIn(const std::string& dir) {
  std::vector<std::string> shots;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".png") shots.push_back(entry.path().filename().string());
  }
  return shots;
}

class AssetArchiveTest : public ::testing::Test {
 protected:
  ProcessResult playDemo(const std::string& assets, const std::string& folder) {
    const std::string dir = dir_.file(folder);
    fs::create_directories(dir);
    const std::string script = std::string(std::getenv("PELLIWIG_SOURCE")) + "/demo/demo.script";
    // The same seed: the particle bursts scatter the same way in both runs.
    return runProcess({gameBinary(), "--headless", "--seed", "7", "--script", script, "--data-dir", dir + "/data",
                       "--assets", assets},
                      {}, dir);
  }
  TemporaryDirectory dir_;
};

TEST_F(AssetArchiveTest, TheDemoPlaysFromAZipOfThePackWithTheSameShots) {
  ASSERT_TRUE(fs::is_regular_file(assetArchive())) << assetArchive();
  const ProcessResult folder = playDemo(assetsDirectory(), "folder");
  ASSERT_EQ(folder.exitCode, 0) << folder.output;
  const ProcessResult archive = playDemo(assetArchive(), "archive");
  ASSERT_EQ(archive.exitCode, 0) << archive.output;
  // Every picture, sound, particle file and font was found in the archive.
  EXPECT_EQ(archive.output.find("cannot"), std::string::npos) << archive.output;
  EXPECT_EQ(archive.output.find("not among the assets"), std::string::npos) << archive.output;

  const std::vector<std::string> shots = shotsIn(dir_.file("folder"));
  ASSERT_GE(shots.size(), 5u);
  for (const std::string& shot : shots) {
    SCOPED_TRACE(shot);
    EXPECT_TRUE(readTextFile(dir_.file("archive/" + shot)) == readTextFile(dir_.file("folder/" + shot)));
  }
}

}  // namespace
