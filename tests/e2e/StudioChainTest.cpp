/*
 * Reads colours out of screenshots and node properties out of JSON dumps after the game has played
 * one script. SetUp starts the game the first time a window width is needed and stores the run in
 * a static map; later tests of the same suite reuse it and only read its files. Positions are
 * written in points of a 320 × 480 page, and density_ turns them into pixels, so the same checks
 * serve both windows.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/ChainRun.h"
#include "engine/render/Image.h"
#include "support/ProcessRunner.h"

// The headless runner passes the treatment scenes with their next buttons and plays the studio
// through tests/e2e/scripts/studio.script, once in a 320 × 480 window and once in a
// 1080 × 1620 one. Its shots show the paint (colours, no gaps, the eraser's holes showing the
// background, the wipe) and its dumps the sticker and the way home.
namespace {

struct Rgb {
  int r, g, b;
};

struct WindowCase {
  int width, height;
};

// GoogleTest finds this by its name and argument type and prints a case as 320x480 instead of raw
// bytes.
void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.width << "x" << window.height; }

class StudioChainTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  // Keeps the directory together with the result, since the tests read the shots and dumps long
  // after the process has ended.
  struct Run {
    TemporaryDirectory dir;
    ProcessResult result;
  };

  // The derived suite inherits this and the map, so each suite drops its runs at its end. The dump
  // tests therefore do not rely on a run left by the paint tests.
  static void TearDownTestSuite() { runs().clear(); }

  void SetUp() override {
    const WindowCase window = GetParam();
    // A reference to the map's slot, so filling it below stores the run for later tests. The width
    // alone is the key: two windows of equal width but different height would share one run.
    std::unique_ptr<Run>& run = runs()[window.width];
    if (!run) {
      run = std::make_unique<Run>();
      const char* source = std::getenv("PELLIWIG_SOURCE");
      ASSERT_NE(source, nullptr);
      const std::string script = std::string(source) + "/tests/e2e/scripts/studio.script";
      const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
      run->result = runProcess({gameBinary(), "--headless", "--script", script, "--size", size, "--data-dir",
                                run->dir.file("data"), "--assets", assetsDirectory(), "--seed", "7"},
                               {}, run->dir.path());
    }
    run_ = run.get();
    // Checked in every test and not just in the one that started the game, so a failed run fails
    // all tests that use it and is not tried again.
    ASSERT_EQ(run_->result.exitCode, 0) << run_->result.output;
    // One factor serves both axes because the windows have the same shape: 1080 / 320 and 1620 /
    // 480 are both 3.375.
    density_ = window.width / 320.0;
  }

  engine::Image shot(const std::string& name) const {
    const std::string png = readTextFile(run_->dir.file(name));
    engine::Image image;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns an image.
    EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error))
        << name << ": " << error;
    return image;
  }
  nlohmann::json dump(const std::string& name) const {
    return nlohmann::json::parse(readTextFile(run_->dir.file(name)));
  }

  // The shot's colour under a window point (origin bottom left).
  Rgb at(const engine::Image& image, double x, double y) const {
    // Image rows count from the top, so y is turned over. In the 1080 window the point (40, 400)
    // becomes pixel (135, 270). A y of 0 would give the row just below the picture, so y has to
    // stay above 0.
    const int px = static_cast<int>(x * density_), py = static_cast<int>((480 - y) * density_);
    const uint8_t* p = image.pixel(px, py);
    return {p[0], p[1], p[2]};
  }
  static void expectNear(Rgb seen, Rgb wanted, int tolerance, const std::string& what) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance) << what;
    EXPECT_NEAR(seen.g, wanted.g, tolerance) << what;
    EXPECT_NEAR(seen.b, wanted.b, tolerance) << what;
  }
  static bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  // The studio layer's children with a tag.
  static const nlohmann::json* tagged(const nlohmann::json& dump, int tag) {
    // The first match wins. The result points into the dump, so the caller must keep the dump in a
    // variable while using it.
    for (const nlohmann::json& child : chain::layer(dump).at("children")) {
      if (child.at("tag").get<int>() == tag) return &child;
    }
    return nullptr;
  }

  static std::map<int, std::unique_ptr<Run>>& runs() {
    static std::map<int, std::unique_ptr<Run>> all;
    return all;
  }

  Run* run_ = nullptr;
  double density_ = 1;
};

// What the dumps show does not depend on the window's pixels: these run in one window only.
class StudioChainDumpTest : public StudioChainTest {};

TEST_P(StudioChainDumpTest, TheStudioOpensOnTheSnapshotOfTheLastTreatmentScene) {
  const nlohmann::json studio = dump("st-00-studio.json");
  EXPECT_EQ(studio.at("scene"), "Design");
  // Relies on the order of the children: the background is taken as the second one.
  const nlohmann::json& background = chain::layer(studio).at("children").at(1);
  EXPECT_NE(background.at("texture").get<std::string>().find("Image_Save.png"), std::string::npos);
  const engine::Image open = shot("st-00-studio.png");
  EXPECT_EQ(open.width, GetParam().width);
  EXPECT_EQ(open.height, GetParam().height);
}

TEST_P(StudioChainTest, ThePaintShowsItsColoursWithoutGapsAndTheEraserShowsTheBackground) {
  {
    SCOPED_TRACE("three colours: along the middle of each stroke every window point shows its colour");
    const engine::Image painted = shot("st-01-three-colours.png");
    // Start point, slope and colour of each stroke. The red one rises by 20 over 160 points, so at
    // x = 120 its middle lies at 400 + 80 × 0.125 = 410.
    const std::tuple<const char*, double, double, double, Rgb> strokes[] = {
        {"red", 40, 400, 20.0 / 160, {235, 0, 0}},
        {"blue", 40, 345, 0, {100, 150, 236}},
        {"olive", 30, 290, 0, {89, 100, 0}},
    };
    for (const auto& [name, x0, y0, slope, colour] : strokes) {
      // The step is one pixel of the window, 1 point at width 320 and about 0.3 at 1080, so a gap
      // of a single pixel is found. The first 8 points are left out to keep clear of the stroke's
      // end.
      for (double x = x0 + 8; x < x0 + 150; x += 1.0 / density_) {
        expectNear(at(painted, x, y0 + (x - x0) * slope), colour, 40, name);
        // Stops at the first wrong point; a broken stroke would otherwise report hundreds of them.
        if (HasFailure()) return;
      }
    }
  }
  {
    SCOPED_TRACE("the multicolour pen walks from red towards magenta along the stroke");
    const engine::Image painted = shot("st-02-multicolour.png");
    std::set<int> blues;
    for (double x = 40; x < 290; x += 10) {
      const Rgb c = at(painted, x, 245);
      EXPECT_GT(c.r + c.b, 200) << x;
      EXPECT_LT(c.g, 40) << x;
      // Sorts blue into eight bands of 32 levels. Six different bands along the stroke need a
      // gradual change; a jump from red to magenta would give two.
      blues.insert(c.b / 32);
    }
    EXPECT_GE(blues.size(), 6u);
    EXPECT_LT(at(painted, 40, 245).b, at(painted, 200, 245).b);
  }
  const engine::Image open = shot("st-00-studio.png");
  {
    SCOPED_TRACE("the eraser's band shows the background through every stroke");
    const engine::Image erased = shot("st-03-eraser.png");
    // The heights of the four strokes at x = 120, where the band runs. At x = 160, beside the
    // band, the paint must still be there, which shows that the eraser did not clear the whole
    // page.
    for (double y : {410.0, 345.0, 290.0, 245.0}) {
      // No tolerance here: even a faint rest of paint over the background fails.
      EXPECT_TRUE(same(at(erased, 120, y), at(open, 120, y))) << y;
      EXPECT_FALSE(same(at(erased, 160, y), at(open, 160, y))) << y;
    }
  }
  {
    SCOPED_TRACE("another brush shape paints again, in the colour last taken");
    const engine::Image star = shot("st-04-star-brush.png");
    // Olive was the last plain colour taken, before the multicolour pen and the eraser, and must
    // come back with the new brush.
    for (double x = 60; x < 260; x += 20) expectNear(at(star, x, 180), {89, 100, 0}, 30, "olive star stroke");
  }
}

TEST_P(StudioChainDumpTest, TheStickerIsDraggedMirroredThenPinchedLargerAboutTheFingers) {
  const nlohmann::json dragged = dump("st-06-sticker-dragged.json");
  const nlohmann::json* sticker = tagged(dragged, 999999);
  ASSERT_NE(sticker, nullptr);
  EXPECT_EQ(sticker->at("texture"), "Category1_Clip_Art_3.png");
  EXPECT_NEAR(sticker->at("x").get<double>(), 200, 0.01);
  EXPECT_NEAR(sticker->at("y").get<double>(), 270, 0.01);
  EXPECT_TRUE(sticker->at("flipX").get<bool>());
  const double scaleX = sticker->at("scaleX").get<double>();

  const nlohmann::json pinched = dump("st-07-sticker-pinched.json");
  const nlohmann::json* grown = tagged(pinched, 999999);
  ASSERT_NE(grown, nullptr);
  // The fingers 20 points apart, then 36: 1.8 times the horizontal scale it had.
  EXPECT_NEAR(grown->at("scaleX").get<double>(), 36.0 / 20 * scaleX, 1e-4);
  // Both axes end with exactly the same scale, although the factor is checked against the
  // horizontal one.
  EXPECT_EQ(grown->at("scaleX").get<double>(), grown->at("scaleY").get<double>());
  EXPECT_GT(grown->at("scaleX").get<double>(), scaleX);
  // Scaling about the sticker's own middle would leave x at 200; a larger x shows that the middle
  // moved as well.
  EXPECT_GT(grown->at("x").get<double>(), 200);
}

TEST_P(StudioChainTest, TheWipeClearsThePageAndSendsTheStickerAway) {
  const engine::Image open = shot("st-00-studio.png");
  const engine::Image wiped = shot("st-08-wiped.png");
  // The heights of all five strokes, the star brush's at 180 included, each looked at in three
  // places.
  for (double y : {410.0, 345.0, 290.0, 245.0, 180.0}) {
    for (double x : {60.0, 160.0, 200.0}) EXPECT_TRUE(same(at(wiped, x, y), at(open, x, y))) << x << "," << y;
  }
  const nlohmann::json after = dump("st-08-wiped.json");
  const nlohmann::json* sticker = tagged(after, 999999);
  ASSERT_NE(sticker, nullptr);
  // The wipe leaves the sticker in the layer, so it is still found by its tag, but far outside the
  // page.
  EXPECT_GT(sticker->at("x").get<double>(), 1e7);
}

TEST_P(StudioChainDumpTest, TheHomeImageLeadsToTheTitleScreen) {
  EXPECT_EQ(dump("st-09-home.json").at("scene"), "HomeScreen");
}

// Test names may hold only letters, digits and underscores, hence the plain x between the numbers.
std::string windowName(const ::testing::TestParamInfo<WindowCase>& window) {
  return std::to_string(window.param.width) + "x" + std::to_string(window.param.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, StudioChainTest, ::testing::Values(WindowCase{320, 480}, WindowCase{1080, 1620}),
                         windowName);
INSTANTIATE_TEST_SUITE_P(Window, StudioChainDumpTest, ::testing::Values(WindowCase{320, 480}), windowName);

}  // namespace
