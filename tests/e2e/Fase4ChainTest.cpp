/*
 * Checks the last treatment scene step by step: when one tool's work is done, the dump must show
 * its result and the next tool's button in the panel. The soap foam is judged by counting bubbles
 * above an opacity. The last test leaves the dumps and opens the picture file that the scene saved
 * in the run's data folder, comparing it pixel by pixel with a shot of the same scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/ChainRun.h"

// The headless runner plays the last treatment scene for the boy, reached through the four scenes
// before it, following tests/e2e/scripts/fase4-chain.script: its shots show each step, its dumps
// each tool's result, and its next button leaves the picture that the studio opens.
namespace {

using chain::expectAt;
using chain::only;
using chain::withTexture;

const char* const kShots[] = {
    "fase4-00-start.png",       "fase4-01-germs-gone.png",   "fase4-02-tongue-clean.png",
    "fase4-03a-brushing.png",   "fase4-03b-teeth-brushed.png", "fase4-04a-washing.png",
    "fase4-04b-foam-washed.png", "fase4-05-drained.png",     "fase4-06a-spraying.png",
    "fase4-06b-fresh.png",      "fase4-07-studio.png",
};

class Fase4ChainTest : public ChainTest<Fase4ChainTest> {
 public:
  static constexpr const char* kScript = "fase4-chain.script";

 protected:
  // Transparent bubbles are listed too, so the size tells how many exist even while none can be
  // seen.
  static std::vector<double> bubbleOpacities(const nlohmann::json& dump) {
    std::vector<double> opacities;
    for (const nlohmann::json* bubble : withTexture(dump, "soap_bubble.png")) {
      opacities.push_back(bubble->at("opacity").get<double>());
    }
    return opacities;
  }
  static int count(const std::vector<double>& values, double atLeast) {
    int n = 0;
    // The comparison adds 1 or 0, and a value equal to the limit counts.
    for (double v : values) n += v >= atLeast;
    return n;
  }
};

TEST_F(Fase4ChainTest, EveryStepLeavesAShotThatDiffersFromTheStepBefore) {
  chain::expectEachShotDiffers(*run_, kShots, 0.2);
}

TEST_F(Fase4ChainTest, EachStepEndsAndBringsTheNextTool) {
  const nlohmann::json start = dump("fase4-00-start.json");
  EXPECT_EQ(start.at("scene"), "Fase4");
  // All 41 bubbles are in the scene from the start, with an opacity below 1; brushing makes them
  // visible.
  EXPECT_EQ(bubbleOpacities(start).size(), 41u);
  EXPECT_EQ(count(bubbleOpacities(start), 1), 0) << "the foam is not there yet";

  const nlohmann::json germs = dump("fase4-01-germs-gone.json");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(only(germs, "g" + std::to_string(k) + ".png").at("scaleX").get<double>(), 0);
  expectAt(only(germs, "Tongue_Cleaner_btn.png"), 384, 75);

  const nlohmann::json tongue = dump("fase4-02-tongue-clean.json");
  // The dirt ends at an opacity of 1 out of 255, not at 0.
  EXPECT_EQ(only(tongue, "Tongue_Dirt.png").at("opacity").get<int>(), 1);
  expectAt(only(tongue, "Toth_Brush_btn.png"), 384, 75);

  const nlohmann::json brushed = dump("fase4-03b-teeth-brushed.json");
  // Bubbles count as full from 250 of 255. Only 36 of the 41 are needed, so up to five may still
  // be fainter when the step ends.
  EXPECT_EQ(count(bubbleOpacities(brushed), 250), 36) << "the step ends with the 36th full bubble";
  expectAt(only(brushed, "shower_btn.png"), 384, 60);

  const nlohmann::json washed = dump("fase4-04b-foam-washed.json");
  EXPECT_EQ(count(bubbleOpacities(washed), 1), 0);
  // Washing fills the mouth: the water stands at its full scale, about 0.4427, the mean of the
  // page's two scales.
  EXPECT_NEAR(only(washed, "Water.png").at("scaleX").get<double>(), (320.0 / 768 + 480.0 / 1024) / 2, 0.01);
  expectAt(only(washed, "water_remover_btn.png"), 384, 60);

  const nlohmann::json drained = dump("fase4-05-drained.json");
  EXPECT_LT(only(drained, "Water.png").at("scaleX").get<double>(), 0.01);
  expectAt(only(drained, "Mouth_Freshner_btn.png"), 384, 100);

  const nlohmann::json spraying = dump("fase4-06a-spraying.json");
  EXPECT_TRUE(chain::playing(spraying, "Mouth freshner.m4a"));
}

TEST_F(Fase4ChainTest, TheNextButtonLeavesThePictureWithoutTheButtonsForTheStudio) {
  const nlohmann::json studio = dump("fase4-07-studio.json");
  EXPECT_EQ(studio.at("scene"), "Design");
  const std::string png = readTextFile(run_->file("data/Image_Save.png"));
  // Byte 25 of a PNG is the colour type: it follows 8 bytes of signature, 8 of chunk length and
  // name, 8 of width and height, and 1 of bit depth.
  ASSERT_GT(png.size(), 26u);
  EXPECT_EQ(png[25], 2) << "RGB without alpha";
  engine::Image saved;
  std::string error;
  ASSERT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), saved, error)) << error;
  // The pixel loops below rely on this size, so a wrong one ends the test here.
  ASSERT_EQ(saved.width, 320);
  ASSERT_EQ(saved.height, 480);
  // Where the next button stands in the scene, the picture shows what lies behind it.
  const engine::Image scene = run_->shot("fase4-06b-fresh.png");
  // Mean absolute difference per colour component inside a rectangle whose right and bottom edges
  // are left out; alpha is ignored. For 50 by 30 pixels the sum is divided by 4500.
  auto differs = [&](int x0, int y0, int x1, int y1) {
    double total = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        for (int c = 0; c < 3; ++c) total += std::abs(int(saved.pixel(x, y)[c]) - int(scene.pixel(x, y)[c]));
      }
    }
    return total / ((x1 - x0) * (y1 - y0) * 3.0);
  };
  // Pixel rows count from the top. The second scene's next button, at (640, 860) reference units,
  // would be near pixel (267, 77), inside this rectangle.
  EXPECT_GT(differs(240, 60, 290, 90), 20) << "the next button is not in the picture";
  EXPECT_LT(differs(100, 150, 220, 300), 2) << "the patient is, as it was left";
}

}  // namespace
