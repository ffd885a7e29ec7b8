#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/ChainRun.h"

// The headless runner plays the second treatment scene from the title screen to the last of its
// five tools, following tests/e2e/scripts/fase2-chain.script; its dumps show each overlay's
// percentage and every tool applied, and its shots show each step.
namespace {

using namespace chain;

// Reference units to window points, up the page.
constexpr double kY = 480.0 / 1024;

const char* const kShots[] = {
    "f2-00-start.png",           "f2-01a-blood-going.png",       "f2-01b-blood-gone.png",
    "f2-02a-cream-squeezed.png", "f2-02b-cream-squeezed-full.png", "f2-02c-cream-smoothing.png",
    "f2-02d-cream-smoothed.png", "f2-02e-cream-done.png",        "f2-03b-cream-taken-off.png",
    "f2-03c-filling-shows.png",  "f2-04a-dropper-held.png",      "f2-04b-piece-over-tooth.png",
    "f2-04c-piece-dropped.png",  "f2-05a-melting.png",           "f2-05b-melting-more.png",
    "f2-05c-melted.png",         "f2-06-all-done.png",
};

class Fase2ChainTest : public ChainTest<Fase2ChainTest> {
 public:
  static constexpr const char* kScript = "fase2-chain.script";

 protected:
  static double percentage(const nlohmann::json& dump, const std::string& picture) {
    const nlohmann::json& overlay = only(dump, picture);
    EXPECT_EQ(overlay.at("type"), "ProgressTimer");
    EXPECT_TRUE(overlay.contains("percentage")) << picture;
    return overlay.at("percentage").get<double>();
  }
};

TEST_F(Fase2ChainTest, EveryStepLeavesAShotThatDiffersFromTheStepBefore) {
  expectEachShotDiffers(*run_, kShots, 0.3);
}

TEST_F(Fase2ChainTest, TheDumpsFollowTheOverlaysAsTheBloodIsSuckedAway) {
  const nlohmann::json start = dump("f2-00-start.json");
  EXPECT_EQ(start.at("scene"), "Fase2");
  EXPECT_EQ(percentage(start, "remove_bloodbg.png"), 100);
  EXPECT_EQ(percentage(start, "remove_with_creambg.png"), 100);

  const nlohmann::json going = dump("f2-01a-blood-going.json");
  const double blood = percentage(going, "remove_bloodbg.png");
  EXPECT_GT(blood, 20);
  EXPECT_LT(blood, 80);
  EXPECT_EQ(percentage(going, "remove_with_creambg.png"), blood) << "both overlays shrink together";

  const nlohmann::json gone = dump("f2-01b-blood-gone.json");
  EXPECT_GT(percentage(gone, "remove_bloodbg.png"), 0) << "never quite 0";
  EXPECT_LT(percentage(gone, "remove_bloodbg.png"), 0.2);

  // The cream remover brings the finished filling back whole; the blood stays gone.
  const nlohmann::json removed = dump("f2-03c-remover-done.json");
  EXPECT_EQ(percentage(removed, "remove_with_creambg.png"), 100);
  EXPECT_LT(percentage(removed, "remove_bloodbg.png"), 0.2);
}

TEST_F(Fase2ChainTest, TheCreamRemoverStaysOnItsLineWhenDraggedLeftOfIt) {
  const nlohmann::json left = dump("f2-03a-remover-left-of-line.json");
  expectAt(only(left, "cream_remover.png"), 429, 50);
  expectAt(only(left, "cream_remover_btn.png"), 1200, 50);
}

TEST_F(Fase2ChainTest, EndsWithAllFiveToolsApplied) {
  const nlohmann::json end = dump("f2-06-all-done.json");
  EXPECT_EQ(end.at("scene"), "Fase2");
  // Each tool spun away to the middle of the tooth; each button stays where its pick put it.
  for (const char* tool : {"blood_remover.png", "cream_filler.png", "cream_remover.png", "tool_dropper.png",
                           "tool_melter2.png"}) {
    SCOPED_TRACE(tool);
    const nlohmann::json& picture = only(end, tool);
    expectAt(picture, 384, 350);
    EXPECT_EQ(picture.at("scaleX").get<double>(), 0);
  }
  expectAt(only(end, "Blood_remover_btn.png"), 1000, 60);
  expectAt(only(end, "cream_filler_btn.png"), 1200, 60);
  expectAt(only(end, "cream_remover_btn.png"), 1200, 50);
  expectAt(only(end, "tool_droper_btn.png"), 1000, 60);
  expectAt(only(end, "tool_melter_btn.png"), 1000, 60);
  // The piece melted into the filling.
  const nlohmann::json& dropped = only(end, "tool.png");
  EXPECT_FALSE(dropped.at("visible").get<bool>());
  expectAt(dropped, 384, 360);
  const nlohmann::json& melted = only(end, "tool_after_melt.png");
  EXPECT_TRUE(melted.at("visible").get<bool>());
  expectAt(melted, 384, 285);
  // Five bursts, each hidden again; the melter's smoke hidden too.
  int bursts = 0;
  for (const nlohmann::json& child : layer(end).at("children")) {
    if (child.at("type").get<std::string>() != "ParticleSystem") continue;
    EXPECT_FALSE(child.at("visible").get<bool>());
    if (std::abs(child.at("scaleY").get<double>() - 0.5 * kY) < 1e-4) ++bursts;  // the smoke is flatter
  }
  EXPECT_EQ(bursts, 5);
  // The tools' sounds in order, none left playing.
  const std::vector<std::string> files = started(end);
  size_t next = 0;
  for (const char* sound : {"Blood Vaccume.m4a", "Cream Fill.m4a", "Vaccume.m4a", "Tool.m4a", "TOol Melter.m4a"}) {
    while (next < files.size() && files[next] != sound) ++next;
    EXPECT_LT(next, files.size()) << sound << " in order";
    ++next;
    EXPECT_FALSE(playing(end, sound)) << sound;
  }
  // The frame is back: the next button in its place.
  for (const nlohmann::json& child : layer(end).at("children")) {
    if (child.at("type").get<std::string>() == "VynButton" && child.at("z").get<int>() == 6) expectAt(child, 640, 860);
  }
}

}  // namespace
