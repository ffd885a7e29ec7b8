/*
 * Reads the whole file and decodes it from memory; EXPECT_TRUE records a failure yet still returns
 * the image.
 */
#include "support/ShotFile.h"

#include <gtest/gtest.h>

#include "support/ProcessRunner.h"

engine::Image readShot(const std::string& path) {
  const std::string png = readTextFile(path);
  engine::Image image;
  std::string error;
  EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error))
      << path << ": " << error;
  return image;
}
