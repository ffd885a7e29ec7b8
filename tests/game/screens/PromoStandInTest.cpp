// The stand-in of the cross-promotion service (tools/promo-service/serve.py) against the game:
// its reply reads back as the offer it was asked to serve, and the title screen shows it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/OpenUrl.h"
#include "engine/scene/Label.h"
#include "game/screens/PromoFixture.h"
#include "screens/PromoReply.h"
#include "support/ProcessRunner.h"

namespace {

// CTest names the source tree; run by hand from the usual build folder, it is the parent.
std::string standInScript() {
  const char* source = std::getenv("PELLIWIG_SOURCE");
  return (source ? std::string(source) : std::string(PELLIWIG_BUILD_DIR) + "/..") + "/tools/promo-service/serve.py";
}

// Running through env finds python3 on the PATH. The script's own options go last, since python3
// would take anything placed before the script as its own.
std::vector<std::string> standInCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"/usr/bin/env", "python3", standInScript()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

// serve.py listening on a free loopback port for as long as this object lives.
class StandInService {
 public:
  // Starts the script with its output on a pipe and returns once the port is known or reading it
  // has failed. Port 0 lets the system choose a free one, so parallel tests do not collide, and
  // the script's first line of output is the only way to learn which.
  explicit StandInService(const std::vector<std::string>& arguments) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argv = standInCommand(arguments);
    argv.insert(argv.end(), {"--port", "0"});
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      // execv wants a null-terminated array of pointers. These point into argv's strings, so argv
      // must stay unchanged until the call.
      std::vector<char*> args;
      for (std::string& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now; otherwise a script that died early would
    // never show up as end of file, and readPort would sit out its timeout.
    output_ = out[0];
    port_ = readPort();
  }

  // Waiting after the signal reaps the child, so no zombie is left and the script has ended before
  // the next test starts.
  ~StandInService() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
  }

  // A copy would signal the same process and close the same descriptor a second time.
  StandInService(const StandInService&) = delete;
  StandInService& operator=(const StandInService&) = delete;

  // 0 when the script did not say where it listens within ten seconds.
  int port() const { return port_; }

 private:
  // Reads up to the first line break, one byte at a time, with up to ten seconds for each byte. A
  // timeout, an error or end of file gives 0, as does a line without the loopback address.
  int readPort() {
    std::string line;
    char c = 0;
    pollfd watched{output_, POLLIN, 0};
    while (line.find('\n') == std::string::npos) {
      if (::poll(&watched, 1, 10000) <= 0 || ::read(output_, &c, 1) != 1) return 0;
      line.push_back(c);
    }
    const std::size_t at = line.find("127.0.0.1:");
    // The searched text is 10 characters long, so this points at the first digit, and atoi stops
    // at whatever follows the number.
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 10);
  }

  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
};

TEST(PromoStandInReplyTest, ItsReplyReadsBackAsTheOfferItServes) {
  struct Case {
    std::string name;
    std::string package;
  };
  // Thirty-five letters is the longest name that fits: its comma falls on byte 46, the last one
  // the parser looks at.
  const Case cases[] = {
      {"Trobix Game", "com.trobix.game"},
      {"A", "a.b"},
      {std::string(35, 'N'), "com.example.longest_name"},
      {"\xc3\x84rzte Spiel", "com.example.aerzte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult run = runProcess(standInCommand({"--print-body", "--name", c.name, "--package", c.package}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(nlohmann::json::parse(run.output), (nlohmann::json{{"Name", c.name}, {"Package", c.package}}));
    // The same output must also work for the game's positional reading. That parser drops the last
    // two bytes, so the output has to end in exactly a quote and a brace; a trailing line break
    // would leave a quote on the package.
    const PromoOffer offer = parsePromoReply(run.output);
    EXPECT_EQ(offer.name, c.name);
    EXPECT_EQ(offer.package, c.package);
  }
}

TEST(PromoStandInReplyTest, RefusesWhatTheGameCouldNotReadBack) {
  const std::vector<std::vector<std::string>> refused = {
      {"--name", std::string(36, 'N')}, {"--name", "Game, Two"},    {"--name", "Game: Two"},
      {"--name", "Say \"hi\""},          {"--name", "back\\slash"}, {"--name", ""},
      {"--package", "com"},              {"--package", "com.a&x=1"}, {"--package", "com.1a"},
      {"--port", "70000"},
  };
  for (const auto& arguments : refused) {
    SCOPED_TRACE(arguments[0] + " " + arguments[1]);
    std::vector<std::string> all = arguments;
    // With this option, a value that was wrongly accepted makes the script print and exit instead
    // of serving forever and hanging the test.
    all.push_back("--print-body");
    const ProcessResult run = runProcess(standInCommand(all));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // Exit code 2 alone proves little, since python3 also returns it when it cannot open the
    // script. The prefix shows that the script ran and refused the value.
    EXPECT_EQ(run.output.rfind("serve.py: ", 0), 0u) << "refused by the script itself: " << run.output;
  }
}

class PromoStandInTest : public PromoOfferTest {};

TEST_F(PromoStandInTest, TheTitleScreenShowsWhatTheStandInServes) {
  // Declared first in the test body so that the script keeps serving until the last check.
  StandInService service({"--name", "Tooth Fairy Rush", "--package", "com.example.toothfairy"});
  ASSERT_NE(service.port(), 0) << "serve.py did not start";
  home_ = launchAgainst(service.port());
  ASSERT_NE(home_, nullptr);
  ASSERT_TRUE(deliver());
  AlertView* alert = alertOn(home_);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->titlelabel->string(), "Tooth Fairy Rush");
  wait(0.5);
  tap(centreOf(alert->button1));
  frames(2);
  // The package has passed through the script, the HTTP client, the parser and the OK button, and
  // must come out unchanged in the store address.
  EXPECT_EQ(engine::openedUrls(), std::vector<std::string>{"market://details?id=com.example.toothfairy"});
}

}  // namespace
