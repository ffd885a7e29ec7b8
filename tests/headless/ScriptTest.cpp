/*
 * Exercises parseScript on whole scripts: the kind and arguments of each command, the conversion
 * of reference units, and the exact error messages. The two numbers passed after the text are the
 * width and height that reference coordinates are scaled to. A result holds either commands in
 * script order or an error that names the line.
 */
#include <gtest/gtest.h>

#include "headless/Script.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptTest, ParsesEveryCommand) {
  const ScriptParseResult result = parseScript(
      "# a comment\n"
      "wait 1.5\n"
      "down 10 20\nmove 11 21 2 # trailing comment\nup 12 22 2\n"
      "tap 5 6\ndrag 1 2 3 4 0.5\nglide 4 3 2 1 0.25\n"
      "back\nbackground\nforeground\n\n"
      "shot a.png\ndump b.json\n"
      "cancel 7 8 1\nsurface 640 960\n",
      320, 480);
  ASSERT_TRUE(result.ok()) << result.error;
  const std::vector<Kind> kinds = {Kind::Wait,       Kind::Down,       Kind::Move, Kind::Up,   Kind::Tap,
                                   Kind::Drag,       Kind::Glide,      Kind::Back, Kind::Background,
                                   Kind::Foreground, Kind::Shot,       Kind::Dump, Kind::Cancel, Kind::Surface};
  ASSERT_EQ(result.commands.size(), kinds.size());
  // The comment and the blank line yield no command, so indexes here run over commands and not
  // over script lines.
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(result.commands[i].kind, kinds[i]) << i;
  EXPECT_EQ(result.commands[2].touchId, 2);
  EXPECT_EQ(result.commands[2].numbers, (std::vector<double>{11, 21}));
  EXPECT_EQ(result.commands[2].line, 4);
  EXPECT_EQ(result.commands[10].file, "a.png");
  EXPECT_EQ(result.commands[12].touchId, 1);
  EXPECT_EQ(result.commands[13].numbers, (std::vector<double>{640, 960}));
}

TEST(ScriptTest, ReferenceUnitsConvertCoordinatesButNotDurations) {
  const ScriptParseResult result = parseScript("units ref\ntap 384 512\ndrag 0 1024 768 0 2\nunits points\ntap 1 2\n", 320, 480);
  ASSERT_TRUE(result.ok()) << result.error;
  // Reference space is 768 by 1024, so x becomes 384 * 320 / 768 = 160 and y becomes 512 * 480 /
  // 1024 = 240. The units command itself takes index 0.
  EXPECT_EQ(result.commands[1].numbers, (std::vector<double>{160, 240}));
  // The last number of a drag is its duration, so 2 stays 2 while the four coordinates are scaled.
  EXPECT_EQ(result.commands[2].numbers, (std::vector<double>{0, 480, 320, 0, 2}));
  EXPECT_EQ(result.commands[4].numbers, (std::vector<double>{1, 2}));
}

TEST(ScriptTest, ErrorsNameTheLine) {
  // Each script breaks one rule. "nan" has to be refused as a number, because it compares false
  // with both limits and would slip through a range check. The script with two leading newlines
  // shows that blank lines count towards the reported line.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
      {"tap 1 x\n", "line 1: bad number \"x\""},
      {"tap 1\n", "line 1: tap takes 2 numbers"},
      {"down 1 2 3 4\n", "line 1: down takes 2 to 3 numbers"},
      {"wait -1\n", "line 1: a duration cannot be negative"},
      {"wait nan\n", "line 1: bad number \"nan\""},
      {"wait 1e300\n", "line 1: a duration can be at most 3600 seconds"},
      {"tap 1 1\nwait 1e15\n", "line 2: a duration can be at most 3600 seconds"},
      {"drag 1 2 3 4 3600.5\n", "line 1: a duration can be at most 3600 seconds"},
      {"\n\ndown 1 2 1.5\n", "line 3: a touch id is a whole number from 0 to 1000"},
      {"units inches\n", "line 1: units must be \"points\" or \"ref\""},
      {"surface 10 480\n", "line 1: a surface side is a whole number of pixels from 16 to 8192"},
      {"surface 320.5 480\n", "line 1: a surface side is a whole number of pixels from 16 to 8192"},
      {"shot\n", "line 1: shot takes one argument"},
  };
  for (const auto& c : cases) {
    const ScriptParseResult result = parseScript(c.script, 320, 480);
    EXPECT_EQ(result.error, c.error) << c.script;
  }
  // The limit is inclusive: 3600 passes for both wait and drag, while 3600.5 fails in the table
  // above.
  EXPECT_TRUE(parseScript("wait 3600\ndrag 1 2 3 4 3600\n", 320, 480).ok());
}

}  // namespace
