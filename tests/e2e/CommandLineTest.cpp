/*
 * Starts the game binary with good and bad command lines and judges each run by its exit code and
 * its output alone. Help must end with 0; arguments that are refused must end with 2 and a message
 * that says what was wrong. Every run goes through one helper that blanks the display variables,
 * so a wrong argument has to be caught before any window is tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProcessRunner.h"

namespace {

bool mentions(const ProcessResult& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

// No display: a run that got as far as a window would fail there with another message.
ProcessResult runWithoutDisplay(std::vector<std::string> arguments) {
  // The list is a copy, so putting the program in front leaves the caller's arguments as they
  // were.
  arguments.insert(arguments.begin(), gameBinary());
  return runProcess(arguments, {"DISPLAY=", "WAYLAND_DISPLAY="});
}

TEST(CommandLineTest, TheHelpNamesEveryOptionWithItsDefault) {
  const ProcessResult help = runWithoutDisplay({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  struct Option {
    const char* name;
    const char* fallback;
  };
  // The value word belongs to the name searched for: plain "--monkey" would also match inside
  // "--monkey-script FILE".
  for (const Option& option : {Option{"--headless", ""}, Option{"--script FILE", "none"},
                               Option{"--assets DIR", "build/assets"}, Option{"--data-dir DIR", "~/.local/share/pelliwig"},
                               Option{"--size WxH", "400x600"}, Option{"--record FILE", "none"},
                               Option{"--seed N", "random"}, Option{"--promo-host HOST[:PORT]", "PELLIWIG_PROMO_HOST"},
                               Option{"--renderer cpu|gles", "cpu"}, Option{"--monkey SEED", "off"},
                               Option{"--events N", "1000"}, Option{"--monkey-script FILE", "monkey-SEED.script"}}) {
    SCOPED_TRACE(option.name);
    const auto line = help.output.find(option.name);
    ASSERT_NE(line, std::string::npos) << help.output;
    // Cuts from the option to the end of its line, so a default printed on another line does not
    // count. If no newline follows, npos - line is still large enough for substr to take the rest.
    const std::string text = help.output.substr(line, help.output.find('\n', line) - line);
    // An empty fallback skips this check. For "--seed N" the line must contain "=random".
    if (*option.fallback) {
      EXPECT_NE(text.find(std::string("=") + option.fallback), std::string::npos) << text;
    }
  }
  EXPECT_TRUE(mentions(runWithoutDisplay({"-h"}), "--promo-host HOST[:PORT]"));
}

TEST(CommandLineTest, AMissingScriptOrAssetsFolderStopsBeforeAWindowOpens) {
  TemporaryDirectory dir;
  // A script that does exist, for the last case below: it has to pass the script check so that the
  // missing assets folder is what stops the run.
  writeTextFile(dir.file("run.script"), "wait 0.1\n");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  for (const Case& wrong :
       {Case{{"--script", dir.file("absent.script")}, "--script: no such file"},
        Case{{"--headless", "--script", dir.file("absent.script")}, "--script: no such file"},
        Case{{"--script", dir.path()}, "--script: no such file"},
        Case{{"--assets", dir.file("absent")}, "--assets: no such folder or archive"},
        Case{{"--assets", dir.file("absent.zip!assets/")}, "--assets: no such folder or archive"},
        Case{{"--script", dir.file("run.script"), "--assets", dir.file("absent")}, "--assets: no such folder"}}) {
    SCOPED_TRACE(wrong.message);
    const ProcessResult run = runWithoutDisplay(wrong.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(mentions(run, wrong.message)) << run.output;
  }
}

TEST(CommandLineTest, UnknownOptionsAndMissingValuesAreRefused) {
  // One of each kind: an unknown option, a word that is no option, an option without its value,
  // and a value that is no number.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--fly"}, std::vector<std::string>{"loose"},
                                                std::vector<std::string>{"--size"}, std::vector<std::string>{"--seed", "x"}}) {
    SCOPED_TRACE(wrong.front());
    const ProcessResult run = runWithoutDisplay(wrong);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(mentions(run, "--help")) << run.output;
  }
  // Pointing to the help is not enough: the message must also repeat the option it did not know.
  EXPECT_TRUE(mentions(runWithoutDisplay({"--fly"}), "--fly"));
}

}  // namespace
