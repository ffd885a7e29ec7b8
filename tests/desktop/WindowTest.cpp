/*
 * Compares a screenshot of the game running in a window on a virtual X server with one from a
 * headless run of the same steps. VirtualDisplay starts the server and yields its display name,
 * the two runs write their pictures into one temporary directory, and meanDifference judges the
 * decoded pixels. The server must outlive the windowed run, which the test's local object ensures.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "support/ProcessRunner.h"

namespace {

// A virtual X server for the length of a test.
class VirtualDisplay {
 public:
  // With -displayfd Xvfb picks a free display number and writes it to the pipe once it is ready,
  // so the read below both learns the name and waits for the server. On failure the name stays
  // empty.
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x800x24", "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    // Without this close the read would never see end of file if the child died before writing.
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    // The newline is dropped: "99\n" gives n = 3 and the name ":99".
    if (n > 0) display_ = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n' ? 1 : 0)));
  }
  ~VirtualDisplay() {
    // After a failed pipe or fork pid_ is −1, and kill with −1 would signal every process it may.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

engine::Image loadPng(const std::string& path) {
  const std::string bytes = readTextFile(path);
  engine::Image image;
  std::string error;
  EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error))
      << path << ": " << error;
  return image;
}

// Averages over red, green and blue and skips alpha; b must have at least as many pixels as a.
double meanDifference(const engine::Image& a, const engine::Image& b) {
  double total = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) total += std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
  }
  return total / (a.pixels.size() / 4 * 3);
}

TEST(WindowTest, TheWindowShowsTheTitleScreen) {
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TemporaryDirectory dir;
  writeTextFile(dir.file("title.script"), "wait 2.5\nshot title.png\n");
  const std::vector<std::string> common = {"--script", dir.file("title.script"), "--size", "320x480",
                                           "--assets", assetsDirectory(), "--data-dir", dir.file("data")};

  std::vector<std::string> windowed = {gameBinary()};
  windowed.insert(windowed.end(), common.begin(), common.end());
  const ProcessResult shown =
      runProcess(windowed, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"}, dir.path());
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  const engine::Image window = loadPng(dir.file("title.png"));

  std::vector<std::string> headless = {gameBinary(), "--headless"};
  headless.insert(headless.end(), common.begin(), common.end());
  // Both runs read the same script path, so the file is rewritten only after the first run is
  // over.
  writeTextFile(dir.file("title.script"), "wait 2.5\nshot reference.png\n");
  const ProcessResult reference = runProcess(headless, {}, dir.path());
  ASSERT_EQ(reference.exitCode, 0) << reference.output;
  const engine::Image expected = loadPng(dir.file("reference.png"));

  ASSERT_EQ(window.width, 320);
  ASSERT_EQ(window.height, 480);
  ASSERT_EQ(expected.width, window.width);
  // What the window shows is the title screen the headless runner draws at the same moment.
  EXPECT_LT(meanDifference(window, expected), 2.0);
  // ... and it is a picture, not an empty window.
  engine::Image black(320, 480);
  for (size_t i = 3; i < black.pixels.size(); i += 4) black.pixels[i] = 255;
  EXPECT_GT(meanDifference(window, black), 20.0);
}

}  // namespace
