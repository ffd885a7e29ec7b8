/*
 * Brings the game up and carries it through trips to the background. Launch prepares the director
 * and its view, then the routes, the first scene and the music. Going to the background stops
 * animation, music and effects; coming back restarts the same three.
 */
#include "app/AppDelegate.h"

#include "app/SceneRoutes.h"
#include "engine/director/Director.h"
#include "kit/VynSound.h"

namespace {
constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;
}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::shared();
  director.setProjection2D();
  director.attachView();
  director.view().setDesignResolution(engine::Size(kDesignWidth, kDesignHeight));
  // The routes must stand before sceneFor is asked for the first scene.
  installGameRoutes();
  director.runWithScene(sceneFor(kFirstScene));
  VynSound::playMusic("BG.m4a", true);
  VynSound::applyMusicVolume(0.5f);
  VynSound::applyEffectsVolume(1.0f);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::shared().stopAnimation();
  VynSound::pauseMusic();
  VynSound::pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::shared().startAnimation();
  VynSound::resumeMusic();
  VynSound::resumeAllEffects();
}
