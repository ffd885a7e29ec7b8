/*
 * Decodes the sound files lying directly in the asset pack directory named by an environment
 * variable, and skips when there is nothing to decode.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SoundFixtures.h"

namespace {

// The generated asset pack's sounds are real m4a and mp3 files; each one present must decode.
TEST(AssetPackSoundsTest, PackSoundsDecode) {
  const char* root = std::getenv("PELLIWIG_ASSETS");
  // The null test comes first, as a path cannot be built from a null pointer.
  if (root == nullptr || !std::filesystem::is_directory(root)) {
    GTEST_SKIP() << "no generated asset pack";
  }
  int decoded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".m4a" && extension != ".mp3") {
      continue;
    }
    std::string error;
    const auto sound = engine::AudioDecoder::decode(testsupport::readBytes(entry.path().string()), &error);
    EXPECT_TRUE(sound && sound->frames() > 0) << entry.path().filename() << ": " << error;
    // Counts failed decodes too, so that a pack of broken sounds fails and is not skipped.
    ++decoded;
  }
  if (decoded == 0) {
    GTEST_SKIP() << "the asset pack has no sounds yet";
  }
}

}  // namespace
