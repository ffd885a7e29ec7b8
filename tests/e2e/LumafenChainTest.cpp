#include <gtest/gtest.h>

#include <string>

#include "e2e/ChainRun.h"

// The headless runner plays from the title screen into the dark throat and, following
// tests/e2e/scripts/lumafen-chain.script, steers the light onto each of the twelve defects with
// the joystick and removes it with its tool; a shot shows each tool at work and the dumps show
// every defect gone.
namespace {

using chain::only;

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

struct Step {
  const char* shot;
  const char* defect;  // its picture
  double refX, refY;   // where it lies
};

const Step kSteps[] = {
    {"lf-01-pimple1-laser.png", "PIMPLE1.png", 350, 555}, {"lf-02-pimple2-laser.png", "PIMPLE2.png", 207, 383},
    {"lf-03-pimple3-laser.png", "PIMPLE3.png", 605, 230}, {"lf-04-injury1-tube.png", "INJURY1.png", 135, 535},
    {"lf-05-injury2-tube.png", "INJURY2.png", 680, 365},  {"lf-06-germ1-drill.png", "BUG1.png", 110, 812},
    {"lf-07-germ2-drill.png", "BUG2.png", 575, 715},      {"lf-08-germ3-drill.png", "BUG3.png", 527, 496},
    {"lf-09-germ4-drill.png", "BUG4.png", 100, 288},      {"lf-10-dust1-cotton.png", "DUST1.png", 349, 750},
    {"lf-11-dust2-cotton.png", "DUST2.png", 695, 551},    {"lf-12-dust3-cotton.png", "DUST3.png", 365, 281},
};

class LumafenChainTest : public ChainTest<LumafenChainTest> {
 public:
  static constexpr const char* kScript = "lumafen-chain.script";
};

bool dark(const uint8_t* pixel) { return pixel[0] + pixel[1] + pixel[2] == 0; }

TEST_F(LumafenChainTest, StartsInTheDarkWithOnlyTheLightShowingTheThroat) {
  const nlohmann::json start = dump("lf-00-start.json");
  EXPECT_EQ(start.at("scene"), "LumafenPhase5");
  const engine::Image shot = run_->shot("lf-00-start.png");
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 480);
  // The light's middle (300, 510) shows the throat; the far left middle of the page is dark.
  EXPECT_FALSE(dark(shot.pixel(125, 480 - 239)));
  EXPECT_TRUE(dark(shot.pixel(10, 480 - 239)));
}

TEST_F(LumafenChainTest, AStrayTouchSteersNothing) {
  const nlohmann::json stray = dump("lf-00-stray-touch.json");
  const nlohmann::json& light = only(stray, "Round.png");
  EXPECT_NEAR(light.at("x").get<double>(), 300 * kX, 0.05);
  EXPECT_NEAR(light.at("y").get<double>(), 510 * kY, 0.05);
  const nlohmann::json& knob = only(stray, "Joystick_Move.png");
  EXPECT_NEAR(knob.at("x").get<double>(), 595 * kX, 0.05);
  EXPECT_NEAR(knob.at("y").get<double>(), 825 * kY, 0.05);
}

// Each shot shows its defect lit (not dark) with the light over it, and differs from the last.
TEST_F(LumafenChainTest, EveryToolIsShownAtWorkOnItsDefectUnderTheLight) {
  engine::Image previous = run_->shot("lf-00-start.png");
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.shot);
    const engine::Image shot = run_->shot(step.shot);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 480);
    const int x = static_cast<int>(step.refX * kX);
    const int y = 480 - 1 - static_cast<int>(step.refY * kY);
    EXPECT_FALSE(dark(shot.pixel(x, y)));
    EXPECT_GT(meanDifference(previous, shot), 0.5);
    previous = shot;
  }
}

TEST_F(LumafenChainTest, ARemovedGermLeavesABurstWhereItWas) {
  const engine::Image working = run_->shot("lf-06-germ1-drill.png");
  const engine::Image burst = run_->shot("lf-06b-germ1-burst.png");
  EXPECT_GT(meanDifference(working, burst), 0.5);
}

TEST_F(LumafenChainTest, EndsWithAllTwelveDefectsRemoved) {
  const nlohmann::json end = dump("lf-13-all-done.json");
  EXPECT_EQ(end.at("scene"), "LumafenPhase5");
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.defect);
    const nlohmann::json& defect = only(end, step.defect);
    EXPECT_NEAR(defect.at("x").get<double>(), 10000 * kX, 0.05);
    EXPECT_NEAR(defect.at("y").get<double>(), 10000 * kY, 0.05);
    // Dust spots are only moved away; the others are hidden too.
    const bool dust = std::string(step.defect).rfind("DUST", 0) == 0;
    EXPECT_EQ(defect.at("visible").get<bool>(), dust);
  }
  // Every tool is back at its rest and hidden; the buttons show their own pictures.
  for (const char* tool : {"COTTONSTICK.png", "tube.png", "LASER.png"}) {
    EXPECT_FALSE(only(end, tool).at("visible").get<bool>()) << tool;
  }
  for (const char* button : {"COTTONSTICKBTN.png", "tubebtn.png", "laserbtn.png", "drillbtn.png"}) only(end, button);
}

}  // namespace
