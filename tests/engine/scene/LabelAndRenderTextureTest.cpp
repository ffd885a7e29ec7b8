/*
 * Checks how labels measure themselves and how drawing into an off-screen texture comes out, pixel
 * by pixel. Each test starts from a reset director with a 320 x 480 frame and a software renderer,
 * which the test hands to the nodes it draws. A drawing goes through a fixed sequence: clear and
 * begin the target, visit a node, end the target, then read the image or save it. The saving tests
 * also point the shared file utilities at a directory under the system's temporary path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

class LabelAndRenderTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::shared().reset();
    engine::Director::shared().view().setFrameSize(engine::Size(320, 480));
    engine::Director::shared().setRenderer(std::make_unique<engine::SoftwareRenderer>());
  }
  // The director lets go of its state first, and the pool is drained after that, so objects still
  // waiting there are released before the next test.
  void TearDown() override {
    engine::Director::shared().reset();
    engine::AutoreleasePool::shared().drain();
  }
};

TEST_F(LabelAndRenderTextureTest, LabelSizeFollowsTextSizeAndBox) {
  engine::Label* small = engine::Label::create("Game Name", "Arial", 15);
  engine::Label* large = engine::Label::create("Game Name", "Arial", 30);
  ASSERT_NE(small, nullptr);
  EXPECT_GT(small->contentSize().width, 0);
  // Twice the text size need not give exactly twice the width, so the check asks for more than 1.5
  // times.
  EXPECT_GT(large->contentSize().width, small->contentSize().width * 1.5f);
  engine::Label* boxed = engine::Label::create("FREE for a limited time! Try it Now?", "Arial", 20,
                                               engine::Size(120, 200), engine::TextAlignment::Center);
  EXPECT_EQ(boxed->contentSize(), engine::Size(120, 200));
  large->setString("");
  EXPECT_EQ(large->contentSize().width, 0);
}

TEST_F(LabelAndRenderTextureTest, RenderTextureCapturesWhatIsDrawnAndSavesItWithoutAlpha) {
  engine::RenderTexture* target = engine::RenderTexture::create(32, 16);
  ASSERT_NE(target, nullptr);
  // The layer covers 16 of the target's 32 points, which leaves the right half to show the clear
  // colour.
  engine::LayerColor* red = engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}, 16, 16);
  target->beginWithClear(0, 0, 1, 1);
  red->visit(*engine::Director::shared().renderer(), engine::AffineTransform::identity());
  target->end();
  const engine::Image& picture = target->texture()->image();
  EXPECT_EQ(picture.pixel(2, 2)[0], 255);   // left half red
  EXPECT_EQ(picture.pixel(30, 2)[2], 255);  // right half the clear colour

  const std::string dir = (std::filesystem::temp_directory_path() / "pelliwig-rt-test").string();
  ASSERT_TRUE(engine::FileUtils::shared().setWritablePath(dir));
  ASSERT_TRUE(target->saveToFile("Image_Save.png"));
  const auto bytes = engine::FileUtils::shared().readFile(engine::FileUtils::shared().writablePath() + "Image_Save.png");
  ASSERT_TRUE(bytes);
  // Offset 25 follows from the fixed start of a PNG: 8 signature bytes, 4 length, 4 chunk type, 4
  // width, 4 height and 1 bit depth.
  EXPECT_EQ((*bytes)[25], 2);  // PNG colour type 2: RGB, no alpha channel
  engine::Image back;
  std::string error;
  ASSERT_TRUE(engine::decodeImage(bytes->data(), bytes->size(), back, error)) << error;
  EXPECT_EQ(back.width, 32);
  std::filesystem::remove_all(dir);
}

TEST_F(LabelAndRenderTextureTest, ADenseRenderTextureHasMorePixelsButShowsTheSamePoints) {
  engine::RenderTexture* target = engine::RenderTexture::create(32, 16, 3.375f);
  ASSERT_NE(target, nullptr);
  // 32 x 3.375 = 108 and 16 x 3.375 = 54, both whole, so no rounding enters the check.
  EXPECT_EQ(target->image().width, 108);
  EXPECT_EQ(target->image().height, 54);
  EXPECT_EQ(target->contentSize(), engine::Size(32, 16));
  // The sprite showing it covers the same 32 x 16 points.
  EXPECT_EQ(target->sprite()->boundingBox().size, engine::Size(32, 16));
  engine::LayerColor* red = engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}, 16, 16);
  target->beginWithClear(0, 0, 1, 1);
  red->visit(*engine::Director::shared().renderer(), engine::AffineTransform::identity());
  target->end();
  const engine::Image& picture = target->image();
  // Columns 0 to 53 are red and column 54 is the first blue one; the two checks pin the edge to
  // the exact pixel.
  EXPECT_EQ(picture.pixel(53, 2)[0], 255);  // the left 16 points are 54 pixels
  EXPECT_EQ(picture.pixel(54, 2)[2], 255);
  // Nonsense densities fall back to one pixel per point.
  for (float density : {0.0f, -2.0f, NAN}) {
    // NAN is in the list because each ordered comparison with it is false, so a test such as
    // "density <= 0" would let it through.
    engine::RenderTexture* plain = engine::RenderTexture::create(8, 4, density);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->image().width, 8);
  }
}

TEST_F(LabelAndRenderTextureTest, AFailedSaveIsReportedNotHidden) {
  engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
  const std::string dir = (std::filesystem::temp_directory_path() / "pelliwig-rt-test-ro").string();
  // The path has to be accepted while the directory can be used; removing it afterwards makes the
  // save itself fail.
  ASSERT_TRUE(engine::FileUtils::shared().setWritablePath(dir));
  std::filesystem::remove_all(dir);  // the directory vanished under the game
  EXPECT_FALSE(target->saveToFile("Image_Save.png"));
}

}  // namespace
