/*
 * Runs the game as a separate process that feeds itself random events from a seed, and judges it
 * by its exit code, its printed output and the script it writes. The fixture builds the command
 * line and gives each test its own temporary directory, which the runs inside one test share. One
 * group repeats a longer run for several seeds; the others compare runs with each other and try
 * bad arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProcessRunner.h"

namespace {

// Every scene of the game; a short monkey run must see each of them.
const char* const kScenes[] = {"HomeScreen", "CharSelectionScreen", "HelloWorld", "Fase2",
                               "Fase3",      "LumafenPhase5",       "Fase4",      "Design"};

class MonkeyTest : public ::testing::Test {
 protected:
  // The extra arguments go at the end, after the fixed ones. Runs started by the same test use the
  // same data folder.
  ProcessResult monkey(unsigned seed, long events, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv = {gameBinary(),         "--monkey",   std::to_string(seed),
                                     "--events",           std::to_string(events),
                                     "--data-dir",         dir_.file("data"),
                                     "--assets",           assetsDirectory()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return runProcess(argv, {}, dir_.path());
  }

  TemporaryDirectory dir_;
};

// Adds the seed parameter on top of MonkeyTest, which stays a plain fixture for the TEST_F tests
// below.
class MonkeySeedTest : public MonkeyTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(MonkeySeedTest, AShortRunPlaysEverySceneWithoutAFault) {
  const unsigned seed = GetParam();
  const ProcessResult run = monkey(seed, 2000);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("monkey seed " + std::to_string(seed) + ": 2000 events"), std::string::npos) << run.output;
  for (const char* scene : kScenes) {
    // The blanks on both sides pin the whole name, so a longer word that merely contains it does
    // not count.
    EXPECT_NE(run.output.find(std::string("  ") + scene + " "), std::string::npos) << scene << "\n" << run.output;
  }
  // A run that passed leaves no script behind.
  EXPECT_TRUE(readTextFile(dir_.file("monkey-" + std::to_string(seed) + ".script")).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::Values(3u, 5u, 8u));

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGameAndItsScriptReplays) {
  const ProcessResult first = monkey(4, 300, {"--monkey-script", dir_.file("first.script")});
  const ProcessResult second = monkey(4, 300, {"--monkey-script", dir_.file("second.script")});
  // The run with another seed is the counter-check: a game that ignored its seed would pass the
  // comparison of the first two.
  const ProcessResult other = monkey(9, 300, {"--monkey-script", dir_.file("other.script")});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string played = readTextFile(dir_.file("first.script"));
  // Two scripts without events would be equal and prove nothing, so at least one tap is required
  // first.
  ASSERT_NE(played.find("\ntap "), std::string::npos) << played.substr(0, 500);
  // The first line names the script file; the events after it must match.
  const auto events = [](const std::string& text) { return text.substr(text.find('\n')); };
  // With no line break in the text, find gives npos and substr throws, so an empty script fails
  // the test instead of comparing as equal.
  EXPECT_EQ(events(played), events(readTextFile(dir_.file("second.script"))));
  EXPECT_NE(events(played), events(readTextFile(dir_.file("other.script"))));
  // The memory figures of the progress lines may differ; the summary may not.
  const auto summary = [](const std::string& output) { return output.substr(output.find("seconds of game time")); };
  EXPECT_EQ(summary(first.output), summary(second.output));

  // The replay gets the seed of the first run as well as its script, and is judged by its exit
  // code alone.
  const ProcessResult replay = runProcess({gameBinary(), "--headless", "--seed", "4", "--script",
                                           dir_.file("first.script"), "--data-dir", dir_.file("data"), "--assets",
                                           assetsDirectory()},
                                          {}, dir_.path());
  EXPECT_EQ(replay.exitCode, 0) << replay.output.substr(0, 2000);
}

TEST_F(MonkeyTest, WrongArgumentsAreRefused) {
  // One value is no number at all, the other is a number below zero; both must end in the same
  // message.
  for (const std::vector<std::string>& argv : {std::vector<std::string>{gameBinary(), "--monkey", "x"},
                                               std::vector<std::string>{gameBinary(), "--monkey", "1", "--events", "-5"}}) {
    const ProcessResult run = runProcess(argv);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("wants a whole number"), std::string::npos) << run.output;
  }
}

}  // namespace
