/*
 * Looks up each game font in the asset pack, once as a folder and once as a zip archive, and
 * expects no log output. Both the asset root and the font library are shared by the whole process,
 * so the fixture puts the root back and clears the library after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/render/FontLibrary.h"
#include "engine/support/LogCapture.h"

namespace engine {
namespace {

// The font names the game's labels use.
const char* const kGameFonts[] = {"Arial", "angrybirdsregular"};

class PackFontTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { previous_ = FileUtils::shared().assetRoot(); }
  void TearDown() override {
    FileUtils::shared().setAssetRoot(previous_);
    FontLibrary::shared().clear();
  }
  static std::string pack() { return std::getenv("PELLIWIG_ASSETS"); }
  std::string previous_;
};

TEST_P(PackFontTest, ComesFromThePackFolderWithoutASystemLookup) {
  FileUtils::shared().setAssetRoot(pack());
  FontLibrary::shared().clear();
  testing::LogCapture log;
  const std::string path = FontLibrary::shared().resolve(GetParam());
  // Comparing as paths rather than strings ignores differences such as a doubled separator.
  EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(pack()) / "fonts" / (std::string(GetParam()) + ".ttf"));
  // The streamed message is evaluated just on failure, when there is a first line to show.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_P(PackFontTest, OpensFromInsideTheZippedPack) {
  // The archive lies beside the folder: /data/assets leads to /data/assets.zip. The folder must be
  // named without a trailing slash, or its parent would be the folder itself.
  FileUtils::shared().setAssetRoot(std::filesystem::path(pack()).parent_path().string() + "/assets.zip");
  FontLibrary::shared().clear();
  testing::LogCapture log;
  // Held to the end of the test, so the lock covers the face lookup.
  auto use = FontLibrary::shared().lock();
  EXPECT_NE(FontLibrary::shared().face(GetParam()), nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(GameFonts, PackFontTest, ::testing::ValuesIn(kGameFonts));

}  // namespace
}  // namespace engine
