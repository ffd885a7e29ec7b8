/*
 * Checks what comparing pictures cannot show about the GLES renderer: how many draw calls, uploads
 * and read-backs it makes, what it refuses or scales down, and how it behaves without a GL context
 * or after losing one. The fixture gives its tests a fresh offscreen renderer on the shared test
 * context. They reset the counters, draw small quads, flush and then look at counters, pixels or
 * captured log lines. The context tests stand outside the fixture because they control the context
 * themselves.
 */
#include "engine/render/gles/GlesRenderer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/gles/GlesTestContext.h"
#include "engine/render/gles/HeadlessGlContext.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/LogCapture.h"

namespace engine {
namespace {

using testing_support::compare;
using testing_support::makeTexture;
using testing_support::pixelAt;
using testing_support::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr int kSide = 40;
const BlendFunc kOver = BlendFunc::premultiplied();

bool logged(const testing::LogCapture& capture, const std::string& part) {
  return std::any_of(capture.lines().begin(), capture.lines().end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

class GlesRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(testing_support::glesContext(), nullptr);
    renderer = GlesRenderer::create(GlesRenderer::Screen::Offscreen);
    ASSERT_NE(renderer, nullptr);
    // Flips y for a 40-pixel screen, so a point 5 above the bottom is found in row 35; the pixel
    // checks below therefore use kSide - y.
    renderer->setScreen(kSide, kSide, AffineTransform{1, 0, 0, -1, 0, kSide});
    renderer->clear(Color4F{0, 0, 0, 0});
  }
  void TearDown() override {
    Director::shared().reset();
    Director::shared().setRenderer(nullptr);
    AutoreleasePool::shared().drain();
  }

  // Draws the whole of a 2 x 2 texture as a 10 x 10 square whose lower left corner is at (x, y).
  // Nothing is guaranteed to reach the screen before flush().
  void quad(Texture2D* texture, float x, float y, BlendFunc blend = kOver) {
    renderer->drawQuad(texture, Rect(0, 0, 2, 2), Size(10, 10), AffineTransform::translation(x, y), Color4B{}, blend);
  }

  std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(GlesRendererTest, DrawsWithTheSameTextureAndBlendGoOutAsOneCall) {
  RefPtr<Texture2D> red = makeTexture(2, 2, {kRed, kRed, kRed, kRed});
  RefPtr<Texture2D> blue = makeTexture(2, 2, {kBlue, kBlue, kBlue, kBlue});
  renderer->resetCounters();
  quad(red.get(), 0, 0);
  quad(red.get(), 10, 0);
  quad(red.get(), 20, 0);
  renderer->flush();
  EXPECT_EQ(renderer->counters().drawCalls, 1);

  renderer->resetCounters();
  // The four calls are red, blue with kOver, the two additive blues together, and the additive
  // blue under the clip. That last one shares texture and blend with the pair before it, so the
  // clip alone separates it.
  quad(red.get(), 0, 10);
  quad(blue.get(), 10, 10);
  quad(blue.get(), 20, 10, BlendFunc::additive());
  quad(blue.get(), 30, 10, BlendFunc::additive());
  renderer->pushClip(Rect(0, 0, 20, 20));
  quad(blue.get(), 0, 20, BlendFunc::additive());
  renderer->popClip();
  renderer->flush();
  EXPECT_EQ(renderer->counters().drawCalls, 4) << "texture, blend and clip changes each start a new call";
  const Image& pixels = renderer->screenPixels();
  // This pixel comes from the first flush above: the screen is not cleared between the two halves
  // of the test.
  EXPECT_EQ(pixelAt(pixels, 5, kSide - 5), kRed);
  EXPECT_EQ(pixelAt(pixels, 15, kSide - 15), kBlue);
}

TEST_F(GlesRendererTest, ATextureGoesUpOnceAndAgainOnlyWhenItsPixelsChange) {
  RefPtr<Texture2D> texture = makeTexture(2, 2, {kRed, kRed, kRed, kRed});
  renderer->resetCounters();
  for (int frame = 0; frame < 3; ++frame) {
    renderer->setScreen(kSide, kSide, AffineTransform{1, 0, 0, -1, 0, kSide});
    quad(texture.get(), 5, 5);
    renderer->flush();
  }
  EXPECT_EQ(renderer->counters().textureUploads, 1);
  // Changing pixels through mutableImage() is what makes the renderer's copy out of date; the
  // three frames before it reused one upload.
  testing_support::setPixel(texture->mutableImage(), 0, 0, kBlue);
  quad(texture.get(), 5, 5);
  renderer->flush();
  EXPECT_EQ(renderer->counters().textureUploads, 2);
}

TEST_F(GlesRendererTest, ARenderTextureIsReadBackOnlyWhenItsPixelsAreAskedFor) {
  // RenderTexture works with the director's renderer, so the fixture's own renderer would not see
  // these draws and its counters would stay at zero.
  Director::shared().setRenderer(GlesRenderer::create(GlesRenderer::Screen::Offscreen));
  auto* gles = static_cast<GlesRenderer*>(Director::shared().renderer());
  RefPtr<RenderTexture> canvas(RenderTexture::create(16, 8));
  gles->resetCounters();
  canvas->beginWithClear(0, 1, 0, 1);
  canvas->end();
  // Ending the painting leaves the pixels on the GPU; image() is what fetches them.
  EXPECT_EQ(gles->counters().readBacks, 0);
  const Image& image = canvas->image();
  EXPECT_EQ(gles->counters().readBacks, 1);
  ASSERT_EQ(image.width, 16);
  EXPECT_EQ(pixelAt(image, 3, 3), (Rgba{0, 255, 0, 255}));
  canvas->image();
  EXPECT_EQ(gles->counters().readBacks, 1) << "nothing was drawn since";
}

TEST_F(GlesRendererTest, ATextureIsNotDrawnIntoItself) {
  testing::LogCapture log;
  RefPtr<Texture2D> target(Texture2D::createWithImage(Image(8, 8)));
  renderer->pushTarget(*target, AffineTransform{1, 0, 0, -1, 0, 8});
  // The quad samples the texture that is the current target, which GL leaves undefined, so the
  // renderer has to notice it and say so.
  quad(target.get(), 0, 0);
  renderer->popTarget();
  renderer->flush();
  EXPECT_TRUE(logged(log, "cannot be drawn into itself"));
}

TEST_F(GlesRendererTest, ATextureLargerThanTheDeviceAllowsIsShownScaledDown) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  ASSERT_GT(largest, 0);
  // Only the width exceeds the limit, and two rows keep the picture small even on a device that
  // allows very wide textures.
  Image wide(largest + 2, 2);
  // Sets red and alpha and leaves green and blue at zero, which is kRed.
  for (size_t i = 0; i < wide.pixels.size(); i += 4) wide.pixels[i] = wide.pixels[i + 3] = 255;
  RefPtr<Texture2D> texture(Texture2D::createWithImage(std::move(wide), "wide.png"));
  testing::LogCapture log;
  // The source rectangle is still given in the original picture's pixels, so the caller need not
  // know that a smaller copy is drawn.
  renderer->drawQuad(texture.get(), Rect(0, 0, static_cast<float>(largest + 2), 2), Size(kSide, kSide),
                     AffineTransform::identity(), Color4B{}, kOver);
  renderer->flush();
  EXPECT_TRUE(logged(log, "larger than GL_MAX_TEXTURE_SIZE"));
  EXPECT_EQ(pixelAt(renderer->screenPixels(), kSide / 2, kSide / 2), kRed);
}

TEST(GlesRendererWithoutContext, IsNotMadeAndSaysWhy) {
  // A new thread has no current context.
  testing::LogCapture log;
  std::unique_ptr<GlesRenderer> renderer;
  // A GL context is current for one thread only, so this holds even if another test has left one
  // current on the main thread. The join comes before renderer and log are read.
  std::thread([&] { renderer = GlesRenderer::create(GlesRenderer::Screen::Offscreen); }).join();
  EXPECT_EQ(renderer, nullptr);
  EXPECT_TRUE(logged(log, "no current GL context"));
}

int countOf(const Image& image, Rgba colour) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    // A match needs all four channels to be equal and adds 1.
    for (int x = 0; x < image.width; ++x) count += pixelAt(image, x, y) == colour;
  }
  return count;
}

// A picture that uses a cached texture, a sprite and a render texture's painted pixels.
Image drawFrame(Renderer& renderer, RenderTexture& painting) {
  // Two pixels per point, so the painting is shown enlarged on an 80 x 80 screen.
  renderer.setScreen(kSide * 2, kSide * 2, AffineTransform{2, 0, 0, -2, 0, kSide * 2});
  renderer.clear(Color4F{0, 0, 0, 1});
  painting.visit(renderer, AffineTransform::translation(20, 20));
  renderer.flush();
  return renderer.screenPixels();
}

TEST(GlesContextLoss, ANewContextShowsTheSamePixelsAfterTheRestore) {
  std::string why;
  // A context of its own and not the shared test context, because this test destroys it halfway.
  std::unique_ptr<HeadlessGlContext> first = HeadlessGlContext::create(why);
  ASSERT_NE(first, nullptr) << why;
  Director::shared().setRenderer(GlesRenderer::create(GlesRenderer::Screen::Offscreen));
  Renderer& renderer = *Director::shared().renderer();

  RefPtr<Texture2D> dab = makeTexture(2, 2, {kRed, kBlue, kBlue, kRed});
  RefPtr<RenderTexture> painting(RenderTexture::create(24, 24));
  painting->beginWithClear(0, 0.5f, 0, 1);
  renderer.drawQuad(dab.get(), Rect(0, 0, 2, 2), Size(12, 12), AffineTransform::translation(4, 6), Color4B{}, kOver);
  painting->end();
  const Image before = drawFrame(renderer, *painting);

  // Must run while the first context still exists: the painted pixels live on the GPU and would be
  // lost with it. Then come the new context and, once that is there, restoreContext().
  renderer.preserveContents();
  first.reset();
  std::unique_ptr<HeadlessGlContext> second = HeadlessGlContext::create(why);
  ASSERT_NE(second, nullptr) << why;
  testing::LogCapture log;
  renderer.restoreContext();
  const Image after = drawFrame(renderer, *painting);

  EXPECT_TRUE(logged(log, "context restored"));
  // Tolerance 0 asks for identical pixels, as the same renderer draws both frames.
  const testing_support::PictureDifference d = compare(before, after, 0);
  EXPECT_EQ(d.shareBeyondTolerance, 0) << "largest difference " << d.largest;
  // The painting's own pixels (green, with the dab) came through the loss.
  EXPECT_GT(countOf(after, kRed), 10);
  // The clear to 0.5 green is stored as 128, from 127.5 rounded up.
  EXPECT_GT(countOf(after, Rgba{0, 128, 0, 255}), 100);

  // Locals are destroyed in reverse order, so the second context would go before the painting.
  // Letting go of the renderer and the painting here releases them while a context is still there.
  Director::shared().setRenderer(nullptr);
  painting = nullptr;
  AutoreleasePool::shared().drain();
}

}  // namespace
}  // namespace engine
