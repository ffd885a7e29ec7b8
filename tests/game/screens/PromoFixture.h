#pragma once

// The fixture of the cross-promotion tests: the real game on the virtual clock, talking to a real
// HTTP server on loopback through the engine's HTTP client.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/PromoService.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "screens/AlertView.h"
#include "screens/HomeScreen.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

class PromoOfferTest : public GameHarness {
 protected:
  static void SetUpTestSuite() {
    // A proxy from the environment must not sit between the client and the loopback server.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
  }

  void SetUp() override {
    GameHarness::SetUp();
    previousSink_ = engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
  }

  void TearDown() override {
    GameHarness::TearDown();
    engine::HttpClient::shared().setConnectTimeout(engine::HttpClient::kDefaultConnectTimeout);
    engine::HttpClient::shared().setReadTimeout(engine::HttpClient::kDefaultReadTimeout);
    engine::setLogSink(previousSink_);
  }

  void useService(int port) { ASSERT_TRUE(setPromoServiceHost("127.0.0.1:" + std::to_string(port))); }

  // Starts the game against `port` and returns the title layer.
  HomeScreen* launchAgainst(int port) {
    useService(port);
    launch();
    return layerAs<HomeScreen>();
  }

  // Ticks frames on the virtual clock until every request sent has been answered on the main
  // thread; the wall-clock bound only keeps a broken client from hanging the suite.
  bool deliver() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::HttpClient::shared().pendingCount() > 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frames(1);
      if (engine::HttpClient::shared().pendingCount() > 0) {
        ++framesWhilePending_;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return true;
  }

  static AlertView* alertOn(const engine::Node* layer) {
    for (engine::Node* child : layer->children()) {
      if (auto* alert = dynamic_cast<AlertView*>(child)) return alert;
    }
    return nullptr;
  }

  static engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }

  std::size_t logLinesContaining(const std::string& part) const {
    return static_cast<std::size_t>(
        std::count_if(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }

  static void expectControls(const HomeScreen* home, bool on) {
    EXPECT_EQ(home->isTouchEnabled(), on);
    EXPECT_EQ(home->playitem->fetchEnable(), on);
    EXPECT_EQ(home->playbtn->fetchTouchEnable(), on);
    EXPECT_EQ(home->sounditem->fetchEnable(), on);
  }

  // As the title screen leaves them by itself: the Play button's own touches wait for its timer.
  static void expectControlsUntouched(const HomeScreen* home) {
    EXPECT_TRUE(home->isTouchEnabled());
    EXPECT_TRUE(home->playitem->fetchEnable());
    EXPECT_TRUE(home->sounditem->fetchEnable());
  }

  // Launches against a server answering `body`, delivers, and returns the offer shown.
  AlertView* offerFor(const std::string& body) {
    server_ = LoopbackServer::replying(httpReply(200, body));
    home_ = launchAgainst(server_->port());
    if (!home_ || !deliver()) return nullptr;
    return alertOn(home_);
  }

  std::unique_ptr<LoopbackServer> server_;
  HomeScreen* home_ = nullptr;
  std::vector<std::string> log_;
  int framesWhilePending_ = 0;

 private:
  engine::LogSink previousSink_;
};

