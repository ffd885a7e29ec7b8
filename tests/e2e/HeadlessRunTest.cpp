/*
 * Plays short scripts written inside the tests through the real game binary without a window, then
 * checks the exit code, the output and the dumps and shots left behind. Every test has its own
 * temporary folder, which holds the script, the game's data and the results. Three exit codes are
 * told apart: 0 for a clean run, 2 for a script that is refused, and 1 for a run that went on
 * although an output could not be written. Tests therefore check the code first and read results
 * afterwards.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/render/Image.h"
#include "support/PictureFiles.h"
#include "support/ProcessRunner.h"

namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  // Scripts name their outputs without a folder, and dump() looks for them in dir_, so the process
  // is given that folder as well. Playing twice in one test overwrites run.script but keeps the
  // data folder.
  ProcessResult play(const std::string& script, const std::vector<std::string>& extra = {}) {
    writeTextFile(dir_.file("run.script"), script);
    std::vector<std::string> argv = {gameBinary(), "--headless", "--script", dir_.file("run.script"),
                                     "--data-dir", dir_.file("data"), "--assets", assetsDirectory()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return runProcess(argv, {}, dir_.path());
  }
  nlohmann::json dump(const std::string& name) { return nlohmann::json::parse(readTextFile(dir_.file(name))); }

  // A fresh fixture object is made for each test, so no saved data passes from one test to the
  // next.
  TemporaryDirectory dir_;
};

// The child of a node whose picture is `texture`.
const nlohmann::json* childWithTexture(const nlohmann::json& node, const std::string& texture) {
  // Looks at direct children only and takes the first match. The pointer leads into the caller's
  // JSON, which must outlive it.
  for (const nlohmann::json& child : node.at("children")) {
    if (child.value("texture", "") == texture) return &child;
  }
  return nullptr;
}

TEST_F(HeadlessRunTest, DumpShowsTheTitleScreenLayoutInWindowPoints) {
  const ProcessResult run = play("wait 2.5\ndump home.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json home = dump("home.json");
  EXPECT_EQ(home.at("scene"), "HomeScreen");
  EXPECT_NEAR(home.at("time").get<double>(), 2.5, 1e-6);
  EXPECT_EQ(home.at("state").at("music").at("file"), "BG.m4a");
  EXPECT_TRUE(home.at("state").at("music").at("loop").get<bool>());
  EXPECT_EQ(home.at("state").at("soundflag").get<int>(), 1);

  const nlohmann::json& layer = home.at("nodes").at("children").at(0);
  ASSERT_EQ(layer.at("type"), "HomeScreen");
  struct Expected {
    const char* texture;
    double x, y, scaleX, scaleY;
    int z;
  };
  // The mean of the two page scales, 5/12 (320/768) and 15/32 (480/1024): about 0.4427. Pictures
  // use it both ways to keep their proportions; only the background takes the two scales
  // separately, to fill the window.
  const double std = 85.0 / 192;
  // Positions are reference units times 5/12 across and 15/32 up the window. Title.png at (70,
  // 770) must therefore stand at (29.17, 360.94) points.
  const Expected table[] = {
      {"home_bg_ipad.jpg", 160, 240, 5.0 / 12, 15.0 / 32, 0},
      {"1_box_down.png", 180 * 5.0 / 12, 115 * 15.0 / 32, std, std, 1},
      {"2_box_up.png", 179 * 5.0 / 12, 112 * 15.0 / 32, std, std, 4},
      {"4_charcter_main.png", 175 * 5.0 / 12, 68 * 15.0 / 32, std, std, 3},
      {"3_charcter_shadow.png", 175 * 5.0 / 12, 68 * 15.0 / 32, std, std, 2},
      {"Title.png", 70 * 5.0 / 12, 770 * 15.0 / 32, std, std, 1},
      {"Setting_Opened_Up.png", 640 * 5.0 / 12, 90 * 15.0 / 32, std, std, 3},
      {"Setting_Closed.png", 640 * 5.0 / 12, 90 * 15.0 / 32, std, std, 2},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.texture);
    const nlohmann::json* node = childWithTexture(layer, e.texture);
    // Ends the test when the picture is missing, since the lines below follow the pointer.
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->at("x").get<double>(), e.x, 1e-3);
    EXPECT_NEAR(node->at("y").get<double>(), e.y, 1e-3);
    EXPECT_NEAR(node->at("scaleX").get<double>(), e.scaleX, 1e-5);
    EXPECT_NEAR(node->at("scaleY").get<double>(), e.scaleY, 1e-5);
    EXPECT_EQ(node->at("z").get<int>(), e.z);
  }
  // The two buttons are one-item menus: the menu holds the position, the item the picture.
  int menus = 0;
  for (const nlohmann::json& child : layer.at("children")) {
    if (child.at("type").get<std::string>() != "VynButton") continue;
    ++menus;
    const nlohmann::json& item = child.at("children").at(0);
    if (item.at("texture").get<std::string>() == "Play_btn.png") {
      EXPECT_NEAR(child.at("x").get<double>(), 500 * 5.0 / 12, 1e-3);
      EXPECT_NEAR(child.at("y").get<double>(), 460 * 15.0 / 32, 1e-3);
      EXPECT_EQ(child.at("z").get<int>(), 2);
      EXPECT_EQ(item.at("anchorY").get<double>(), 1);
      EXPECT_EQ(item.at("actions").get<int>(), 1);  // the pulse
    } else {
      EXPECT_EQ(item.at("texture"), "sound_on.png");
      EXPECT_EQ(child.at("z").get<int>(), 1);
    }
  }
  // The loop checks only the buttons it finds, so without this count a missing one would go
  // unnoticed.
  EXPECT_EQ(menus, 2);
}

TEST_F(HeadlessRunTest, PlayLeadsToThePatientChoiceAndShotsHaveTheFrameSize) {
  // With "units ref" the tap is in reference units. The Play button stands at (500, 460) and hangs
  // down from there, its item's anchorY being 1, so a tap at 440 falls on it. The shot is taken
  // 0.25 s after the tap, the dump 0.75 s after it.
  const ProcessResult run = play(
      "units ref\nwait 3.2\ntap 500 440\nwait 0.25\nshot leaving.png\nwait 0.5\ndump after.json\n",
      {"--size", "640x960"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(dump("after.json").at("scene"), "CharSelectionScreen");
  const std::string png = readTextFile(dir_.file("leaving.png"));
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error)) << error;
  // The size asked for with --size, not the 320 x 480 that the other tests get.
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 960);
  const nlohmann::json after = dump("after.json");
  ASSERT_EQ(after.at("state").at("effects").at("started").size(), 1u);
  EXPECT_EQ(after.at("state").at("effects").at("started").at(0).at("file"), "Object Select.m4a");
}

// How much two pictures differ inside a square around a pixel.
double differenceAround(const engine::Image& a, const engine::Image& b, int cx, int cy, int radius) {
  double total = 0;
  int count = 0;
  // The square is cut off at the picture's edges, and its right and bottom sides are left out:
  // radius 30 gives at most 60 by 60 pixels. The bounds come from `a`, so `b` must be at least as
  // large.
  for (int y = std::max(0, cy - radius); y < std::min(a.height, cy + radius); ++y) {
    for (int x = std::max(0, cx - radius); x < std::min(a.width, cx + radius); ++x) {
      for (int c = 0; c < 3; ++c) total += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
      ++count;
    }
  }
  // A square wholly outside the picture holds no pixels; it gives 0 instead of a division by zero.
  return count ? total / (count * 3) : 0;
}

TEST_F(HeadlessRunTest, TitleToPatientChoiceToTheFirstSceneWithAVisibleBurst) {
  // The second dump comes 0.3 s after the touch and the third 2.3 s after it, one on each side of
  // the delay before the choice takes effect.
  const ProcessResult run = play(
      "units ref\nwait 3.2\ntap 500 440\nwait 1.0\ndump choice.json\nwait 3.5\nshot before.png\n"
      "down 545 528\nup 545 528\nwait 0.3\nshot burst.png\ndump chosen.json\nwait 2.0\ndump first.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(dump("choice.json").at("scene"), "CharSelectionScreen");
  EXPECT_EQ(dump("choice.json").at("state").at("urls").at(0), "admobb7f2d94e6c8a0f3");
  EXPECT_EQ(dump("chosen.json").at("state").at("char_selected").get<int>(), 4);  // not yet: the choice waits 1 s
  const nlohmann::json first = dump("first.json");
  EXPECT_EQ(first.at("scene"), "HelloWorld");
  EXPECT_EQ(first.at("state").at("char_selected").get<int>(), 3);
  // The boy stands at (545, 528) reference units: pixel (227, 480 - 247.5) of the 320 x 480 shot.
  const engine::Image before = decodePng(dir_.file("before.png"));
  const engine::Image burst = decodePng(dir_.file("burst.png"));
  // The first shot is taken right before the touch, so the two pictures are 0.3 s apart. Looking
  // only around the touched point keeps the rest of the screen from thinning out the difference.
  EXPECT_GT(differenceAround(before, burst, 227, 232, 30), 8.0);
}

TEST_F(HeadlessRunTest, BackKeyOnTheTitleCallsTheActivityAndStays) {
  const ProcessResult run = play("wait 0.5\nback\nwait 0.1\ndump back.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json back = dump("back.json");
  EXPECT_EQ(back.at("scene"), "HomeScreen");
  // The call made by the back key is the second one; the first is only counted.
  ASSERT_EQ(back.at("state").at("java").size(), 2u);
  EXPECT_EQ(back.at("state").at("java").at(1), "com/vantorel/pelliwig/Pelliwig.openWebview");
}

TEST_F(HeadlessRunTest, ScriptErrorsNameTheLineAndFail) {
  const ProcessResult unknown = play("wait 1\nfly 2 3\n");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.output.find("line 2: unknown command \"fly\""), std::string::npos) << unknown.output;
  const ProcessResult badNumber = play("tap 1 two\n");
  EXPECT_EQ(badNumber.exitCode, 2);
  EXPECT_NE(badNumber.output.find("line 1: bad number \"two\""), std::string::npos) << badNumber.output;
}

// In the background the game stands still; a shot then shows the frame as it stands, even when
// none had been drawn before.
TEST_F(HeadlessRunTest, AShotInTheBackgroundShowsTheFrameAsItStands) {
  const ProcessResult run = play("wait 0.5\nbackground\nshot first.png\nwait 0.5\nshot second.png\nforeground\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const engine::Image first = decodePng(dir_.file("first.png"));
  const engine::Image second = decodePng(dir_.file("second.png"));
  EXPECT_EQ(first.width, 320);
  EXPECT_EQ(first.height, 480);
  // Half a second lies between the two shots, and every pixel must still be equal; no tolerance is
  // given.
  EXPECT_EQ(first.pixels, second.pixels) << "the game moved in the background";
  // Two empty shots would be equal as well, so the middle of the first is also compared with a new
  // picture of the same size.
  EXPECT_GT(differenceAround(first, engine::Image(320, 480), 160, 240, 100), 1.0) << "the shot is blank";
}

TEST_F(HeadlessRunTest, AnOverlongWaitIsRefusedWithItsLine) {
  // 1e300 is a readable number, so it must fail on the limit for durations and not as a bad
  // number.
  const ProcessResult run = play("wait 0.1\nwait 1e300\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("line 2: a duration can be at most 3600 seconds"), std::string::npos) << run.output;
}

TEST_F(HeadlessRunTest, AnUnwritableOutputIsReportedAndTheRunGoesOn) {
  // The first dump goes to a folder that does not exist. The script itself is valid, so the code
  // is 1, not 2, and the commands after the failed one still run: ok.json must be there.
  const ProcessResult run = play("dump no/such/dir/a.json\nwait 0.1\ndump ok.json\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("line 1"), std::string::npos) << run.output;
  EXPECT_EQ(dump("ok.json").at("scene"), "HomeScreen");
}

}  // namespace
