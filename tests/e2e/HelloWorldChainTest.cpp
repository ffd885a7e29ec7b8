/*
 * Plays one scripted game and judges it afterwards from the files it left, touching no live game
 * object. The tests look up sprites by picture name in the JSON dumps and compare place, opacity,
 * scale and visibility with fixed values. Two of them look at moments in mid-play when a tool is
 * put back too soon; the long one goes through the final dump tool by tool, then through the
 * particle systems and the log of started sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/ChainRun.h"

// The headless runner plays the first treatment scene from the title screen to the last of its
// eight tools, following tests/e2e/scripts/helloworld-chain.script; its dumps show every tool
// finished and its shots show each step.
namespace {

using chain::expectAt;
using chain::only;
using chain::playing;
using chain::started;
using chain::withTexture;

// Listed in the order of play, because the test over this list is about each shot against the one
// before it. A new shot belongs at its place in the script, not at the end.
const char* const kShots[] = {
    "hw-00-start.png",          "hw-01a-lamp-on-its-spot.png", "hw-01b-lamp-switched-on.png",
    "hw-02-skin-wrapper.png",   "hw-03-tongue-presser.png",    "hw-04a-injection-in.png",
    "hw-04b-injection-empty.png", "hw-05-scanner.png",         "hw-06-braces.png",
    "hw-07a-dryer-blowing.png", "hw-07b-dryer-done.png",       "hw-08a-drilling.png",
    "hw-08b-drill-done.png",    "hw-09-all-done.png",
};

class HelloWorldChainTest : public ChainTest<HelloWorldChainTest> {
 public:
  // The class hands itself to ChainTest as template argument, so the base can read this name
  // statically. That is why it is public while the helper below is protected.
  static constexpr const char* kScript = "helloworld-chain.script";

 protected:
  static const nlohmann::json& layer(const nlohmann::json& dump) { return chain::layer(dump); }
};

TEST_F(HelloWorldChainTest, EveryStepLeavesAShotThatDiffersFromTheStepBefore) {
  chain::expectEachShotDiffers(*run_, kShots, 0.5);
}

TEST_F(HelloWorldChainTest, TheDryerGivenBackEarlyWaitsInTheCommonSlot) {
  const nlohmann::json given = dump("hw-07a-dryer-given-back.json");
  // The button waits in the slot while the tool's own picture is parked at negative coordinates,
  // outside the page. The sound has to be checked apart from that, since hiding the picture says
  // nothing about it.
  expectAt(only(given, "Dryer_btn.png"), 384, 60);
  expectAt(only(given, "Dryer.png"), -300, -300);
  EXPECT_FALSE(playing(given, "Dryer.mp3"));
}

TEST_F(HelloWorldChainTest, TheDrillGivenBackEarlyLeavesTheSpotItDrilled) {
  const nlohmann::json given = dump("hw-08a-drill-given-back.json");
  expectAt(only(given, "Drill_btn.png"), 384, 60);
  const nlohmann::json& spot = only(given, "Drilled-effect-on-Dent.png");
  // A scale above 0 means the drilling done so far is kept when the tool goes back. The mark moves
  // to (5000, 5000) only later, as the final dump shows.
  EXPECT_GT(spot.at("scaleX").get<double>(), 0);
  expectAt(spot, 371, 311);
  EXPECT_FALSE(playing(given, "Drill.m4a"));
}

TEST_F(HelloWorldChainTest, EndsWithAllEightToolsFinished) {
  // Kept in a local for the whole test: withTexture gives pointers to nodes, so the dump has to
  // outlive the look-ups below.
  const nlohmann::json end = dump("hw-09-all-done.json");
  EXPECT_EQ(end.at("scene"), "HelloWorld");
  {
    // The braces around each tool end its SCOPED_TRACE, so a failure names just the tool it
    // belongs to.
    SCOPED_TRACE("lamp: switched on, sent off when the injection was done");
    const nlohmann::json& lamp = only(end, "light_on.png");
    expectAt(lamp, -300, -300);
    EXPECT_EQ(lamp.at("opacity").get<int>(), 0);
  }
  {
    SCOPED_TRACE("skin wrapper: applied, sent off with the lamp; the top skin wrapped");
    expectAt(only(end, "Tongue_Wrapper.png"), -300, -300);
    EXPECT_TRUE(only(end, "Top_Skin_Wrappin_7.png").at("visible").get<bool>());
  }
  {
    SCOPED_TRACE("tongue presser: applied and gone");
    // Parking places differ from tool to tool: this one ends at (-200, -200), the lamp at (-300,
    // -300).
    expectAt(only(end, "Tongue_Press.png"), -200, -200);
  }
  {
    SCOPED_TRACE("injection: inserted and emptied");
    for (const char* part : {"Injection_1.png", "Injection_2.png", "Injection_3.png", "Injection_4.png"}) {
      EXPECT_EQ(only(end, part).at("opacity").get<int>(), 0) << part;
    }
    expectAt(only(end, "Injection_btn.png"), -351, -265);
  }
  {
    SCOPED_TRACE("scanner: placed, gone down when the drill was done");
    for (const char* part : {"1_scanner.png", "2_scanner.png", "3_scanner.png"}) expectAt(only(end, part), 384, -1000);
  }
  {
    SCOPED_TRACE("braces: fitted, then cleared away with the tooth close-up");
    const nlohmann::json& button = only(end, "Braces_Fitter_btn.png");
    EXPECT_FALSE(button.at("visible").get<bool>());
    expectAt(button, -300, -300);
    for (const char* part : {"1_Braces_Frontside.png", "3_Braces_backside.png", "2_Dent.png"}) {
      expectAt(only(end, part), 5000, 5000);
    }
  }
  {
    SCOPED_TRACE("dryer: done and sent off");
    const nlohmann::json& dryer = only(end, "Dryer.png");
    expectAt(dryer, -300, -300);
    // Compared exactly: a shrinking stopped one frame early would leave a small scale and fail
    // here.
    EXPECT_EQ(dryer.at("scaleX").get<double>(), 0);
  }
  {
    SCOPED_TRACE("drill: done and sent off");
    // The drill may end on either of its two pictures, so both names are gathered and exactly one
    // node must come out. The ASSERT also keeps front() from being called on an empty list.
    std::vector<const nlohmann::json*> drill = withTexture(end, "Drill.png");
    for (const nlohmann::json* frame : withTexture(end, "Drill2.png")) drill.push_back(frame);
    ASSERT_EQ(drill.size(), 1u);
    expectAt(*drill.front(), -300, -300);
    EXPECT_EQ(drill.front()->at("scaleX").get<double>(), 0);
    expectAt(only(end, "Drilled-effect-on-Dent.png"), 5000, 5000);
  }
  // Five tools ended with a burst; each burst stays, hidden. The dryer's air stream is gone.
  int bursts = 0;
  // Counts direct children of the layer, so one particle system too many makes six and fails.
  for (const nlohmann::json& child : layer(end).at("children")) {
    if (child.at("type").get<std::string>() != "ParticleSystem") continue;
    ++bursts;
    EXPECT_FALSE(child.at("visible").get<bool>());
  }
  EXPECT_EQ(bursts, 5);
  // The tools' sounds in order, and no looping one left playing.
  const std::vector<std::string> files = started(end);
  // Walks the log once: other sounds may lie between, but each name must come after the one before
  // it. Dryer.mp3 and Drill.m4a stand twice and so need two separate starts. If a name is missing,
  // next runs past the end and the later names fail too, without an access out of range.
  size_t next = 0;
  for (const char* sound : {"Light Switch.m4a", "ouch_soundspeed.mp3", "injection.m4a", "Scanner.m4a", "Dryer.mp3",
                            "Dryer.mp3", "Drill.m4a", "Drill.m4a"}) {
    while (next < files.size() && files[next] != sound) ++next;
    EXPECT_LT(next, files.size()) << sound << " in order";
    ++next;
  }
  EXPECT_FALSE(playing(end, "Dryer.mp3"));
  EXPECT_FALSE(playing(end, "Drill.m4a"));
  int lastDrill = 0;
  for (const nlohmann::json& effect : end.at("state").at("effects").at("started")) {
    // Later entries overwrite earlier ones, so the id of the last start remains.
    if (effect.at("file").get<std::string>() == "Drill.m4a") lastDrill = effect.at("id").get<int>();
  }
  // The drill was started twice; the scene must hold the id of the newer sound, not of the first.
  EXPECT_EQ(end.at("state").at("drillsound").get<int>(), lastDrill);
}

}  // namespace
