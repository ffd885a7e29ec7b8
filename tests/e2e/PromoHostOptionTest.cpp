/*
 * Starts the game with different values for one option and looks at the exit code and the printed
 * text: 2 for a refused command line, 0 for an accepted one. Values go through runWithPromoHost,
 * whose half-second script lets an accepted run end by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProcessRunner.h"

namespace {

ProcessResult runWithPromoHost(const std::string& host, const TemporaryDirectory& dir) {
  writeTextFile(dir.file("run.script"), "wait 0.5\n");
  return runProcess({gameBinary(), "--headless", "--script", dir.file("run.script"), "--data-dir", dir.file("data"),
                     "--assets", assetsDirectory(), "--promo-host", host},
                    {}, dir.path());
}

TEST(PromoHostOptionTest, RefusesAnythingButHostAndPort) {
  TemporaryDirectory dir;
  // Ports 0 and 99999 lie outside 1 to 65535, 1.2.3 is one part short of an IPv4 address, and a
  // bracketed IPv6 address is refused as well. The others carry a path, a query, a user name or a
  // blank.
  for (const char* host : {"evil.example/x", "user@host", "host:0", "host:99999", "1.2.3", "[::1]:80", "a b",
                           "host/TrobixService.aspx?x=", "host:80/x"}) {
    SCOPED_TRACE(host);
    const ProcessResult run = runWithPromoHost(host, dir);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--promo-host wants HOST or HOST:PORT"), std::string::npos) << run.output;
  }
}

// Only loopback names: a run must never wait on a real name lookup.
TEST(PromoHostOptionTest, AcceptsAHostAPortOrNothing) {
  TemporaryDirectory dir;
  // The empty string is still a value and is accepted, unlike the option with nothing after it in
  // the next test.
  for (const char* host : {"127.0.0.1:9", "localhost", "localhost:9", ""}) {
    SCOPED_TRACE(host);
    const ProcessResult run = runWithPromoHost(host, dir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

TEST(PromoHostOptionTest, NeedsAValueAndIsListedInTheUsage) {
  TemporaryDirectory dir;
  const ProcessResult missing = runProcess({gameBinary(), "--promo-host"}, {}, dir.path());
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.output.find("--promo-host"), std::string::npos) << missing.output;
  const ProcessResult help = runProcess({gameBinary(), "--help"}, {}, dir.path());
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--promo-host HOST[:PORT]"), std::string::npos) << help.output;
}

}  // namespace
