/*
 * Follows the third treatment scene tool by tool, from the shower to the cleaning pad, by
 * comparing positions, scales, opacities, visibility and sounds in the dumps with what each step
 * should leave. The suite plays its script once, and the tests only read the files of that run, so
 * they do not depend on each other's order. Dump and shot names must match those the script
 * writes. Each dump is held in a local variable because the picture lookups return references into
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/ChainRun.h"

// The headless runner plays the third treatment scene for the girl, reached through the first two
// scenes' next buttons, following tests/e2e/scripts/fase3-chain.script: its shots show each step,
// its dumps each tool's result.
namespace {

using chain::expectAt;
using chain::only;
using chain::playing;
using chain::started;

// The mean of the page's two scales, 0.4167 across and 0.46875 up: about 0.4427. The water's scale
// is measured against it.
constexpr double kS = (320.0 / 768 + 480.0 / 1024) * 0.5;

// In the order of play, since each shot is compared with the one listed before it.
const char* const kShots[] = {
    "fase3-00-start.png",           "fase3-01a-showering.png",         "fase3-01b-mouth-full.png",
    "fase3-02a-draining.png",       "fase3-02b-drained.png",           "fase3-03a-syringe-in-left.png",
    "fase3-03b-left-drained.png",   "fase3-03c-syringe-in-right.png",  "fase3-03d-both-drained.png",
    "fase3-04a-pad-thrown.png",     "fase3-04b-pad-in-the-dustbin.png", "fase3-04c-wiping.png",
    "fase3-04d-all-clean.png",
};

const char* const kDirt[] = {"Dirt_1.png", "Dirt_2.png", "Dirt_3.png", "Dirt_4.png", "Dirt_5.png", "Dirt_6.png"};

class Fase3ChainTest : public ChainTest<Fase3ChainTest> {
 public:
  // Public because the base class reads it through the suite type when it starts the run.
  static constexpr const char* kScript = "fase3-chain.script";

 protected:
  static int count(const std::vector<std::string>& files, const std::string& file) {
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
  // Index of a child among the scene layer's children, in drawing order.
  static int drawIndex(const nlohmann::json& dump, const std::string& texture) {
    const nlohmann::json& children = chain::layer(dump).at("children");
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i].value("texture", "") == texture) return static_cast<int>(i);
    }
    // A missing picture gives -1, which is below every real index.
    return -1;
  }
};

TEST_F(Fase3ChainTest, EveryStepLeavesAShotThatDiffersFromTheStepBefore) {
  chain::expectEachShotDiffers(*run_, kShots, 0.2);
}

TEST_F(Fase3ChainTest, StartsWithTheGirlsDirtyMouthAndTheShowerInThePanel) {
  const nlohmann::json start = dump("fase3-00-start.json");
  EXPECT_EQ(start.at("scene"), "Fase3");
  EXPECT_EQ(start.at("state").at("char_selected").get<int>(), 4);
  expectAt(only(start, "shower_btn.png"), 384, 60);
  for (const char* patch : kDirt) EXPECT_EQ(only(start, patch).at("opacity").get<int>(), 255) << patch;
  EXPECT_EQ(only(start, "Water.png").at("scaleX").get<double>(), 0);
}

TEST_F(Fase3ChainTest, TheShowerGivenBackKeepsItsWaterAndTheFullMouthSways) {
  const nlohmann::json given = dump("fase3-01a-shower-given-back.json");
  expectAt(only(given, "shower_btn.png"), 384, 60);
  // x 1500 lies far right of the 768-unit page: the tool is parked there while its button is back
  // in the panel.
  expectAt(only(given, "Shower.png"), 1500, 60);
  EXPECT_GT(only(given, "Water.png").at("scaleX").get<double>(), 0);
  EXPECT_FALSE(playing(given, "Shower.m4a"));
  const nlohmann::json full = dump("fase3-01b-mouth-full.json");
  const nlohmann::json& water = only(full, "Water.png");
  // The sway may be caught at any point, so a range is checked: from 95% of full scale, about
  // 0.4206, to full scale, about 0.4427, with 0.001 to spare at both ends.
  EXPECT_GE(water.at("scaleX").get<double>(), 0.95 * kS - 1e-3);
  EXPECT_LE(water.at("scaleX").get<double>(), kS + 1e-3);
  EXPECT_EQ(water.at("actions").get<int>(), 1) << "swaying";
  expectAt(only(full, "water_remover_btn.png"), 384, 60);
  // The list of started effects covers the whole run so far, so the grab before the shower was
  // given back counts too.
  EXPECT_EQ(count(started(full), "Shower.m4a"), 2) << "once for each grab";
}

TEST_F(Fase3ChainTest, TheWaterRemoverDrainsTheMouthAndBringsTheSyringe) {
  const nlohmann::json drained = dump("fase3-02b-drained.json");
  // Under a hundredth of full scale, about 0.0044, counts as drained; exactly 0 is not asked for.
  EXPECT_LT(only(drained, "Water.png").at("scaleX").get<double>(), 0.01 * kS);
  expectAt(only(drained, "Water_remover.png"), -300, -300);
  expectAt(only(drained, "swell_remover_btn.png"), 384, 60);
  EXPECT_FALSE(playing(drained, "Vaccume.m4a"));
}

TEST_F(Fase3ChainTest, TheSyringeDrainsOneSwellingAfterTheOther) {
  const nlohmann::json in = dump("fase3-03a-syringe-in-left.json");
  // The half units matter: 0.5 units across are about 0.21 points, well beyond the 0.05 that
  // expectAt allows.
  expectAt(only(in, "swellinject1.png"), 291.5, 308.5);
  expectAt(only(in, "swellinject2.png"), 291.5, 390.5);
  EXPECT_TRUE(only(in, "swellinject1.png").at("visible").get<bool>());
  EXPECT_TRUE(only(in, "Swelling_1.png").at("visible").get<bool>());
  const nlohmann::json left = dump("fase3-03b-left-drained.json");
  EXPECT_FALSE(only(left, "Swelling_1.png").at("visible").get<bool>());
  // The second swelling must still show, or one injection would have drained both.
  EXPECT_TRUE(only(left, "Swelling_3.png").at("visible").get<bool>());
  const nlohmann::json both = dump("fase3-03d-both-drained.json");
  EXPECT_FALSE(only(both, "Swelling_3.png").at("visible").get<bool>());
  expectAt(only(both, "swell_remover_btn.png"), -500, -500);
  expectAt(only(both, "Dirt_Remover_btn.png"), 384, 120);
  EXPECT_EQ(count(started(both), "injection.m4a"), 2);
  EXPECT_EQ(count(started(both), "ouch_soundspeed.mp3"), 2);
}

TEST_F(Fase3ChainTest, ThePadSoilsAsItWipesAndSinksBetweenTheDustbinsHalves) {
  const nlohmann::json thrown = dump("fase3-04a-pad-thrown.json");
  // The soil moves from mouth to pad: the pad's dirty picture is nearly opaque, while the two
  // patches it wiped have faded from 255 to below 6.
  EXPECT_GT(only(thrown, "with_dirt.png").at("opacity").get<int>(), 200) << "soiled by the left patches";
  EXPECT_LT(only(thrown, "Dirt_1.png").at("opacity").get<int>(), 6);
  EXPECT_LT(only(thrown, "Dirt_2.png").at("opacity").get<int>(), 6);
  EXPECT_TRUE(playing(thrown, "Dustbin.m4a"));
  const nlohmann::json sinking = dump("fase3-04b-pad-in-the-dustbin.json");
  // Children with a lower index are drawn first and lie further back. So the dustbin's lower half
  // is behind the pad's clean picture, and the pad's dirty picture is behind the upper half.
  EXPECT_LT(drawIndex(sinking, "Dustbin_down.png"), drawIndex(sinking, "clean.png"));
  EXPECT_LT(drawIndex(sinking, "with_dirt.png"), drawIndex(sinking, "Dustbin_Up.png"));
  // Dumps hold window points, so the limit of 300 reference units is converted: 140.625 points.
  EXPECT_LT(only(sinking, "clean.png").at("y").get<double>(), 300 * 480.0 / 1024);
  const nlohmann::json wiping = dump("fase3-04c-wiping.json");
  const int soil = only(wiping, "with_dirt.png").at("opacity").get<int>();
  EXPECT_GT(soil, 0) << "a fresh pad soils as it wipes";
  // The thrown pad was above 200, so a value below that shows that the soil started afresh with
  // the new pad.
  EXPECT_LT(soil, 200);
  EXPECT_TRUE(playing(wiping, "Cotton.m4a"));
}

TEST_F(Fase3ChainTest, EndsWithTheMouthClean) {
  const nlohmann::json end = dump("fase3-04d-all-clean.json");
  EXPECT_EQ(end.at("scene"), "Fase3");
  // Patches may keep a trace of opacity, up to 5 of 255.
  for (const char* patch : kDirt) EXPECT_LT(only(end, patch).at("opacity").get<int>(), 6) << patch;
  EXPECT_FALSE(only(end, "clean.png").at("visible").get<bool>());
  EXPECT_FALSE(only(end, "with_dirt.png").at("visible").get<bool>());
  expectAt(only(end, "Dirt_Remover_btn.png"), -200, 110);
  for (const char* loop : {"Shower.m4a", "Vaccume.m4a", "Cotton.m4a"}) EXPECT_FALSE(playing(end, loop)) << loop;
}

}  // namespace
