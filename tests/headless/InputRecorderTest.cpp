/*
 * Writes a short session through InputRecorder to a temporary file, then parses that file with
 * parseScript and compares commands and numbers. The recorder lives in an inner block, so it is
 * destroyed before the file is read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/InputRecorder.h"
#include "headless/Script.h"

namespace {

TEST(InputRecorderTest, ARecordedSessionPlaysBackAsTheSameCommands) {
  const std::string path = (std::filesystem::temp_directory_path() / "pelliwig-recording.script").string();
  {
    InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    recorder.touch(0.5, "down", engine::Vec2(10.25f, 20.5f), 0);
    recorder.touch(0.5, "move", engine::Vec2(12, 22), 0);
    recorder.touch(0.75, "up", engine::Vec2(14, 24), 0);
    recorder.command(2.0, "back");
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const ScriptParseResult script = parseScript(text.str(), 320, 480);
  ASSERT_TRUE(script.ok()) << script.error;
  using Kind = ScriptCommand::Kind;
  std::vector<Kind> kinds;
  for (const auto& command : script.commands) kinds.push_back(command.kind);
  // The down and the first move share the time 0.5, so no Wait stands between them.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Units, Kind::Wait, Kind::Down, Kind::Move, Kind::Wait, Kind::Up, Kind::Wait,
                                      Kind::Back}));
  EXPECT_DOUBLE_EQ(script.commands[1].numbers[0], 0.5);
  EXPECT_EQ(script.commands[2].numbers, (std::vector<double>{10.25, 20.5}));
  // Recorded times count from the start while waits are gaps: 2.0 - 0.75 = 1.25.
  EXPECT_DOUBLE_EQ(script.commands[6].numbers[0], 1.25);
  std::remove(path.c_str());
}

}  // namespace
