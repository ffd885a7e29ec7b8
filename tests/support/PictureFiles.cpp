/*
 * Decodes PNG files and measures how far two pictures differ, for tests that compare rendered
 * output.
 */
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ProcessRunner.h"

engine::Image decodePng(const std::string& path) {
  const std::string png = readTextFile(path);
  engine::Image image;
  std::string error;
  // EXPECT records the failure and goes on; ASSERT can't be used in a function that returns a
  // value.
  EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error))
      << path << ": " << error;
  return image;
}

double meanDifference(const engine::Image& a, const engine::Image& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
  double total = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      // Compares the first three components and ignores a fourth.
      for (int c = 0; c < 3; ++c) total += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    }
  }
  // In a 2 by 1 picture, one component off by 30 gives 30 / 6 = 5.
  return total / (a.width * a.height * 3.0);
}
