#pragma once

#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "support/GameHarness.h"

// The layer a test strip lives on: it receives the items' taps and, with touches on, every touch
// that no menu swallowed.
class StripHost : public engine::Layer {
 public:
  static StripHost* create() { return engine::createAutoreleased<StripHost>(); }
  void onTap(engine::Ref* sender) { taps.push_back(static_cast<engine::Node*>(sender)->tag()); }
  void touchesBegan(const engine::TouchSet&) override { ++touchesSeen; }

  std::vector<int> taps;
  int touchesSeen = 0;
};

// Runs a scene holding a StripHost on the virtual clock, at one pixel per point unless a test
// changes the view.
class StripFixture : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    engine::Director::shared().view().setDesignResolution(engine::Size(320, 480));
    engine::Director::shared().view().setFrameSize(engine::Size(320, 480));
    previousSink_ = engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    newScene();
  }
  void TearDown() override {
    engine::setLogSink(previousSink_);
    GameHarness::TearDown();
  }

  // Puts a fresh host on stage (replacing the one before at the next frame).
  void newScene() {
    engine::Scene* scene = engine::Scene::create();
    host = StripHost::create();
    scene->addChild(host);
    engine::Director::shared().runWithScene(scene);
    frames(1);
  }

  // An item of the given content size that reports its tag to the host.
  engine::MenuItem* item(int tag, engine::Size content, float scaleX = 1, float scaleY = 1) const {
    engine::Node* picture = engine::Node::create();
    picture->setContentSize(content);
    auto* made = engine::MenuItemSprite::create(picture, nullptr, nullptr, host, engine::menuSelector(&StripHost::onTap));
    made->setTag(tag);
    made->setScale(scaleX, scaleY);
    return made;
  }

  // Down at `from`, a frame before each move, up where the last move went (or at `up`).
  void drag(engine::Vec2 from, const std::vector<engine::Vec2>& moves) { drag(from, moves, moves.empty() ? from : moves.back()); }
  void drag(engine::Vec2 from, const std::vector<engine::Vec2>& moves, engine::Vec2 up) {
    touchDown(from);
    for (engine::Vec2 move : moves) {
      frames(1);
      touchMove(move);
    }
    frames(1);
    touchUp(up);
  }

  int timesLogged(const std::string& line) const {
    int n = 0;
    for (const std::string& entry : logged) n += entry == line;
    return n;
  }

  StripHost* host = nullptr;
  std::vector<std::string> logged;

 private:
  engine::LogSink previousSink_;
};
