/*
 * Checks the settings panel of the treatment scenes: where its buttons start, how the gear opens
 * and closes it, and what tool-hold mode and hiding do to it. A gear touch sets off one-second
 * moves and timers, and the tests stop on the frame before a timer fires and on the frame it
 * fires. The settingopen flag rises at once on opening and falls only when the closing timer
 * fires, so a touch in between closes again. PanelCase holds what differs between scenes, and a
 * last test covers the frame that has only a next button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"

using layout::refPoint;

namespace {

// Where each scene puts its frame (reference units).
struct PanelCase {
  FrameCase frame;
  int gearZ;
  engine::Vec2 homeAnchor;
  engine::Vec2 home;
  engine::Vec2 charsel;
  engine::Vec2 sound;
  engine::Vec2 next;
  int nextZ;
  float homeOpenY;
  float homeClosedY;
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.frame.name; }

// The start spots are not the closed spots: the charsel button starts at y 860 but closes to 850,
// and the Fase2 home button starts at (125, 900) but closes to (135, 875). A changed row has to
// keep the two apart.
const PanelCase kPanelCases[] = {
    {kHelloWorldFrame, 12, {0.5f, 1}, {135, 870}, {135, 860}, {135, 850}, {640, 840}, 12, 737, 875},
    {kFase2Frame, 5, {0.5f, 1}, {125, 900}, {125, 860}, {125, 850}, {640, 860}, 6, 737, 875},
    {kFase3Frame, 12, {0.5f, 0.5f}, {135, 850}, {135, 860}, {135, 850}, {640, 860}, 12, 685, 850},
    {kFase4Frame, 12, {0.5f, 0.5f}, {135, 850}, {135, 860}, {135, 850}, {640, 860}, 12, 685, 850},
};

// The cast is unchecked, so pass only items whose normal image is a sprite.
std::string pictureOf(const VynButtonImage* item) {
  return static_cast<const engine::Sprite*>(item->normalImage())->textureName();
}

class PhasePanelTest : public PhaseFrameFixture, public ::testing::WithParamInterface<PanelCase> {
 protected:
  const PanelCase& expected() const { return GetParam(); }

  // Closed menus sit at z 4, below the lowest gear z of 5 in Fase2, so the gear covers them. Touch
  // has to be off as well, because their lower edges still show.
  template <class Scene>
  void expectClosed(Scene* scene) {
    EXPECT_FALSE(scene->settingopen);
    for (VynButton* menu : {scene->homemenu, scene->charselmenu, scene->soundmenu}) {
      EXPECT_FALSE(menu->fetchTouchEnable());
      EXPECT_EQ(menu->zOrder(), 4);
    }
  }
  // The back-in moves and the rest step's timer last one second and start together; the moves
  // advance first in the frame the timer fires, so every menu is at its closed spot and stays.
  template <class Scene>
  void expectClosedPositions(Scene* scene) {
    EXPECT_EQ(scene->homemenu->numberOfRunningActions(), 0u);
    EXPECT_EQ(scene->charselmenu->numberOfRunningActions(), 0u);
    // Three frames are checked rather than one, so that a late step moving a menu after the timer
    // would show up.
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " after closing");
      expectAt(scene->homemenu, {135, expected().homeClosedY}, 1e-3f);
      expectAt(scene->charselmenu, {135, 850}, 1e-3f);
      expectAt(scene->soundmenu, {135, 855}, 1e-3f);
      frames(1);
    }
  }
  // Open menus rise to z 15, above the gear's 5 or 12, and take touches.
  template <class Scene>
  void expectOpenForTouch(Scene* scene) {
    for (VynButton* menu : {scene->homemenu, scene->charselmenu, scene->soundmenu}) {
      EXPECT_TRUE(menu->fetchTouchEnable());
      EXPECT_EQ(menu->zOrder(), 15);
    }
  }
};

TEST_P(PhasePanelTest, FrameStartsClosedWithEveryButtonInItsPlace) {
  withFrame(expected().frame, [&](auto* scene) {
    const float itemScale = layout::refScale(1);
    expectAt(scene->settingimage, {135, 907});
    EXPECT_EQ(scene->settingimage->textureName(), "setting_off.png");
    EXPECT_NEAR(scene->settingimage->scaleX(), itemScale, 1e-5);
    EXPECT_NEAR(scene->settingimage->scaleY(), itemScale, 1e-5);
    EXPECT_EQ(scene->settingimage->zOrder(), expected().gearZ);

    struct Button {
      const char* name;
      VynButton* menu;
      VynButtonImage* item;
      engine::Vec2 start;
      const char* picture;
    };
    const Button buttons[] = {
        {"home", scene->homemenu, scene->homeitem, expected().home, "home.png"},
        {"charsel", scene->charselmenu, scene->charselitem, expected().charsel, "character_selection.png"},
        {"sound", scene->soundmenu, scene->sounditem, expected().sound, "sound_on.png"},
        {"next", scene->nextmenu, scene->nextitem, expected().next, "Nextbutton.png"},
    };
    for (const Button& button : buttons) {
      SCOPED_TRACE(button.name);
      ASSERT_NE(button.menu, nullptr);
      EXPECT_EQ(button.menu->parent(), scene);
      EXPECT_EQ(button.item->parent(), button.menu);
      EXPECT_EQ(button.menu->position(), refPoint(button.start.x, button.start.y));
      EXPECT_NEAR(button.item->scaleX(), itemScale, 1e-5);
      EXPECT_NEAR(button.item->scaleY(), itemScale, 1e-5);
      EXPECT_EQ(pictureOf(button.item), button.picture);
      EXPECT_EQ(static_cast<const engine::Sprite*>(button.item->selectedImage())->textureName(), button.picture);
    }
    EXPECT_EQ(scene->homeitem->anchorPoint(), expected().homeAnchor);
    EXPECT_EQ(scene->charselitem->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(scene->nextmenu->zOrder(), expected().nextZ);
    EXPECT_TRUE(scene->nextmenu->fetchTouchEnable());
    expectClosed(scene);
  });
}

// touchOn sends down and up within one frame, so the sound, flag, touch state and busy picture are
// checked before the moves get going: opening takes effect at once, while the motion lasts a
// second.
TEST_P(PhasePanelTest, GearOpensThePanelAndShowsItsBusyPictureForTheSecondOfMotion) {
  withFrame(expected().frame, [&](auto* scene) {
    touchOn(scene->settingimage);
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Medical Box.m4a"}));
    EXPECT_TRUE(scene->settingopen);
    expectOpenForTouch(scene);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_on.png");
    EXPECT_EQ(scene->settingimage->numberOfRunningActions(), 1u);  // the pulse

    // The 1-s timer counts its first frame as elapsed 0, as the 1-s moves do.
    frames(60);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_on.png");
    // The timer fires on frame 61: the first frame counts as 0, so 60 frames reach only 59/60 s.
    frames(1);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_off.png");
    EXPECT_NEAR(scene->settingimage->scaleX(), layout::refScale(1), 1e-5);
    EXPECT_NEAR(scene->settingimage->scaleY(), layout::refScale(1), 1e-5);
    // The moves advance before the rest step in that frame: they have reached their open spots.
    EXPECT_EQ(scene->homemenu->numberOfRunningActions(), 0u);
    EXPECT_EQ(scene->charselmenu->numberOfRunningActions(), 0u);
    expectAt(scene->homemenu, {135, expected().homeOpenY}, 1e-3f);
    expectAt(scene->charselmenu, {135, 480}, 1e-3f);
    expectAt(scene->soundmenu, {135, 580}, 1e-3f);
    frames(2);
    expectAt(scene->homemenu, {135, expected().homeOpenY}, 1e-3f);
    expectAt(scene->charselmenu, {135, 480}, 1e-3f);
    expectAt(scene->soundmenu, {135, 580}, 1e-3f);
    EXPECT_TRUE(scene->settingopen);
    expectOpenForTouch(scene);
  });
}

TEST_P(PhasePanelTest, SecondGearTouchClosesThePanelAndTheFlagDropsASecondLater) {
  withFrame(expected().frame, [&](auto* scene) {
    touchOn(scene->settingimage);
    // The wait outlasts the one-second opening, so the second touch meets a panel at rest.
    wait(1.5);
    touchOn(scene->settingimage);
    // Closing keeps the panel open for touch until the menu timer fires.
    EXPECT_TRUE(scene->settingopen);
    expectOpenForTouch(scene);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_on.png");
    // The flag is still up after 60 frames; on the next one the flag, touch state and z order
    // change together.
    frames(60);
    EXPECT_TRUE(scene->settingopen);
    frames(1);
    expectClosed(scene);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_off.png");
    expectClosedPositions(scene);
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Medical Box.m4a", "Medical Box.m4a"}));

    // The panel buttons are off, the next button still answers.
    EXPECT_TRUE(scene->nextmenu->fetchTouchEnable());
    press(scene->nextitem);
    EXPECT_NE(transitionOnStage(), nullptr);
  });
}

TEST_P(PhasePanelTest, GearTouchWhileClosingClosesAgainAndRestartsTheTimers) {
  withFrame(expected().frame, [&](auto* scene) {
    touchOn(scene->settingimage);
    wait(1.5);
    touchOn(scene->settingimage);
    wait(0.5);
    touchOn(scene->settingimage);  // the flag is still up: this is a second close
    EXPECT_TRUE(scene->settingopen);
    // The first close is already about half a second old, so its own timer would have fired within
    // these 60 frames. The flag and the busy picture still being up shows that the latest touch
    // replaced it.
    frames(60);
    EXPECT_TRUE(scene->settingopen);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_on.png");
    frames(1);
    expectClosed(scene);
    EXPECT_EQ(scene->settingimage->textureName(), "setting_off.png");
    expectClosedPositions(scene);
  });
}

// Tool hold clears the screen in two ways: the next button and the gear are moved off screen, with
// the next button still visible, while the three panel menus are made invisible. The panel's flag
// and touch state stay as they were, which is why it comes back open afterwards.
TEST_P(PhasePanelTest, ToolHoldParksTheNextButtonAndHidesTheSettingsWithoutTouchingThePanel) {
  withFrame(expected().frame, [&](auto* scene) {
    touchOn(scene->settingimage);
    wait(1.5);
    scene->entertoolholdmode();
    expectAt(scene->nextmenu, {1500, 860});
    expectAt(scene->settingimage, {-300, -300});
    for (VynButton* menu : {scene->homemenu, scene->charselmenu, scene->soundmenu}) EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(scene->nextmenu->isVisible());

    // Nothing of the frame answers where it was.
    const size_t effectsBefore = effectFiles().size();
    // The taps land on the gear's usual spot and on the open spot of the sound button.
    tap(refPoint(135, 907));
    tap(refPoint(135, 580));
    EXPECT_EQ(effectFiles().size(), effectsBefore);
    EXPECT_TRUE(scene->settingopen);

    scene->leavetoolholdmode();
    // Leaving sets y 860 in each scene of the table, also in HelloWorld, whose next button starts
    // at 840.
    expectAt(scene->nextmenu, {640, 860});
    expectAt(scene->settingimage, {135, 907});
    for (VynButton* menu : {scene->homemenu, scene->charselmenu, scene->soundmenu}) EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(scene->settingopen);
    expectAt(scene->soundmenu, {135, 580});
    expectOpenForTouch(scene);
  });
}

TEST_P(PhasePanelTest, HideButtonHidesAndShowsTheFourButtonsAndTheGear) {
  withFrame(expected().frame, [&](auto* scene) {
    const std::vector<engine::Node*> nodes{scene->charselmenu, scene->homemenu, scene->nextmenu, scene->soundmenu,
                                           scene->settingimage};
    scene->functionhidebutton(true);
    for (engine::Node* node : nodes) EXPECT_FALSE(node->isVisible());
    // press aims at the node's own centre, which hiding does not move, so the missing transition
    // means the hidden button itself ignored the touch.
    press(scene->nextitem);
    EXPECT_EQ(transitionOnStage(), nullptr);
    scene->functionhidebutton(false);
    for (engine::Node* node : nodes) EXPECT_TRUE(node->isVisible());
  });
}

INSTANTIATE_TEST_SUITE_P(TreatmentScenes, PhasePanelTest, ::testing::ValuesIn(kPanelCases), CaseName());

using LumafenFrameTest = PhaseFrameFixture;

// This frame leaves the gear and the three panel menus null, so each panel call has to cope with
// null pointers. The flag, the sound list and the next button's place are read after the calls to
// show that none of them had an effect.
TEST_F(LumafenFrameTest, OnlyTheNextButtonAndTheBackKeyExist) {
  withFrame(kLumafenPhase5Frame, [&](auto* scene) {
    EXPECT_EQ(scene->settingimage, nullptr);
    EXPECT_EQ(scene->homemenu, nullptr);
    EXPECT_EQ(scene->charselmenu, nullptr);
    EXPECT_EQ(scene->soundmenu, nullptr);
    ASSERT_NE(scene->nextmenu, nullptr);
    EXPECT_EQ(scene->nextmenu->position(), refPoint(640, 630));
    EXPECT_EQ(scene->nextmenu->zOrder(), 12);
    EXPECT_NEAR(scene->nextitem->scaleX(), layout::refScale(1), 1e-5);
    EXPECT_TRUE(scene->nextmenu->fetchTouchEnable());
    // The panel calls have nothing to act on and change nothing.
    scene->functionsettingopen();
    scene->functionsetmenu(0);
    scene->functionsettingclose(0);
    scene->hidesettings();
    scene->showsettings();
    scene->checksound();
    EXPECT_FALSE(scene->settingopen);
    EXPECT_TRUE(effectFiles().empty());
    EXPECT_EQ(scene->nextmenu->position(), refPoint(640, 630));
  });
}

}  // namespace
