/*
 * Draws the same scenes with the software renderer and the GLES renderer and compares the two
 * pictures pixel by pixel. A case adds nodes to a scene, draws directly through the renderer, or
 * could do both; frameWith installs a backend in the shared director, runs the case and returns
 * the frame. Cases reach the backend through the director or the reference they are given, so the
 * same code serves both. The software picture is the reference, and a last comparison with plain
 * black rules out two empty frames agreeing.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/grid/WaveEffects.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/render/gles/GlesTestContext.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/CaseName.h"

namespace engine {
namespace {

using testing_support::compare;
using testing_support::PictureDifference;

// Both backends must agree on every channel within this many levels (of 255) ... GPUs quantise
// bilinear weights in their own way: Mesa's differs from ours by up to 2 levels per
// resampling, and a render target shown on the screen is resampled twice.
constexpr int kTolerance = 4;
// ... on at least this share of the pixels (edges through pixel centres may fall either way).
constexpr double kShareWithinTolerance = 0.999;
// The window (320 x 480 points) is drawn at 1.25 pixels per point.
constexpr int kFrameWidth = 400;
constexpr int kFrameHeight = 600;

// A 64 x 48 picture with straight colour ramps, a transparent corner and a soft disc.
RefPtr<Texture2D> rampPicture(bool antiAliased = true) {
  Image image(64, 48);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float dx = static_cast<float>(x) - 40, dy = static_cast<float>(y) - 20;
      // Is 1 at the centre (40, 20) and falls in a straight line to 0 at a distance of 18 pixels.
      const float disc = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / 18.0f, 0.0f, 1.0f);
      // Rows alternate in bands of four: outside the disc alpha is 0.65 in rows 0 to 3 and 0.35 in
      // rows 4 to 7. Towards the disc's centre the sum can pass 1 and is clamped. The corner where
      // x + y < 20 is fully transparent.
      const float alpha = (x + y < 20) ? 0.0f : std::clamp(0.35f + 0.65f * disc + 0.3f * (y % 8 < 4), 0.0f, 1.0f);
      const float r = static_cast<float>(x) / 63, g = static_cast<float>(y) / 47, b = 1.0f - disc;
      uint8_t* p = image.pixel(x, y);
      // Colours are stored multiplied by alpha, as BlendFunc::premultiplied() expects: full red at
      // alpha 0.35 is stored as 89, not 255.
      p[0] = static_cast<uint8_t>(std::lround(r * alpha * 255));
      p[1] = static_cast<uint8_t>(std::lround(g * alpha * 255));
      p[2] = static_cast<uint8_t>(std::lround(b * alpha * 255));
      p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  }
  RefPtr<Texture2D> texture(Texture2D::createWithImage(std::move(image), "ramp"));
  texture->setAntiAliased(antiAliased);
  return texture;
}

// A round brush: white, its alpha falling off towards the rim.
RefPtr<Texture2D> brushPicture() {
  Image image(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const float dx = static_cast<float>(x) - 11.5f, dy = static_cast<float>(y) - 11.5f;
      // Opaque within 2 pixels of the centre and gone at 12. The centre is 11.5 because it lies
      // between the two middle pixels of 24.
      const float a = std::clamp(1.2f - std::sqrt(dx * dx + dy * dy) / 10.0f, 0.0f, 1.0f);
      // The same value in all four channels is white multiplied by its alpha.
      for (int c = 0; c < 4; ++c) image.pixel(x, y)[c] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
  return RefPtr<Texture2D>(Texture2D::createWithImage(std::move(image), "brush"));
}

// The returned pointer is for further settings only; the sprite has been added to the scene, and
// callers do not release it.
Sprite* addSprite(Scene& scene, Texture2D* texture, Vec2 at, float scale = 1, float rotation = 0) {
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setPosition(at);
  sprite->setScale(scale, scale);
  sprite->setRotation(rotation);
  scene.addChild(sprite);
  return sprite;
}

// Either function may be empty; frameWith calls only those that are set.
struct ParityCase {
  std::string name;
  // Puts nodes on the stage; runs with the backend under test as the director's renderer.
  std::function<void(Scene&)> build;
  // Number of director ticks of 1/60 second before the compared frame is drawn; only a case with a
  // running action needs more than one.
  int frames = 1;
  // Draws straight through the renderer after the scene.
  std::function<void(Renderer&)> overlay;
};

const BlendFactor kFactors[] = {BlendFactor::Zero,     BlendFactor::One,      BlendFactor::SrcColor,
                                BlendFactor::OneMinusSrcColor, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
                                BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha, BlendFactor::DstColor,
                                BlendFactor::OneMinusDstColor};

void everyBlendPair(Scene& scene) {
  // Static because the scene is drawn after this function has returned. Assigning it anew on each
  // call gives each backend a fresh texture, with nothing carried over from the other run.
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  // The background replaces the window's pixels, so the destination alpha varies too.
  Sprite* background = addSprite(scene, picture.get(), Vec2(160, 240));
  background->setScale(5, 10);
  background->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      // The column i picks the source factor and the row j the destination factor. A cell is 32 x
      // 24 points before rotation; ten columns 32 apart fill the 320 points of width, and ten rows
      // 48 apart fill the 480 of height.
      Sprite* cell = addSprite(scene, picture.get(), Vec2(16 + 32.0f * i, 24 + 48.0f * j), 0.5f, 10.0f * j);
      cell->setBlendFunc({kFactors[i], kFactors[j]});
      // Opacity runs from 120 to 237 down the rows and green from 255 to 75 across the columns, so
      // both stay within a byte and the factors meet varied source values.
      cell->setOpacity(static_cast<unsigned char>(120 + 13 * j));
      cell->setColor(Color3B{255, static_cast<unsigned char>(255 - 20 * i), 200});
    }
  }
}

// Covers enlarging, shrinking, mirroring and unequal scaling at angles that are not multiples of
// 90 degrees, with both settings of the anti-aliasing flag.
void rotatedAndScaledSprites(Scene& scene) {
  static RefPtr<Texture2D> smooth, sharp;
  smooth = rampPicture(true);
  sharp = rampPicture(false);
  addSprite(scene, smooth.get(), Vec2(90, 120), 2.3f, 30);
  addSprite(scene, sharp.get(), Vec2(230, 110), 1.7f, -117);
  addSprite(scene, smooth.get(), Vec2(100, 330), 0.6f, 45);
  Sprite* flipped = addSprite(scene, sharp.get(), Vec2(220, 340), 3.1f, 200);
  flipped->setFlipX(true);
  Sprite* stretched = addSprite(scene, smooth.get(), Vec2(160, 430), 1, 7);
  stretched->setScale(4.5f, 0.8f);
}

void vertexColours(Renderer& renderer) {
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  // Vertex colours are premultiplied too, so no colour channel exceeds its alpha. This first
  // triangle has no texture; the second combines texture and vertex colours.
  const Vertex plain[] = {{Vec2(10, 10), Vec2(), Color4B{255, 0, 0, 255}},
                          {Vec2(300, 40), Vec2(), Color4B{0, 200, 0, 200}},
                          {Vec2(60, 250), Vec2(), Color4B{0, 0, 90, 90}}};
  renderer.drawTriangles(nullptr, plain, 3, AffineTransform::identity(), BlendFunc::premultiplied());
  const Vertex textured[] = {{Vec2(40, 460), Vec2(0, 0), Color4B{255, 255, 255, 255}},
                             {Vec2(310, 300), Vec2(1, 0.2f), Color4B{40, 120, 200, 200}},
                             {Vec2(120, 200), Vec2(0.3f, 1), Color4B{128, 0, 128, 128}}};
  renderer.drawTriangles(picture.get(), textured, 3, AffineTransform::identity(), BlendFunc::premultiplied());
}

void nestedClips(Renderer& renderer) {
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  const Rect source(0, 0, 64, 48);
  const AffineTransform big = AffineTransform::translation(-20, 10) * AffineTransform::scaling(6, 9);
  // The fractional edges make both backends round a clip to whole pixels, where a different
  // rounding rule would show as a differing line.
  renderer.pushClip(Rect(30.3f, 50.6f, 200, 300));
  renderer.drawQuad(picture.get(), source, Size(64, 48), big, Color4B{}, BlendFunc::premultiplied());
  // This clip reaches to x = 270, past the outer clip's 230.3, and starts at y = 10, below the
  // outer 50.6. A backend that replaced the outer clip instead of narrowing it would paint more
  // than one that intersects them.
  renderer.pushClip(Rect(120, 10, 150, 200.4f));
  renderer.drawRect(Size(320, 480), AffineTransform::identity(), Color4B{0, 90, 0, 180}, BlendFunc::premultiplied());
  renderer.popClip();
  // Spans x from 150 to 250, across the outer clip's right edge, and so shows whether that clip is
  // back in force after one pop.
  renderer.drawRect(Size(100, 100), AffineTransform::translation(150, 250), Color4B{80, 0, 0, 80},
                    BlendFunc::premultiplied());
  renderer.popClip();
  // Lies wholly outside both clips, so it appears only if the second pop has lifted clipping
  // altogether.
  renderer.drawRect(Size(40, 40), AffineTransform::translation(270, 420), Color4B{0, 0, 255, 255},
                    BlendFunc::premultiplied());
}

void targetIntoTarget(Renderer& renderer) {
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  RefPtr<Texture2D> inner(Texture2D::createWithImage(Image(64, 64)));
  RefPtr<Texture2D> outer(Texture2D::createWithImage(Image(120, 90)));
  // Points count upwards and image rows downwards, so y becomes 64 - y: the point y = 0 lands on
  // the bottom edge of the image.
  renderer.pushTarget(*inner, AffineTransform{1, 0, 0, -1, 0, 64});
  renderer.clear(Color4F{0.2f, 0.4f, 0.6f, 0.5f});
  // The rightmost transform applies first: the picture's centre (32, 24) moves to the origin, is
  // rotated there, and then goes to the middle of the target.
  renderer.drawQuad(picture.get(), Rect(0, 0, 64, 48), Size(64, 48),
                    AffineTransform::translation(32, 32) * AffineTransform::rotationClockwise(25) *
                        AffineTransform::translation(-32, -24),
                    Color4B{}, BlendFunc::premultiplied());
  renderer.popTarget();
  renderer.pushTarget(*outer, AffineTransform{1, 0, 0, -1, 0, 90});
  renderer.clear(Color4F{1, 1, 0, 0.25f});
  // The inner target is sampled without an explicit flush, so a backend that collects draws must
  // finish the inner picture before using it here.
  renderer.drawQuad(inner.get(), Rect(0, 0, 64, 64), Size(64, 64),
                    AffineTransform::translation(60, 45) * AffineTransform::rotationClockwise(-40) *
                        AffineTransform::scaling(1.2f, 1.2f) * AffineTransform::translation(-32, -32),
                    Color4B{}, BlendFunc::premultiplied());
  renderer.popTarget();
  renderer.drawQuad(outer.get(), Rect(0, 0, 120, 90), Size(120, 90),
                    AffineTransform::translation(20, 100) * AffineTransform::scaling(2.3f, 2.3f), Color4B{},
                    BlendFunc::premultiplied());
}

void gridEffect(Scene& scene) {
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  Sprite* sprite = addSprite(scene, picture.get(), Vec2(160, 240));
  sprite->setScale(5, 10);
  // The mesh needs time to bend, which is why this case runs for 20 ticks, about a third of a
  // second.
  scene.runAction(Waves3D::create(3, Size(12, 16), 2, 25));
}

void progressTimers(Scene& scene) {
  static RefPtr<Texture2D> picture;
  picture = rampPicture();
  ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(picture.get()));
  radial->setPosition(Vec2(110, 150));
  radial->setScale(3, 3);
  // 37 percent of a turn is about 133 degrees, so the cut runs at a slant instead of along an axis
  // or diagonal.
  radial->setPercentage(37);
  scene.addChild(radial);
  ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(picture.get()));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPosition(Vec2(200, 360));
  bar->setScale(2.5f, 2.5f);
  // 62 percent of the 64 pixels of width is about 39.7, which puts the bar's end inside a pixel of
  // the picture.
  bar->setPercentage(62);
  scene.addChild(bar);
}

// Paint dabs along a curve into a render texture, then the eraser through part of them.
void studioStroke(Scene& scene) {
  static RefPtr<Texture2D> brush;
  brush = brushPicture();
  RenderTexture* canvas = RenderTexture::create(240, 300);
  canvas->setPosition(Vec2(160, 240));
  scene.addChild(canvas);
  canvas->beginWithClear(0, 0, 0, 0);
  Sprite* dab = Sprite::createWithTexture(brush.get());
  // The dab is never added to the scene, so no parent owns it; this reference keeps it until the
  // release at the end.
  dab->retain();
  dab->setColor(Color3B{250, 80, 120});
  for (int i = 0; i < 40; ++i) {
    const float t = static_cast<float>(i) / 39;
    // x runs from 20 to 220 and y stays between 60 and 240, inside the 240 x 300 canvas.
    dab->setPosition(Vec2(20 + 200 * t, 150 + 90 * std::sin(t * 6.0f)));
    dab->visit(*Director::shared().renderer(), AffineTransform::identity());
  }
  canvas->end();
  // Plain begin() and not beginWithClear(), because the strokes painted above have to stay for the
  // eraser to work on.
  canvas->begin();
  // The source contributes nothing and what is there is scaled by 1 - alpha: the opaque middle of
  // the brush erases completely, its rim partly, and the dab's colour has no effect.
  dab->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
  dab->setScale(1.6f, 1.6f);
  for (int i = 0; i < 20; ++i) {
    dab->setPosition(Vec2(60 + 6.0f * static_cast<float>(i), 40 + 11.0f * static_cast<float>(i)));
    dab->visit(*Director::shared().renderer(), AffineTransform::identity());
  }
  canvas->end();
  dab->release();
}

// GoogleTest finds this by argument type when it prints a parameter, so it must stay in the same
// namespace as ParityCase.
void PrintTo(const ParityCase& c, std::ostream* os) { *os << c.name; }

enum class Backend { Cpu, Gles };

class GlesParityTest : public ::testing::TestWithParam<ParityCase> {
 protected:
  void TearDown() override {
    Director::shared().reset();
    Director::shared().setRenderer(nullptr);
    AutoreleasePool::shared().drain();
  }

  static Image frameWith(Backend backend, const ParityCase& c) {
    Director& director = Director::shared();
    director.reset();
    if (backend == Backend::Gles) {
      // The renderer is installed before the case is built, because a build function may already
      // draw through the director, as studioStroke does.
      director.setRenderer(GlesRenderer::create(GlesRenderer::Screen::Offscreen));
    } else {
      auto cpu = std::make_unique<SoftwareRenderer>();
      cpu->setThreadCount(1);
      director.setRenderer(std::move(cpu));
    }
    Renderer* renderer = director.renderer();
    // The empty image fails the size checks in the test, so a missing renderer is reported there
    // and not mistaken for a black frame.
    if (renderer == nullptr) return Image();
    director.view().setFrameSize(Size(kFrameWidth, kFrameHeight));
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    if (c.build) c.build(*scene);
    for (int i = 0; i < c.frames; ++i) director.tick(1.0f / 60);
    // The ticks only bring the scene to the wanted moment; the picture that counts is drawn afresh
    // from here on opaque black.
    renderer->setScreen(kFrameWidth, kFrameHeight, director.view().pointsToPixels());
    renderer->clear(Color4F{0, 0, 0, 1});
    director.drawScene(*renderer);
    if (c.overlay) c.overlay(*renderer);
    // Draws may still be waiting in a batch; they have to go out before the pixels are read.
    renderer->flush();
    // Kept by value, since the next call installs another renderer while this picture is still
    // needed.
    Image frame = renderer->screenPixels();
    director.reset();
    return frame;
  }
};

TEST_P(GlesParityTest, BothBackendsDrawTheSamePicture) {
  ASSERT_NE(testing_support::glesContext(), nullptr);
  const Image cpu = frameWith(Backend::Cpu, GetParam());
  const Image gles = frameWith(Backend::Gles, GetParam());
  ASSERT_EQ(gles.width, kFrameWidth);
  ASSERT_EQ(gles.height, kFrameHeight);
  const PictureDifference d = compare(cpu, gles, kTolerance);
  // A share of 0.001 of 400 x 600 pixels lets at most 240 pixels differ by more than the
  // tolerance.
  EXPECT_LE(d.shareBeyondTolerance, 1 - kShareWithinTolerance)
      << GetParam().name << ": largest difference " << d.largest;
  // Something besides the black background was drawn.
  Image black(kFrameWidth, kFrameHeight);
  // Starts at index 3 and steps by 4 to set only the alpha bytes, which gives the opaque black
  // that frameWith clears to.
  for (size_t i = 3; i < black.pixels.size(); i += 4) black.pixels[i] = 255;
  EXPECT_GT(compare(cpu, black, kTolerance).shareBeyondTolerance, 0.05) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    DisplayLists, GlesParityTest,
    ::testing::Values(ParityCase{"every_blend_pair", everyBlendPair, 1, nullptr},
                      ParityCase{"rotated_and_scaled_sprites", rotatedAndScaledSprites, 1, nullptr},
                      ParityCase{"vertex_colours", nullptr, 1, vertexColours},
                      ParityCase{"nested_clips", nullptr, 1, nestedClips},
                      ParityCase{"target_drawn_into_another", nullptr, 1, targetIntoTarget},
                      ParityCase{"grid_effect_mesh", gridEffect, 20, nullptr},
                      ParityCase{"progress_timers", progressTimers, 1, nullptr},
                      ParityCase{"studio_stroke_with_eraser", studioStroke, 1, nullptr}),
    testing::caseName<ParityCase>);

}  // namespace
}  // namespace engine
