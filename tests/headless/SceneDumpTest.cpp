/*
 * Checks the JSON text that dumpSceneAndState returns when no scene is running: its key order,
 * string escaping, float formatting and clock rounding. Tests set shared game state or open URLs,
 * take a dump and parse it back. That state is global, so the fixture resets it on both sides of a
 * test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/platform/OpenUrl.h"
#include "headless/SceneDump.h"

// The dump of the game state with no scene running: what the game hands to the outside world
// and its shared values, read back with the same library that tests read every dump with.
namespace {

class SceneDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameGlobals();
    engine::clearOpenedUrls();
  }
  // Running the same reset afterwards keeps opened URLs and changed globals from leaking into
  // tests outside this fixture.
  void TearDown() override { SetUp(); }
};

// Takes ordered_json because it keeps keys as they stood in the text; plain nlohmann::json sorts
// them, which would hide a wrong order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST_F(SceneDumpTest, KeepsTheKeysInTheirDocumentedOrder) {
  const std::string text = dumpSceneAndState(1);
  ASSERT_EQ(text.back(), '\n');
  // The first newline is also the last character, so there is none inside the dump.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
  const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(keysOf(dump), (std::vector<std::string>{"scene", "time", "state", "nodes"}));
  EXPECT_EQ(keysOf(dump.at("state")),
            (std::vector<std::string>{"soundflag", "char_selected", "alertopen", "getposX", "getposY", "drillsound",
                                      "music", "effects", "urls", "java"}));
  EXPECT_EQ(keysOf(dump.at("state").at("music")), (std::vector<std::string>{"file", "playing", "loop", "volume"}));
  EXPECT_EQ(keysOf(dump.at("state").at("effects")), (std::vector<std::string>{"volume", "started", "playing"}));
  EXPECT_EQ(dump.at("scene"), "");
  EXPECT_TRUE(dump.at("nodes").is_object());
  EXPECT_TRUE(dump.at("nodes").empty());
}

TEST_F(SceneDumpTest, TextsHandedOutsideReadBackUnchanged) {
  // The text with a NUL inside needs its length of 8 spelled out, since building a string from the
  // bare literal would stop after "nul".
  const std::vector<std::string> texts = {"quote \" and backslash \\", "line\nbreak\ttab\r",
                                          std::string("nul\0byte", 8), "control \x01\x1f",
                                          "caf\xc3\xa9 \xe2\x9c\x93"};
  for (const std::string& text : texts) engine::openURL(text);
  const nlohmann::json dump = nlohmann::json::parse(dumpSceneAndState(0));
  EXPECT_EQ(dump.at("state").at("urls").get<std::vector<std::string>>(), texts);
}

TEST_F(SceneDumpTest, ABrokenUtf8TextIsWrittenWithAReplacementCharacter) {
  engine::openURL("bad \xff byte");
  std::string text;
  // By default the library throws when it serializes invalid UTF-8, and the byte 0xff can't occur
  // in valid UTF-8. The dump must instead carry U+FFFD, the bytes EF BF BD, in its place.
  ASSERT_NO_THROW(text = dumpSceneAndState(0));
  const nlohmann::json dump = nlohmann::json::parse(text);
  EXPECT_EQ(dump.at("state").at("urls").at(0), "bad \xef\xbf\xbd byte");
}

TEST_F(SceneDumpTest, FloatsReadBackAsTheSameFloatInTheirShortestForm) {
  struct Case {
    float value;
    const char* written;
  };
  const Case cases[] = {
      {0.1f, "0.1"},           {320.0f / 768, "0.41666666"}, {53.90625f, "53.90625"},
      {-416.66666f, "-416.66666"}, {160.0f, "160.0"},         {1e-7f, "1e-07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    getposX = c.value;
    const std::string text = dumpSceneAndState(0);
    // Matching from the key to the comma pins the whole number: 0.1f written as 0.10000000149
    // would not match "0.1,".
    EXPECT_NE(text.find(std::string("\"getposX\":") + c.written + ","), std::string::npos) << text;
    // JSON numbers are read as doubles, so the value is narrowed before it is compared with the
    // original float.
    EXPECT_EQ(static_cast<float>(nlohmann::json::parse(text).at("state").at("getposX").get<double>()), c.value);
  }
}

TEST_F(SceneDumpTest, TheClockReadsAsTheTimeWaitedFor) {
  double clock = 0;
  for (int frame = 0; frame < 150; ++frame) clock += 1.0 / 60;
  ASSERT_NE(clock, 2.5) << "the sum of frame steps carries its rounding";
  // 150 frames of 1/60 second make 2.5 seconds, but the sum is slightly off; the dump has to round
  // that error away.
  EXPECT_EQ(nlohmann::json::parse(dumpSceneAndState(clock)).at("time").get<double>(), 2.5);
}

}  // namespace
