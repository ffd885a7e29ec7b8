/*
 * Draws particle systems with the software renderer and compares single pixels of the result. Each
 * test adds a system to the scene, calls tick so that it emits, draws the scene into the canvas
 * and reads pixels back. The order matters: before the first tick there is no particle to draw.
 * Sample points are chosen just inside and just outside the expected edges, so a wrong size,
 * position or angle changes a checked pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/particles/ParticleFixtures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/support/CaseName.h"
#include "engine/support/StageFixture.h"

namespace engine {
namespace {

using particle_fixtures::steadyConfig;
using testing_support::makeTexture;
using testing_support::Rgba;

constexpr int kSide = 40;

// One still particle of side 8 at (20, 12), drawn into a 40 x 40 point canvas.
class ParticleDrawingTest : public testing::StageFixture {
 protected:
  // A null texture is allowed, and the particle then appears as a plain square in its own colour.
  // The position set here is a starting value that several tests replace.
  ParticleSystem* addSystem(const ParticleConfig& config, Texture2D* texture) {
    ParticleSystem* system = addNode(ParticleSystem::createWithConfig(config, texture));
    system->setPosition(20, 12);
    return system;
  }
  static ParticleConfig oneParticle() {
    // The high rate makes the particle appear in the first tick, and the pool of one keeps a
    // second from joining it.
    ParticleConfig config = steadyConfig(6000, 1);
    config.startSize = 8;
    return config;
  }
  void draw(Color4F background) {
    // The target must be pushed before clearing, so that both the background and the scene go into
    // the canvas, and popped again to leave the renderer balanced for the next draw.
    renderer.pushTarget(canvas);
    renderer.clear(background);
    scene()->visit(renderer, AffineTransform::identity());
    renderer.popTarget();
  }
  // The pixel under a point (y up).
  Rgba at(float x, float y) const {
    // Image rows run downwards, so y is flipped: the point (20.5, 12.5) gives 40 - 12.5 = 27.5,
    // which is row 27.
    return testing_support::pixelAt(canvas.image, static_cast<int>(x), static_cast<int>(kSide - y));
  }

  SoftwareRenderer renderer;
  Canvas canvas = Canvas::forPoints(kSide, kSide);
};

void expectPixel(Rgba actual, Rgba expected, const std::string& what) {
  // One level of slack absorbs rounding; half of 255 may come out as 127 or 128.
  for (size_t i = 0; i < 4; ++i) EXPECT_LE(std::abs(actual[i] - expected[i]), 1) << what << " channel " << i;
}

struct BlendCase {
  std::string name;
  Color4F particle;
  BlendFunc blend;
  Rgba texel;
  unsigned char opacity;
  Rgba inside;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because the fixture already derives from the GoogleTest base class,
// which TestWithParam would bring in a second time.
class ParticleBlendTest : public ParticleDrawingTest, public ::testing::WithParamInterface<BlendCase> {};

const Color4F kBlueBackground{0, 0, 200.0f / 255, 1};
const Rgba kBlue{0, 0, 200, 255};
constexpr BlendFunc kStraight{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};

// A side of 8 around (20, 12) covers x from 16 to 24 and y from 8 to 16. The samples lie half a
// point to either side of those edges.
TEST_P(ParticleBlendTest, DrawsTheParticleWithItsColourAndBlend) {
  const BlendCase& c = GetParam();
  ParticleConfig config = oneParticle();
  // Start and end colour are set together, since a colour that changed over the particle's life
  // would make the result depend on its age.
  config.startColor = config.endColor = c.particle;
  config.blend = c.blend;
  RefPtr<Texture2D> texture = makeTexture(2, 2, {c.texel, c.texel, c.texel, c.texel});
  ParticleSystem* system = addSystem(config, texture.get());
  system->setOpacity(c.opacity);
  tick();
  draw(kBlueBackground);
  expectPixel(at(20.5f, 12.5f), c.inside, c.name + ", centre");
  expectPixel(at(16.5f, 8.5f), c.inside, c.name + ", lower-left corner");
  expectPixel(at(23.5f, 15.5f), c.inside, c.name + ", upper-right corner");
  expectPixel(at(15.5f, 12.5f), kBlue, c.name + ", left of it");
  expectPixel(at(20.5f, 16.5f), kBlue, c.name + ", above it");
  expectPixel(at(5.5f, 30.5f), kBlue, c.name + ", far away");
}

const Rgba kWhite{255, 255, 255, 255};

// Over the blue background, half-alpha red gives 255 x 0.5 = 128 red and leaves 200 x 0.5 = 100
// blue. In the additive case alpha counts twice, once in the premultiplied colour and once as the
// source factor, so red is 255 x 0.5 x 0.5 = 64 while blue stays at 200.
INSTANTIATE_TEST_SUITE_P(
    Blends, ParticleBlendTest,
    ::testing::Values(
        BlendCase{"OpaqueOver", {1, 0, 0, 1}, BlendFunc::premultiplied(), kWhite, 255, {255, 0, 0, 255}},
        BlendCase{"AdditiveKeepsTheBackground", {1, 0, 0, 1}, BlendFunc::additive(), kWhite, 255, {255, 0, 200, 255}},
        // Colours are premultiplied, so the straight pair is drawn as the premultiplied one.
        BlendCase{"HalfAlphaStraightPair", {1, 0, 0, 0.5f}, kStraight, kWhite, 255, {128, 0, 100, 255}},
        BlendCase{"HalfAlphaAdditive", {1, 0, 0, 0.5f}, BlendFunc::additive(), kWhite, 255, {64, 0, 200, 255}},
        BlendCase{"TextureColourMultiplies", {1, 1, 1, 1}, BlendFunc::premultiplied(), {0, 255, 0, 255}, 255,
                  {0, 255, 0, 255}},
        BlendCase{"NodeOpacityMultiplies", {1, 0, 0, 1}, BlendFunc::premultiplied(), kWhite, 0, kBlue}),
    testing::caseName<BlendCase>);

TEST_F(ParticleDrawingTest, SpinTurnsTheSquare) {
  ParticleConfig config = oneParticle();
  config.startSize = 10;
  config.endSize = 10;
  ParticleSystem* still = addSystem(config, nullptr);
  still->setPosition(10, 20);
  // Equal start and end spin hold the angle at 45 degrees whatever the particle's age. The first
  // system was created before this change and must stay upright.
  config.startSpin = config.endSpin = 45;
  ParticleSystem* turned = addSystem(config, nullptr);
  turned->setPosition(30, 20);
  tick();
  draw(Color4F{0, 0, 0, 1});
  const Rgba black{0, 0, 0, 255};
  // A corner of the square, and a point beyond its side that a diamond reaches.
  expectPixel(at(10 + 4, 20 + 4), kWhite, "square's corner");
  // The upright square ends 5 points from its centre, while the turned one reaches 5 x 1.414 =
  // 7.07 along the axis, so 6.5 tells them apart. At (4, 4) it is the other way round: 4 + 4 = 8
  // lies beyond the diamond's side.
  expectPixel(at(10 + 6.5f, 20), black, "beyond the square's side");
  expectPixel(at(30 + 4, 20 + 4), black, "diamond's side cut the corner");
  expectPixel(at(30 + 6.5f, 20), kWhite, "diamond's tip");
}

TEST_F(ParticleDrawingTest, FreeParticlesAreDrawnWhereTheyWereEmitted) {
  // At 60 a second each tick emits one particle, so the two are born at different system
  // positions.
  ParticleConfig config = steadyConfig(60, 2);
  config.startSize = 4;
  ParticleSystem* system = addSystem(config, nullptr);
  system->setPosition(10, 10);
  tick();
  system->setPosition(30, 30);
  tick();
  // Moves the system off the canvas before drawing; particles that followed it would vanish from
  // both checked places.
  system->setPosition(-100, -100);
  draw(Color4F{0, 0, 0, 1});
  expectPixel(at(10.5f, 10.5f), kWhite, "first particle");
  expectPixel(at(30.5f, 30.5f), kWhite, "second particle");
  expectPixel(at(20.5f, 20.5f), Rgba{0, 0, 0, 255}, "between them");
}

TEST_F(ParticleDrawingTest, ScaledSystemDrawsScaledParticles) {
  ParticleConfig config = oneParticle();
  ParticleSystem* system = addSystem(config, nullptr);
  system->setScale(2);  // 16 points on screen
  tick();
  draw(Color4F{0, 0, 0, 1});
  // The side of 8 doubles to 16, so the square ends at x = 28. The sample at 27.5 is inside,
  // though an unscaled square would end at 24, and 29.5 is outside.
  expectPixel(at(20.5f + 7, 12.5f), kWhite, "inside the doubled square");
  expectPixel(at(20.5f + 9, 12.5f), Rgba{0, 0, 0, 255}, "outside it");
}

}  // namespace
}  // namespace engine
