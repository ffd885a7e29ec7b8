/*
 * Drives the game's singletons from a test without real time or a real Java side. SetUp resets
 * them and points the engine at the fixture's own clock and recorder. A test then launches the
 * game or builds a scene, sends touches and steps frames, and reads back the scene or the started
 * effects. Time moves only through frames, which wait and tap also use.
 */
#include "support/GameHarness.h"

#include "support/ProcessRunner.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppEntry.h"
#include "app/SceneRoutes.h"
#include "common/GameGlobals.h"
#include "common/PromoService.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/OpenUrl.h"
#include "engine/scene/Scene.h"

void GameHarness::SetUp() {
  engine::FileUtils::shared().setAssetRoot(assetsDirectory());
  engine::setClock(&clock_);
  engine::Director::shared().reset();
  engine::AudioEngine::shared().reset();
  javaSide_.clear();
  engine::JavaBridge::setSide(&javaSide_);
  engine::clearOpenedUrls();
  resetGameGlobals();
  // A fixture may build a single scene without launching: its buttons still lead into the game.
  installGameRoutes();
  // Scenes send no request unless a test names a service, whatever the build set.
  setPromoServiceHost("");
}

void GameHarness::TearDown() {
  // An undelivered reply holds its title layer; drop it before the next test starts.
  engine::HttpClient::shared().shutdown();
  engine::Director::shared().reset();
  engine::AudioEngine::shared().reset();
  // The engine holds plain pointers to members of this fixture, so both are cleared before the
  // fixture is destroyed.
  engine::JavaBridge::setSide(nullptr);
  engine::setClock(nullptr);
}

void GameHarness::launch(int widthPixels, int heightPixels) { applicationSurfaceCreated(widthPixels, heightPixels); }

void GameHarness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the tick, so code that reads it during the tick sees the time at the
    // end of the frame.
    clock_.advance(1.0 / 60);
    engine::Director::shared().tick(1.0f / 60);
  }
}

// Rounds to the nearest whole frame: 0.01 seconds is 0.6 of a frame and runs one, while 0.005 is
// 0.3 and runs none.
void GameHarness::wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

void GameHarness::touch(int phase, engine::Vec2 point, int id) {
  engine::Director& director = engine::Director::shared();
  // The director takes touches in surface pixels, so the window point goes through the view's
  // current transform, which needs a view that is already set up.
  director.handleTouch(static_cast<engine::TouchPhase>(phase), id, director.view().pointsToPixels().apply(point));
}

void GameHarness::touchDown(engine::Vec2 point, int id) { touch(static_cast<int>(engine::TouchPhase::Began), point, id); }
void GameHarness::touchMove(engine::Vec2 point, int id) { touch(static_cast<int>(engine::TouchPhase::Moved), point, id); }
void GameHarness::touchUp(engine::Vec2 point, int id) { touch(static_cast<int>(engine::TouchPhase::Ended), point, id); }

void GameHarness::tap(engine::Vec2 point) {
  touchDown(point);
  // One frame passes between press and release, so the game ticks once with the finger down.
  frames(1);
  touchUp(point);
}

engine::Node* GameHarness::mainLayer() const {
  engine::Scene* scene = engine::Director::shared().destinationScene();
  return scene ? scene->mainLayer() : nullptr;
}

std::string GameHarness::sceneName() const {
  engine::Node* layer = mainLayer();
  return layer ? layer->typeName() : std::string();
}

std::vector<std::string> GameHarness::effectFiles() const {
  std::vector<std::string> files;
  for (const auto& effect : engine::AudioEngine::shared().startedEffects()) files.push_back(effect.file);
  return files;
}

std::vector<std::string> GameHarness::effectsSince(size_t mark) const {
  std::vector<std::string> files = effectFiles();
  // A mark past the end is clamped to the list size and gives an empty result: with 3 effects
  // started, a mark of 5 acts as 3.
  return std::vector<std::string>(files.begin() + static_cast<long>(std::min(mark, files.size())), files.end());
}

bool GameHarness::effectPlaying(const std::string& file) const {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  for (const auto& effect : audio.startedEffects()) {
    // The same file may have been started several times, so the search goes on past instances that
    // have ended.
    if (effect.file == file && audio.isEffectPlaying(effect.id)) return true;
  }
  return false;
}
