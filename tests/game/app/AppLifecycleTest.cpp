/*
 * Takes the whole game through launch, pause and resume and checks what survives each step. A
 * first launch builds the home scene in a 320 by 480 window, a further launch with the game still
 * running keeps that scene and restores its textures, and pause and resume halt and restart the
 * director and the music together. The director, audio engine, notification centre and game
 * globals are shared objects, so each test depends on its order of launch, wait and check.
 */
#include <gtest/gtest.h>

#include "app/AppEntry.h"
#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "kit/VynImage.h"
#include "screens/HomeScreen.h"
#include "support/GameHarness.h"

namespace {

using AppLifecycleTest = GameHarness;

TEST_F(AppLifecycleTest, AnyScreenSizeGivesTheSameWindowAndLayout) {
  for (const engine::Size frame : {engine::Size(1080, 1920), engine::Size(320, 480), engine::Size(2048, 1536)}) {
    SCOPED_TRACE(frame.width);
    // Without the reset, the second launch would find a running game and keep its scene instead of
    // starting afresh.
    engine::Director::shared().reset();
    launch(static_cast<int>(frame.width), static_cast<int>(frame.height));
    EXPECT_EQ(engine::Director::shared().winSize(), engine::Size(320, 480));
    EXPECT_EQ(layout::refPoint(384, 512), engine::Vec2(160, 240));
    // The scale is the mean of the two axis factors: (5/12 + 15/32) / 2 = 85/192. The point above
    // uses one factor for each axis: 384 * 5/12 = 160 and 512 * 15/32 = 240.
    EXPECT_FLOAT_EQ(layout::refScale(1), 85.0f / 192);
    EXPECT_FLOAT_EQ(layout::refScaleX(1), 5.0f / 12);
    EXPECT_FLOAT_EQ(layout::refScaleY(1), 15.0f / 32);
    EXPECT_EQ(sceneName(), "HomeScreen");
  }
}

// Counts the notification the renderer's restore posts.
class ForegroundObserver : public engine::Ref {
 public:
  void heard(engine::Ref*) { ++count; }
  int count = 0;
};

TEST_F(AppLifecycleTest, ARecreatedSurfaceKeepsTheSceneAndRestoresTextures) {
  launch(1080, 1920);
  wait(1.5);
  auto* home = layerAs<HomeScreen>();
  ASSERT_NE(home, nullptr);
  engine::Application* app = engine::Application::shared();
  const engine::Vec2 title = home->title->position();
  ForegroundObserver observer;
  engine::NotificationCenter::shared().addObserver(&observer, engine::NotificationSelector(&ForegroundObserver::heard),
                                                   "event_come_to_foreground");
  // Zeroes the picture in memory but keeps its size, so that only a reload can bring non-zero
  // bytes back.
  home->background->texture()->mutableImage().pixels.assign(home->background->texture()->mutableImage().pixels.size(), 0);

  launch(1080, 1920);  // the GL surface was lost and made again
  EXPECT_EQ(engine::Application::shared(), app);
  EXPECT_EQ(layerAs<HomeScreen>(), home);
  EXPECT_EQ(home->title->position(), title);
  EXPECT_EQ(observer.count, 1);
  // Reloaded from its file: the wiped picture has its pixels back.
  const auto& pixels = home->background->texture()->image().pixels;
  EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
  // The observer is a local object, so it is unregistered before it goes out of scope.
  engine::NotificationCenter::shared().removeAllObservers(&observer);
}

TEST_F(AppLifecycleTest, BackgroundStopsTimeAndSoundForegroundBringsThemBack) {
  launch();
  wait(0.5);
  auto* home = layerAs<HomeScreen>();
  auto& audio = engine::AudioEngine::shared();
  const unsigned effect = audio.playEffect("Medical Box.m4a", true);
  applicationPause();
  EXPECT_FALSE(engine::Director::shared().isAnimating());
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  const engine::Vec2 title = home->title->position();
  // Frames are still requested here; the title must stay put because the paused director does not
  // advance it.
  wait(1.0);
  EXPECT_EQ(home->title->position(), title);
  applicationResume();
  EXPECT_TRUE(engine::Director::shared().isAnimating());
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_TRUE(audio.isEffectPlaying(effect));
  wait(1.0);
  EXPECT_NE(home->title->position(), title);
}

TEST_F(AppLifecycleTest, EveryLaunchStartsFromTheInitialValues) {
  // Both values differ from the initial 1 and 4, so the checks below fail unless the reset writes
  // them.
  soundflag = 0;
  char_selected = 3;
  resetGameGlobals();
  launch();
  EXPECT_EQ(soundflag, 1);
  EXPECT_EQ(char_selected, 4);
  EXPECT_EQ(alertopen, 1);
  EXPECT_EQ(drillsound, 0u);
  EXPECT_EQ(Stickers_Button_Panel_Menu, nullptr);
}

}  // namespace
