/*
 * Presses the next button of a Fase4 scene, checks the picture it saves in the writable directory,
 * and then checks the scene change that follows. The fixture stops the actions of the whole node
 * tree, so that two rendered frames can be compared pixel by pixel. The picture expected is
 * rendered beforehand with the buttons hidden by hand. A second test takes the directory away and
 * expects a log line, no file and the same scene change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "phases/Fase4.h"

namespace {

class Fase4SnapshotTest : public PhaseFrameFixture {
 protected:
  void SetUp() override {
    PhaseFrameFixture::SetUp();
    engine::Director::shared().replaceScene(Fase4::scene());
    wait(0.2);
    fase4 = layerAs<Fase4>();
    ASSERT_NE(fase4, nullptr);
    holdStill(fase4);
  }
  // The germs pulse and the patient's swelling swings: stopped, two frames draw the same picture.
  static void holdStill(engine::Node* node) {
    node->stopAllActions();
    for (engine::Node* child : node->children()) holdStill(child);
  }
  engine::Image window() {
    EXPECT_TRUE(engine::Director::shared().renderFrame());
    return engine::Director::shared().windowPixels();
  }
  std::string snapshotPath() const { return writableDir_ + "Image_Save.png"; }
  std::vector<engine::Node*> buttons() const {
    return {fase4->charselmenu, fase4->homemenu, fase4->nextmenu, fase4->soundmenu, fase4->settingimage};
  }

  Fase4* fase4 = nullptr;
};

// Alpha is left out of the comparison because the saved file has no alpha channel, so a fourth
// byte could differ where the colours are the same.
bool sameColours(const engine::Image& a, const engine::Image& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        if (a.pixel(x, y)[c] != b.pixel(x, y)[c]) return false;
      }
    }
  }
  return true;
}

TEST_F(Fase4SnapshotTest, NextButtonSavesTheSceneWithoutItsButtonsForTheStudio) {
  fase4->functionhidebutton(true);
  const engine::Image withoutButtons = window();
  fase4->functionhidebutton(false);
  // Without this check the last comparison could pass merely because hiding the buttons changes
  // nothing.
  ASSERT_FALSE(sameColours(window(), withoutButtons)) << "the buttons should show in the scene";
  // An earlier snapshot is overwritten.
  ASSERT_TRUE(engine::FileUtils::shared().writeFile(snapshotPath(), {'o', 'l', 'd'}));

  press(fase4->nextitem);

  const auto bytes = engine::FileUtils::shared().readFile(snapshotPath());
  ASSERT_TRUE(bytes.has_value());
  // In a PNG, 8 bytes of signature, 4 of chunk length, 4 of chunk type and 4 each of width and
  // height come first, 24 in all, so the two bytes read next lie at 24 and 25.
  ASSERT_GT(bytes->size(), 26u);
  EXPECT_EQ((*bytes)[24], 8);  // bit depth
  EXPECT_EQ((*bytes)[25], 2);  // colour type: RGB, no alpha channel
  engine::Image saved;
  std::string error;
  ASSERT_TRUE(engine::decodeImage(bytes->data(), bytes->size(), saved, error)) << error;
  EXPECT_EQ(saved.width, 320);
  EXPECT_EQ(saved.height, 480);
  EXPECT_TRUE(sameColours(saved, withoutButtons));

  // The buttons are back for the cross-fade, and the studio can open the picture.
  for (engine::Node* button : buttons()) EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(effectFiles().back(), "Object Select.m4a");
  EXPECT_EQ(fase4->nextitem->numberOfRunningActions(), 1u);
  engine::Texture2D* page = engine::TextureCache::shared().addImage(snapshotPath());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->pixelsWide(), 320);
  EXPECT_EQ(page->pixelsHigh(), 480);
  engine::TextureCache::shared().removeTextureForKey(snapshotPath());
  expectSceneChange(VynTransitionCrossFade, 1.0f, "Design");
}

TEST_F(Fase4SnapshotTest, SnapshotThatCannotBeWrittenIsLoggedAndTheStudioStillOpens) {
  std::filesystem::remove_all(writableDir_);
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  press(fase4->nextitem);
  // The sink writes to a local vector by reference, so it has to be replaced before this function
  // returns.
  engine::setLogSink(previous);
  EXPECT_FALSE(lines.empty());
  EXPECT_FALSE(std::filesystem::exists(snapshotPath()));
  for (engine::Node* button : buttons()) EXPECT_TRUE(button->isVisible());
  expectSceneChange(VynTransitionCrossFade, 1.0f, "Design");
}

}  // namespace
