/*
 * Plays the same short script once with each renderer and compares the resulting pictures pixel by
 * pixel, allowing for small rounding differences. Each run has its own folder for script, data and
 * shots, so the second cannot overwrite the first. A last test checks that an unknown renderer
 * name is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/ProcessRunner.h"
#include "support/PictureFiles.h"

namespace {

// The title screen once it has landed, then the first treatment scene.
const char* const kScript =
    "units ref\nwait 3.2\nshot title.png\ntap 500 440\nwait 4.5\n"
    "down 266 508\nup 266 508\nwait 2.5\nshot hello.png\n";
// These names must match the shot lines of the script above.
const char* const kShots[] = {"title.png", "hello.png"};
// As in the renderers' parity test: a channel may differ by a few levels where the GPU filters
// textures with its own rounding, on very few pixels by more.
constexpr int kTolerance = 4;
// At 640 × 960 there are 614400 pixels, so at most 614 of them may exceed the tolerance.
constexpr double kShareWithinTolerance = 0.999;

// Judges a pixel by its worst channel: differences of 1, 0, 5 and 0 put it outside a tolerance of
// 4. Pictures of different size, or empty ones, give 0, which fails the comparison and avoids a
// division by zero.
double shareWithin(const engine::Image& a, const engine::Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height || a.empty()) return 0;
  long within = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
    within += worst <= tolerance;
  }
  return static_cast<double>(within) / (static_cast<double>(a.pixels.size()) / 4);
}

class RendererChoiceTest : public ::testing::Test {
 protected:
  ProcessResult play(const std::string& renderer, const std::string& folder) {
    const std::string dir = dir_.file(folder);
    std::filesystem::create_directories(dir);
    writeTextFile(dir + "/run.script", kScript);
    return runProcess({gameBinary(), "--headless", "--renderer", renderer, "--size", "640x960", "--script",
                       dir + "/run.script", "--data-dir", dir + "/data", "--assets", assetsDirectory()},
                      {}, dir);
  }

  TemporaryDirectory dir_;
};

TEST_F(RendererChoiceTest, HeadlessShotsAreTheSameWithEitherRenderer) {
  const ProcessResult cpu = play("cpu", "cpu");
  ASSERT_EQ(cpu.exitCode, 0) << cpu.output;
  const ProcessResult gles = play("gles", "gles");
  ASSERT_EQ(gles.exitCode, 0) << gles.output;
  // Makes sure the second run really drew with OpenGL ES; otherwise the comparison could be of the
  // CPU renderer with itself.
  EXPECT_NE(gles.output.find("gles: OpenGL ES"), std::string::npos) << gles.output;
  for (const char* shot : kShots) {
    SCOPED_TRACE(shot);
    const engine::Image a = decodePng(dir_.file(std::string("cpu/") + shot));
    const engine::Image b = decodePng(dir_.file(std::string("gles/") + shot));
    ASSERT_EQ(a.width, 640);
    EXPECT_GE(shareWithin(a, b, kTolerance), kShareWithinTolerance);
  }
}

TEST_F(RendererChoiceTest, AnUnknownRendererIsRefused) {
  const ProcessResult run = play("vulkan", "bad");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("--renderer wants cpu or gles"), std::string::npos) << run.output;
}

}  // namespace
