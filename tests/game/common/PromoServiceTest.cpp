/*
 * Checks which promo service hosts are accepted and how the accepted one becomes the request URL.
 * The first test tries the validator alone on a table; the others go through the setter, which
 * changes a process-wide host and logs what it refuses. Their fixture therefore saves the host and
 * log sink and puts them back.
 */
#include "common/PromoService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

TEST(PromoServiceTest, HostIsAHostNameOrIpv4WithAnOptionalPort) {
  struct Case {
    std::string host;
    bool valid;
  };
  // Labels may have 63 characters, the whole name 253, and a port runs from 1 to 65535. The
  // replace calls put dots at 60, 120, 180 and 240, which keeps each label at 60 characters or
  // fewer, so that only the total of 253 or 254 decides.
  const Case cases[] = {
      {"127.0.0.1", true},
      {"127.0.0.1:8080", true},
      {"localhost", true},
      {"localhost:1", true},
      {"promo.example.com:65535", true},
      {"a-b.example", true},
      {"0.0.0.0", true},
      {"255.255.255.255", true},
      {"1.2.3.com", true},
      {std::string(63, 'a') + ".com", true},
      {std::string(64, 'a') + ".com", false},
      {std::string(253, 'a').replace(60, 1, ".").replace(120, 1, ".").replace(180, 1, ".").replace(240, 1, "."), true},
      {std::string(254, 'a').replace(60, 1, ".").replace(120, 1, ".").replace(180, 1, ".").replace(240, 1, "."), false},
      {"", false},
      {":8080", false},
      {"host:", false},
      {"host:0", false},
      {"host:65536", false},
      {"host:123456", false},
      {"host:80:81", false},
      {"host:8a", false},
      {"host:-1", false},
      {"256.1.1.1", false},
      {"1.2.3", false},
      {"1.2.3.4.5", false},
      {"01.2.3.4", false},
      {"-a.com", false},
      {"a-.com", false},
      {"a..b", false},
      {"a.b.", false},
      {".a.b", false},
      {"user@host", false},
      {"host/path", false},
      {"host/TrobixService.aspx?", false},
      {"host?x", false},
      {"host#x", false},
      {"ho st", false},
      {"host\n", false},
      {"[::1]:80", false},
      {"h\xc3\xb6st", false},
      {"host_name", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(isValidServiceHost(c.host), c.valid);
  }
}

class PromoServiceSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHost_ = promoServiceHost();
    // The sink captures this fixture, so it must be taken out again before the fixture is
    // destroyed.
    previousSink_ = engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(previousSink_);
    setPromoServiceHost(previousHost_);
  }
  std::vector<std::string> lines_;

 private:
  std::string previousHost_;
  engine::LogSink previousSink_;
};

TEST_F(PromoServiceSettingTest, AValidHostMakesTheRequestUrl) {
  EXPECT_TRUE(setPromoServiceHost("127.0.0.1:8080"));
  EXPECT_EQ(promoServiceHost(), "127.0.0.1:8080");
  EXPECT_EQ(promoServiceUrl(), "http://127.0.0.1:8080/TrobixService.aspx");
  EXPECT_TRUE(setPromoServiceHost("promo.example.com"));
  EXPECT_EQ(promoServiceUrl(), "http://promo.example.com/TrobixService.aspx");
  EXPECT_TRUE(lines_.empty());
}

// The setter accepts an empty host as "no service", although the validator alone calls it invalid.
TEST_F(PromoServiceSettingTest, NoHostMeansNoUrl) {
  EXPECT_TRUE(setPromoServiceHost(""));
  EXPECT_EQ(promoServiceUrl(), "");
}

// The URL must still be that of the first host, and the control byte must reach the log as the
// four characters \x01, not raw.
TEST_F(PromoServiceSettingTest, AnInvalidHostIsLoggedAndKeepsThePreviousOne) {
  ASSERT_TRUE(setPromoServiceHost("127.0.0.1:8080"));
  EXPECT_FALSE(setPromoServiceHost("evil.example/x?y=\x01"));
  EXPECT_EQ(promoServiceUrl(), "http://127.0.0.1:8080/TrobixService.aspx");
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("evil.example/x?y=\\x01"), std::string::npos) << lines_[0];
}

}  // namespace
