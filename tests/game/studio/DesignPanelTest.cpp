/*
 * Checks the studio's panel: which of the five strips are shown and take touches, where things
 * sit, what a category tap changes, the two ways home, and which picture becomes the page. The
 * strips are reached through globals that are set while a studio runs and null after it has gone,
 * so strips() reads them anew. The two paint strips work as a pair: the back one shows the tinted
 * pencils, the front one takes the touches. SetUp has already opened a studio, so tests about
 * entry prepare files or the cache and then open another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "game/studio/DesignFixture.h"
#include "kit/VynButtonImage.h"
#include "kit/VynScrollingMenu.h"

using engine::Vec2;
using namespace design;

namespace {

class DesignPanelTest : public DesignFixture {};

// The order matters: EachCategoryButtonShowsItsStripsAlone refers to the strips by index, from 0
// for the back paints to 4 for the stickers.
std::vector<VynScroll*> strips() {
  return {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu,
          Stickers_Button_Panel_Menu};
}

bool open(VynScroll* strip) { return strip->menu()->isVisible() && !strip->isTouchOff(); }

TEST_F(DesignPanelTest, OpensOnThePaintsWithEveryOtherStripHiddenAndDeaf) {
  for (VynScroll* strip : strips()) ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(open(Paint1_Button_Panel_Menu));
  EXPECT_TRUE(open(Paint2_Button_Panel_Menu));
  for (VynScroll* strip : {Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
    EXPECT_FALSE(strip->menu()->isVisible());
    EXPECT_TRUE(strip->isTouchOff());
  }
  EXPECT_EQ(Paint1_Button_Panel_Menu->fetchCount(), 24);
  EXPECT_EQ(Paint2_Button_Panel_Menu->fetchCount(), 24);
  EXPECT_EQ(Brush_Button_Panel_Menu->fetchCount(), 12);
  EXPECT_EQ(Buttons_Button_Panel_Menu->fetchCount(), 10);
  EXPECT_EQ(Stickers_Button_Panel_Menu->fetchCount(), 10);
  // A tap where a brush lies (behind the paints) picks the paint in front, not the brush.
  const engine::Texture2D* before = studio->brush->texture();
  tap(centreOf(Brush_Button_Panel_Menu->menu()->children().at(3)));
  EXPECT_EQ(studio->brush->texture(), before);
  // The brush starts out red, so any other tint shows that the tap chose a paint.
  EXPECT_FALSE(studio->brush->color() == (engine::Color3B{255, 0, 0}));
}

TEST_F(DesignPanelTest, PageBarsAndHomeSitWhereTheLayoutSays) {
  expectAt(studio->background, kBackground);
  EXPECT_FLOAT_EQ(studio->background->scaleX(), 1);
  EXPECT_EQ(studio->canvas->position(), kCanvasPoints);
  EXPECT_EQ(studio->canvas->image().width, 320);
  EXPECT_EQ(studio->canvas->image().height, 568);
  EXPECT_EQ(studio->brush->zOrder(), -1);
  EXPECT_EQ(studio->brush->color(), (engine::Color3B{255, 0, 0}));
  expectAt(studio->mainpanel, kMainPanel);
  expectAt(studio->paneldown, kPanelDown);
  EXPECT_NEAR(studio->mainpanel->scaleX(), 1.2f * 320 / 768, 1e-5);
  EXPECT_NEAR(studio->paneldown->scaleY(), 1.15f * 480 / 1024, 1e-5);
  expectAt(studio->homeimage, kHome);
  EXPECT_EQ(studio->homeimage->zOrder(), 1000);
  expectAt(studio->categorymenu, kCategoryMenu);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(studio->categorymenu->children().at(i)->tag(), 101 + i);
}

TEST_F(DesignPanelTest, PencilsOfTheBackStripShowThePaletteAndTheFrontStripCarriesTheTags) {
  for (int i = 0; i < kPaintItems; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(studio->paintbuttons[i]->tag(), 2001 + i);
    EXPECT_EQ(studio->paintbuttons[i]->color(), (engine::Color3B{255, 255, 255}));
    // The first two items are not pencils and stay white, so index 2 shows kPalette[0] and index
    // 23 shows kPalette[21].
    if (i < 2) {
      EXPECT_EQ(studio->paintshades[i]->color(), (engine::Color3B{255, 255, 255}));
      continue;
    }
    const Rgb c = kPalette[i - 2];
    EXPECT_EQ(studio->paintshades[i]->color(), (engine::Color3B{uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)}));
  }
}

TEST_F(DesignPanelTest, OneDragMovesTheTintedPencilsAndTheTouchableItemsTogether) {
  const float start1 = Paint1_Button_Panel_Menu->menu()->position().x;
  const float start2 = Paint2_Button_Panel_Menu->menu()->position().x;
  bringIntoView(Paint2_Button_Panel_Menu, 12);
  const float moved = Paint2_Button_Panel_Menu->menu()->position().x - start2;
  EXPECT_LT(moved, -200);
  // Both strips must shift by the same amount, or the tint a child sees would part from the item
  // that answers the tap.
  EXPECT_FLOAT_EQ(Paint1_Button_Panel_Menu->menu()->position().x - start1, moved);
  // The pencil tapped now is the one the child sees there.
  tap(centreOf(studio->paintbuttons[12]));
  // Index 12 less the two items before the pencils gives palette entry 10.
  const Rgb c = kPalette[10];
  EXPECT_EQ(studio->currentcolour.r, c.r);
  EXPECT_EQ(studio->currentcolour.g, c.g);
  EXPECT_EQ(studio->currentcolour.b, c.b);
  EXPECT_EQ(studio->paintshades[12]->numberOfRunningActions(), 1u);
  EXPECT_EQ(studio->paintbuttons[12]->numberOfRunningActions(), 1u);
}

TEST_F(DesignPanelTest, EachCategoryButtonShowsItsStripsAlone) {
  // The strips each category shows, as indices of strips().
  const std::vector<std::vector<int>> shownFor = {{0, 1}, {2}, {3}, {4}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    tapCategory(n);
    EXPECT_EQ(effectFiles().back(), "Object Select.m4a");
    const std::vector<VynScroll*> all = strips();
    for (size_t s = 0; s < all.size(); ++s) {
      const bool expected = std::find(shownFor[n - 1].begin(), shownFor[n - 1].end(), int(s)) != shownFor[n - 1].end();
      EXPECT_EQ(open(all[s]), expected) << "strip " << s;
      // Checked apart from open(), which would also be false for a strip that is still drawn but
      // deaf.
      EXPECT_EQ(all[s]->menu()->isVisible(), expected) << "strip " << s;
    }
  }
}

TEST_F(DesignPanelTest, SwitchingCategoryPutsTheStripsBackAtTheirStart) {
  const Vec2 start = Paint2_Button_Panel_Menu->menu()->position();
  bringIntoView(Paint2_Button_Panel_Menu, 14);
  // Without a real shift first, a strip that never moved would pass.
  ASSERT_NE(Paint2_Button_Panel_Menu->menu()->position(), start);
  tapCategory(Brushes);
  tapCategory(Paints);
  frames(1);
  // The back strip is held to the front strip's start as well, since the two share one place.
  EXPECT_EQ(Paint1_Button_Panel_Menu->menu()->position(), start);
  EXPECT_EQ(Paint2_Button_Panel_Menu->menu()->position(), start);
}

TEST_F(DesignPanelTest, TheWipeButtonLeavesTheOpenStripOpen) {
  tapCategory(SecondSet);
  tapCategory(Wipe);
  EXPECT_TRUE(open(Stickers_Button_Panel_Menu));
  EXPECT_FALSE(open(Paint2_Button_Panel_Menu));
}

TEST_F(DesignPanelTest, HomeImageLeadsHomeAFifthOfASecondAfterItsTouch) {
  const Vec2 home = centreOf(studio->homeimage);
  touchDown(home);
  EXPECT_EQ(effectFiles().back(), "Object Select.m4a");
  EXPECT_GE(studio->homeimage->numberOfRunningActions(), 1u);
  touchUp(home);
  wait(0.1);
  EXPECT_EQ(sceneName(), "Design");
  // 0.1 seconds after the lift the studio is still there; by 0.25 the change due at 0.2 must have
  // happened.
  wait(0.15);
  EXPECT_EQ(sceneName(), "HomeScreen");
}

TEST_F(DesignPanelTest, BackKeyLeadsHomeAtOnceAndTheStripGlobalsGoWithTheStudio) {
  EXPECT_TRUE(engine::Director::shared().handleBackKey());
  frames(1);
  EXPECT_EQ(sceneName(), "HomeScreen");
  EXPECT_EQ(engine::Director::shared().runningScene()->mainLayer()->typeName(), "HomeScreen");
  // Two more frames give the replaced studio time to go, after which the globals must be null
  // rather than point at strips that no longer exist.
  frames(2);
  for (VynScroll* strip : strips()) EXPECT_EQ(strip, nullptr);
}

TEST_F(DesignPanelTest, EntryEmptiesTheTextureCache) {
  engine::TextureCache::shared().addImage("fase1_bg_ipad.jpg");
  ASSERT_NE(engine::TextureCache::shared().textureForKey("fase1_bg_ipad.jpg"), nullptr);
  // The second entry must drop the foreign picture before it loads its own, so Mainpanel.png is in
  // the cache afterwards.
  openStudio();
  EXPECT_EQ(engine::TextureCache::shared().textureForKey("fase1_bg_ipad.jpg"), nullptr);
  EXPECT_NE(engine::TextureCache::shared().textureForKey("Mainpanel.png"), nullptr);
}

TEST_F(DesignPanelTest, TheSavedPictureIsThePageBackground) {
  saveOneColourPage({20, 160, 90, 255});
  // The studio opened in SetUp found no saved page and logged that; its line must go before the
  // check for silence.
  logged.clear();
  openStudio();
  EXPECT_EQ(studio->background->textureName(), writableDir_ + kSavedPage);
  const engine::Image window = frame();
  const uint8_t* middle = window.pixel(160, 200);
  EXPECT_EQ(middle[0], 20);
  EXPECT_EQ(middle[1], 160);
  EXPECT_EQ(middle[2], 90);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(DesignPanelTest, MissingOrCorruptSavedPictureFallsBackWithOneLogLine) {
  // No file (the fixture's directory is fresh), then a file that is no picture.
  for (bool corrupt : {false, true}) {
    SCOPED_TRACE(corrupt ? "corrupt" : "missing");
    if (corrupt) {
      ASSERT_TRUE(engine::FileUtils::shared().writeFile(writableDir_ + kSavedPage, {'n', 'o', 't'}));
    }
    // Clears the line left by the opening in SetUp or by the round before, so the one line counted
    // belongs to this opening.
    logged.clear();
    openStudio();
    EXPECT_EQ(studio->background->textureName(), kDefaultPage);
    // The fallback has to be a picture that really loaded, not the placeholder texture.
    EXPECT_FALSE(studio->background->texture()->isPlaceholder());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find(kSavedPage), std::string::npos);
  }
}

}  // namespace
