/*
 * Checks the title screen that launch() brings up: its layout, its opening animations, the
 * settings box with the sound switch, and the way on to the patient choice. Many expectations
 * depend on time since launch: the title lands after 1 s, the play button after 2 s, and it takes
 * taps once 3 s have passed. Touch points come from the nodes or from reference positions through
 * refPoint. The last test builds the screen without launching the game, to choose the sound flag
 * first.
 */
#include <gtest/gtest.h>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "screens/HomeScreen.h"
#include "support/GameHarness.h"

using layout::refPoint;

namespace {

// The average of the two layout factors used below, 5/12 across and 15/32 up.
constexpr float kStd = 85.0f / 192.0f;

class HomeScreenTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    launch();
    home = layerAs<HomeScreen>();
    ASSERT_NE(home, nullptr);
  }
  // Read afresh on each call, because the button slides between y 90 and y 185 in reference points
  // as the box closes and opens.
  engine::Vec2 soundButtonAt() const { return home->soundbtn->position(); }
  // Expects a closed box, as the same tap closes an open one. After a second the switch has come
  // to rest and can be tapped.
  void openSettings() {
    tap(refPoint(640, 90));
    wait(1.0);
  }
  HomeScreen* home = nullptr;
};

TEST_F(HomeScreenTest, LaunchStartsTheTitleScreenWithItsMusicAndVolumes) {
  EXPECT_EQ(sceneName(), "HomeScreen");
  const auto& audio = engine::AudioEngine::shared();
  EXPECT_EQ(audio.music().file, "BG.m4a");
  EXPECT_TRUE(audio.music().loop);
  EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
  EXPECT_EQ(soundflag, 1);
  EXPECT_EQ(char_selected, 4);
}

TEST_F(HomeScreenTest, NodesStartWhereTheLayoutPutsThem) {
  struct Case {
    const char* name;
    engine::Node* node;
    engine::Vec2 ref;
    engine::Vec2 anchor;
    float scaleX;
    float scaleY;
    int z;
  };
  // The expected positions are worked out here by plain arithmetic and not through refPoint, so
  // the table also checks the layout helper. The background's 384, 512 gives 160, 240, the middle
  // of the 320 by 480 window. The play and sound items sit at 0, 0 because their positions are
  // relative to their buttons, which are checked after the loop.
  const Case cases[] = {
      {"background", home->background, {384, 512}, {0.5f, 0.5f}, 5.0f / 12, 15.0f / 32, 0},
      {"box down", home->boxdown, {180, 115}, {0.5f, 0.5f}, kStd, kStd, 1},
      {"box up", home->boxup, {179, 112}, {0.5f, 0.5f}, kStd, kStd, 4},
      {"character", home->character, {175, 68}, {0.5f, 0}, kStd, kStd, 3},
      {"shadow", home->charactershadow, {175, 68}, {0.5f, 0}, kStd, kStd, 2},
      {"title", home->title, {70, 1400}, {0, 0.5f}, kStd, kStd, 1},
      {"trigger", home->settingtrigger, {640, 90}, {0.5f, 0.5f}, kStd, kStd, 3},
      {"lid", home->settinglid, {640, 90}, {0.5f, 0.5f}, kStd, kStd, 2},
      {"play item", home->playitem, {0, 0}, {0.5f, 1}, kStd, kStd, 0},
      {"sound item", home->sounditem, {0, 0}, {0.5f, 0.5f}, kStd, kStd, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.node->position().x, c.ref.x * 5 / 12, 1e-3);
    EXPECT_NEAR(c.node->position().y, c.ref.y * 15 / 32, 1e-3);
    EXPECT_EQ(c.node->anchorPoint(), c.anchor);
    EXPECT_NEAR(c.node->scaleX(), c.scaleX, 1e-5);
    EXPECT_NEAR(c.node->scaleY(), c.scaleY, 1e-5);
    EXPECT_EQ(c.node->zOrder(), c.z);
  }
  EXPECT_EQ(home->playbtn->position(), refPoint(500, 1400));
  EXPECT_EQ(home->playbtn->zOrder(), 2);
  EXPECT_EQ(home->soundbtn->position(), refPoint(640, 90));
  EXPECT_EQ(home->soundbtn->zOrder(), 1);
  // Both buttons start deaf to touches: play until its opening time is over, sound until the box
  // opens.
  EXPECT_FALSE(home->playbtn->fetchTouchEnable());
  EXPECT_FALSE(home->soundbtn->fetchTouchEnable());
  // Confirms the type first, since the static cast on the next line does no check of its own.
  EXPECT_EQ(home->sounditem->normalImage()->typeName(), "VynImage");
  EXPECT_EQ(static_cast<engine::Sprite*>(home->sounditem->normalImage())->textureName(), "sound_on.png");
}

TEST_F(HomeScreenTest, TitleAndPlayButtonFallIntoPlaceAndThePlayButtonPulses) {
  // Actions begin at elapsed 0 on the first frame after they are run: a 1-s move ends on frame 61.
  frames(61);
  EXPECT_EQ(home->title->position(), refPoint(70, 770));
  EXPECT_NE(home->playbtn->position(), refPoint(500, 460));
  // The pulse stretches the item unevenly: one second in it stands at 0.7 by 0.8, and a second
  // later at 1.0 by 0.75. It runs on the item while the fall moves the button, so the two do not
  // disturb each other.
  EXPECT_NEAR(home->playitem->scaleX(), layout::refScaleX(0.7f), 1e-4);
  EXPECT_NEAR(home->playitem->scaleY(), layout::refScaleY(0.8f), 1e-4);
  frames(60);
  EXPECT_EQ(home->playbtn->position(), refPoint(500, 460));
  EXPECT_NEAR(home->playitem->scaleX(), layout::refScaleX(1.0f), 1e-4);
  EXPECT_NEAR(home->playitem->scaleY(), layout::refScaleY(0.75f), 1e-4);
}

TEST_F(HomeScreenTest, CharacterAndShadowRockBetweenZeroAndTwentyDegrees) {
  float highest = 0;
  float lowest = 0;
  // Samples every frame for 8 s, so both ends of the swing are caught. As the lowest value starts
  // at 0, the later check fails only if a sprite tips below zero.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    frames(1);
    for (engine::Node* sprite : {static_cast<engine::Node*>(home->character), static_cast<engine::Node*>(home->charactershadow)}) {
      highest = std::max(highest, sprite->rotation());
      lowest = std::min(lowest, sprite->rotation());
    }
  }
  EXPECT_NEAR(highest, 20, 1e-3);
  EXPECT_GT(lowest, -1e-3);
  wait(2.0);  // at 10 s: the top of a swing
  EXPECT_NEAR(home->character->rotation(), 20, 0.5);
}

TEST_F(HomeScreenTest, PlayIsDeadForThreeSecondsThenShakesAndLeavesForThePatientChoice) {
  wait(2.5);
  // The play item is anchored at its top edge, so its picture hangs below the button's position.
  // Ten points down lands inside it, while the position itself lies on the edge.
  tap(home->playbtn->position() - engine::Vec2(0, 10));
  // Ends at 3.0 s with no sound and no scene change, so the early tap was dropped and not kept for
  // later.
  wait(0.5);
  EXPECT_EQ(sceneName(), "HomeScreen");
  EXPECT_TRUE(effectFiles().empty());

  wait(0.5);
  const engine::Vec2 play = home->playbtn->position() - engine::Vec2(0, 10);
  // The sound and the change of destination come with the release itself; no frame is needed in
  // between.
  touchDown(play);
  touchUp(play);
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Object Select.m4a"}));
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
  frames(1);
  EXPECT_EQ(engine::Director::shared().runningScene() == engine::Director::shared().destinationScene(), false);
  wait(0.5);  // the transition's first frame counts as elapsed 0: it hands over one frame later
  EXPECT_EQ(engine::Director::shared().runningScene() == engine::Director::shared().destinationScene(), false);
  frames(1);
  EXPECT_EQ(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
}

// Found by the monkey (seed 2): the settings opened during the fall stopped the play button
// above the screen, and the title screen had no way forward.
TEST_F(HomeScreenTest, SettingsOpenedWhileThePlayButtonFallsStillLeaveItInReach) {
  wait(1.0);
  tap(refPoint(640, 90));
  // Now 3.5 s after launch: the fall of 2 s and the dead time of 3 s are both over, so the button
  // must be at rest and take the tap.
  wait(2.5);
  const engine::Vec2 rest = refPoint(500, 460);
  EXPECT_FLOAT_EQ(home->playbtn->position().x, rest.x);
  EXPECT_FLOAT_EQ(home->playbtn->position().y, rest.y);
  tap(home->playbtn->position() - engine::Vec2(0, 10));
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
}

TEST_F(HomeScreenTest, SettingsBoxOpensShowsTheSoundSwitchAndClosesAfterOneSecond) {
  tap(refPoint(640, 90));
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Medical Box.m4a"}));
  // The flag, the touch switch, the lid picture and the z order all change with the tap itself;
  // just the slide of the switch takes time.
  EXPECT_TRUE(home->settingopen);
  EXPECT_TRUE(home->soundbtn->fetchTouchEnable());
  EXPECT_EQ(home->settinglid->textureName(), "Setting_Opened_Down.png");
  EXPECT_EQ(home->soundbtn->zOrder(), 2);
  wait(1.0);
  EXPECT_EQ(home->soundbtn->position(), refPoint(640, 185));

  tap(refPoint(640, 90));  // closing: the switch slides down, the flag stays up for 1 s
  EXPECT_FALSE(home->soundbtn->fetchTouchEnable());
  EXPECT_TRUE(home->settingopen);
  wait(0.5);
  tap(refPoint(640, 90));  // a tap while closing closes again and re-arms the timer
  EXPECT_TRUE(home->settingopen);
  // 1.25 s after the first closing tap, but 0.75 s after the second. The box would be shut by now
  // if the first timer were still counting.
  wait(0.75);
  EXPECT_TRUE(home->settingopen);
  EXPECT_EQ(home->settinglid->textureName(), "Setting_Opened_Down.png");
  // 1.05 s after the second closing tap, so the re-armed timer has run out and the box is back in
  // its starting state.
  wait(0.3);
  EXPECT_FALSE(home->settingopen);
  EXPECT_EQ(home->soundbtn->zOrder(), 1);
  EXPECT_EQ(home->settinglid->textureName(), "Setting_Closed.png");
  EXPECT_EQ(home->soundbtn->position(), refPoint(640, 90));
}

// The medical box tapped while the Play button still falls: the button lands all the same and
// takes the child on.
TEST_F(HomeScreenTest, TheMedicalBoxTappedDuringThePlayButtonsFallLeavesItLanding) {
  wait(0.5);
  tap(refPoint(640, 90));
  wait(0.7);
  // This second tap closes the box at 1.2 s, with the button still falling, so both opening and
  // closing are tried during the fall. The wait then goes on to 3.7 s, when play takes taps again.
  tap(refPoint(640, 90));
  wait(2.5);
  EXPECT_EQ(home->playbtn->position(), refPoint(500, 460));
  tap(home->playbtn->position() - engine::Vec2(0, 10));
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
}

TEST_F(HomeScreenTest, SoundSwitchTogglesTheVolumesAndItsPicture) {
  openSettings();
  auto& audio = engine::AudioEngine::shared();
  tap(soundButtonAt());
  EXPECT_EQ(soundflag, 0);
  EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0);
  EXPECT_EQ(static_cast<engine::Sprite*>(home->sounditem->normalImage())->textureName(), "sound_off.png");
  wait(0.2);
  tap(soundButtonAt());
  EXPECT_EQ(soundflag, 1);
  // Switching on here gives 0.7 and 0.8, not the 0.5 and 1.0 set at launch.
  EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.8f);
  EXPECT_EQ(static_cast<engine::Sprite*>(home->sounditem->normalImage())->textureName(), "sound_on.png");
  // Each press plays the select sound, even the one that turned the sound off.
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Medical Box.m4a", "Object Select.m4a", "Object Select.m4a"}));
  // Gives the press effect time to end; it must leave the item at full reference scale, however
  // often it is pressed.
  wait(0.5);
  EXPECT_NEAR(home->sounditem->scaleX(), layout::refScaleX(1), 1e-5);
  EXPECT_NEAR(home->sounditem->scaleY(), layout::refScaleY(1), 1e-5);
}

TEST_F(HomeScreenTest, SoundSwitchIsOutOfReachWhileTheBoxIsClosed) {
  wait(3.5);
  // The closed switch shares its position with the settings trigger, so this tap does land on
  // something. What matters is that the sound flag stays as it was.
  tap(soundButtonAt());
  EXPECT_EQ(soundflag, 1);
}

TEST_F(HomeScreenTest, TappingTheTitleShakesItInPlace) {
  wait(1.5);
  const engine::Vec2 rest = home->title->position();
  // The title is anchored at the middle of its left edge, so its position lies on the border. A
  // point measured from the lower left corner of its box falls inside the picture.
  tap(home->title->boundingBox().origin + engine::Vec2(20, 10));
  // Exactly one action shows that the fall ended before the shake began, so the rest position
  // taken above is the final one.
  EXPECT_EQ(home->title->numberOfRunningActions(), 1u);
  frames(5);
  EXPECT_NE(home->title->position(), rest);
  wait(0.5);
  EXPECT_EQ(home->title->position(), rest);
  EXPECT_EQ(home->title->numberOfRunningActions(), 0u);
}

TEST_F(HomeScreenTest, BackKeyAsksTheActivityForItsWebViewAndStays) {
  engine::Director::shared().handleBackKey();
  frames(2);
  EXPECT_EQ(sceneName(), "HomeScreen");
  // The order counts: the instance has to be fetched before the web view can be asked of it.
  EXPECT_EQ(javaSide_.calls(),
            (std::vector<std::string>{"com/vantorel/pelliwig/Pelliwig.getInstance", "com/vantorel/pelliwig/Pelliwig.openWebview"}));
}

TEST_F(HomeScreenTest, TouchLockSwitchesEverythingOffAndOn) {
  home->touchOffMethod();
  EXPECT_FALSE(home->isTouchEnabled());
  EXPECT_FALSE(home->playitem->fetchEnable());
  EXPECT_FALSE(home->playbtn->fetchTouchEnable());
  EXPECT_FALSE(home->sounditem->fetchEnable());
  // Takes effect at once, even for the play button, which would otherwise still be deaf to touches
  // this soon after launch.
  home->touchOnMethod();
  EXPECT_TRUE(home->isTouchEnabled());
  EXPECT_TRUE(home->playitem->fetchEnable());
  EXPECT_TRUE(home->playbtn->fetchTouchEnable());
  EXPECT_TRUE(home->sounditem->fetchEnable());
}

using HomeScreenReturnTest = GameHarness;

TEST_F(HomeScreenReturnTest, ShowsTheSoundSwitchThatMatchesTheSoundFlag) {
  // Has to come before scene(), because the picture is chosen while the screen is built. The scene
  // is never run here, so no later step could put it right.
  soundflag = 0;
  engine::Scene* scene = HomeScreen::scene();
  auto* home = static_cast<HomeScreen*>(scene->mainLayer());
  EXPECT_EQ(static_cast<engine::Sprite*>(home->sounditem->normalImage())->textureName(), "sound_off.png");
}

}  // namespace
