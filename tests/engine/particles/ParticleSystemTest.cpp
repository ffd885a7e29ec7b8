/*
 * Runs particle systems built directly from a ParticleConfig on a test stage and checks their
 * particles after a known number of frames. The tests cover emission, life, motion in both emitter
 * modes, interpolation, duration and reset, position types and repeatable randomness. Most fill a
 * small pool in the first frame by setting a very high rate, then step the clock and compare with
 * values worked out by hand. A particle is born at the end of its frame, so its age counts from
 * the next one. The random generator is seeded for each test, which keeps the checks on variance
 * repeatable.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleFixtures.h"
#include "engine/support/CaseName.h"
#include "engine/support/StageFixture.h"

namespace engine {
namespace {

using particle_fixtures::steadyConfig;
using testing::kFrame;

class ParticleSystemTest : public testing::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // The same seed for every test makes the spread of lives, sizes and colours the same on each
    // run, whatever order the tests run in.
    seedRandom(7);
  }
  void TearDown() override {
    unseedRandom();
    StageFixture::TearDown();
  }
  // Returns a plain pointer to a system that its parent holds. A test that detaches the system and
  // goes on using it keeps a RefPtr as well.
  ParticleSystem* addSystem(const ParticleConfig& config, Node* parent = nullptr) {
    ParticleSystem* system = ParticleSystem::createWithConfig(config, nullptr);
    (parent ? parent : scene())->addChild(system);
    return system;
  }
  // Where the system's particles are in the world.
  static std::vector<Vec2> worldPositions(const ParticleSystem* system) {
    std::vector<Vec2> out;
    for (Vec2 p : system->particlePositions()) out.push_back(system->convertToWorldSpace(p));
    return out;
  }
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// --- emission -------------------------------------------------------------------------------

struct RateCase {
  std::string name;
  float rate;
  int maxParticles;
  int frames;
  // With frames of a sixtieth of a second this is rate * frames / 60, rounded down and capped at
  // maxParticles. For example 25 * 7 / 60 = 2.9 gives 2.
  size_t expected;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class ParticleEmissionTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ParticleEmissionTest, EmitsAtItsRateOnTheGameClock) {
  const RateCase& c = GetParam();
  ParticleSystem* system = addSystem(steadyConfig(c.rate, c.maxParticles));
  // Adding a system emits nothing by itself; the first particles come with the first tick.
  EXPECT_EQ(system->particleCount(), 0u);
  tick(c.frames);
  EXPECT_EQ(system->particleCount(), c.expected);
}

// The slow rates check that the fraction left over in one frame is kept for the next. At 10 per
// second a frame is worth a sixth of a particle, so five frames give none and the sixth gives the
// first. Dropping the remainder each frame would never emit at all.
INSTANTIATE_TEST_SUITE_P(Rates, ParticleEmissionTest,
                         ::testing::Values(RateCase{"OnePerFrame", 60, 1000, 1, 1},
                                           RateCase{"OnePerFrameForHalfASecond", 60, 1000, 30, 30},
                                           RateCase{"TwoPerFrame", 120, 1000, 10, 20},
                                           RateCase{"FractionsCarryOver", 10, 1000, 5, 0},
                                           RateCase{"FractionsAddUpToOne", 10, 1000, 6, 1},
                                           RateCase{"JustBeforeTheTenth", 10, 1000, 59, 9},
                                           RateCase{"TenInASecond", 10, 1000, 60, 10},
                                           RateCase{"ThirdsOfAFrame", 45, 1000, 4, 3},
                                           RateCase{"FractionalRate", 25, 1000, 7, 2},
                                           RateCase{"PoolLimitsTheCount", 600, 50, 60, 50},
                                           RateCase{"NoRateNoParticles", 0, 1000, 60, 0},
                                           RateCase{"NoPoolNoParticles", 60, 0, 60, 0}),
                         testing::caseName<RateCase>);

TEST_F(ParticleSystemTest, OnlyRunsOnStageAndPausesWithTheDirector) {
  ParticleSystem* offStage = ParticleSystem::createWithConfig(steadyConfig(), nullptr);
  // No parent holds this system, so the reference keeps it alive through the ticks.
  RefPtr<ParticleSystem> keep(offStage);
  tick(10);
  EXPECT_EQ(offStage->particleCount(), 0u);

  ParticleSystem* system = addSystem(steadyConfig());
  tick(10);
  EXPECT_EQ(system->particleCount(), 10u);
  Director::shared().pause();
  tick(10);
  EXPECT_EQ(system->particleCount(), 10u);
  Director::shared().resume();

  RefPtr<ParticleSystem> held(system);
  // Taken off without clean-up, the system freezes with its 10 particles. Back on the scene it
  // goes on from there to 20 and does not make up for the frames it missed.
  system->removeFromParentAndCleanup(false);
  tick(10);
  EXPECT_EQ(system->particleCount(), 10u);
  scene()->addChild(system);
  tick(10);
  EXPECT_EQ(system->particleCount(), 20u);
}

TEST_F(ParticleSystemTest, CleanedUpSystemRunsAgainWhenAddedBack) {
  ParticleSystem* system = addSystem(steadyConfig());
  RefPtr<ParticleSystem> held(system);
  // Removal with clean-up must not leave the system dead for good: once added back it gets its
  // updates again and emits from the next tick.
  system->removeFromParentAndCleanup(true);
  scene()->addChild(system);
  tick(5);
  EXPECT_EQ(system->particleCount(), 5u);
}

// --- life -----------------------------------------------------------------------------------

TEST_F(ParticleSystemTest, ParticlesDieWhenTheirLifeIsOver) {
  ParticleConfig config = steadyConfig(6000, 5);  // the whole pool in the first frame
  config.life = 0.5f;
  ParticleSystem* system = addSystem(config);
  tick();
  ASSERT_EQ(system->particleCount(), 5u);
  // Without the stop, emission would refill the pool as soon as particles die, and the count would
  // never reach 0.
  system->stopSystem();
  tick(27);  // 0.45 s old
  EXPECT_EQ(system->particleCount(), 5u);
  tick(9);  // 0.6 s old
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, LifeVarianceSpreadsTheDeaths) {
  ParticleConfig config = steadyConfig(60000, 1000);
  config.life = 1;
  // Lives fall between 0.5 and 1.5 s, which fixes the times checked below: nobody dies before 0.5
  // s and nobody is left after 1.5 s. About 500 of the 1000 should be alive at 1.0 s, and the
  // bounds of 300 and 700 leave wide room around that.
  config.lifeVar = 0.5f;
  ParticleSystem* system = addSystem(config);
  tick();
  system->stopSystem();
  tick(24);  // 0.4 s: nobody is that short-lived
  EXPECT_EQ(system->particleCount(), 1000u);
  tick(36);  // 1.0 s: about half are gone
  EXPECT_GT(system->particleCount(), 300u);
  EXPECT_LT(system->particleCount(), 700u);
  tick(33);  // 1.55 s: all are gone
  EXPECT_EQ(system->particleCount(), 0u);
}

// --- motion ---------------------------------------------------------------------------------

struct MotionCase {
  std::string name;
  void (*configure)(ParticleConfig&);
  // Both places are offsets from the system's position, which the test adds before comparing.
  Vec2 expected;  // one second after birth
  Vec2 born;      // the birth place
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class ParticleMotionTest : public ParticleSystemTest, public ::testing::WithParamInterface<MotionCase> {};

// Each frame adds the acceleration to the velocity, then moves: after n frames of dt the
// distance is a · dt² · n (n + 1) / 2, 61/120 of a for n = 60.
constexpr float kOneSecondOfAcceleration = 61.0f / 120;

TEST_P(ParticleMotionTest, MovesAsTheGravityModeSays) {
  // A pool of one filled in the first frame means that index 0 is the same particle in both
  // checks.
  ParticleConfig config = steadyConfig(6000, 1);
  GetParam().configure(config);
  ParticleSystem* system = addSystem(config);
  // Set before the first tick, because that tick fixes the birth place.
  system->setPosition(100, 200);
  tick();  // born at the end of this frame
  ASSERT_EQ(system->particleCount(), 1u);
  expectNear(worldPositions(system)[0], Vec2(100, 200) + GetParam().born, 1e-3f, "at birth");
  tick(60);
  expectNear(worldPositions(system)[0], Vec2(100, 200) + GetParam().expected, 0.05f, GetParam().name);
}

// The first case changes nothing and so shows that steadyConfig alone gives no motion; each other
// case sets only what it tests.
INSTANTIATE_TEST_SUITE_P(
    Motions, ParticleMotionTest,
    ::testing::Values(
        MotionCase{"StillWithoutSpeed", [](ParticleConfig&) {}, Vec2(0, 0), Vec2()},
        MotionCase{"SpeedAlongTheAngle",
                   [](ParticleConfig& c) {
                     c.gravity.speed = 60;
                     c.angle = 90;
                   },
                   Vec2(0, 60), Vec2()},
        MotionCase{"AngleCountsCounterClockwiseFromX",
                   [](ParticleConfig& c) {
                     c.gravity.speed = 50;
                     c.angle = 180;
                   },
                   Vec2(-50, 0), Vec2()},
        MotionCase{"GravityPullsDown", [](ParticleConfig& c) { c.gravity.gravity = Vec2(0, -100); },
                   Vec2(0, -100 * kOneSecondOfAcceleration), Vec2()},
        MotionCase{"GravityAddsToSpeed",
                   [](ParticleConfig& c) {
                     c.gravity.speed = 30;
                     c.gravity.gravity = Vec2(60, 0);
                   },
                   Vec2(30 + 60 * kOneSecondOfAcceleration, 0), Vec2()},
        // Radial acceleration pushes away from the source once the particle has left it.
        MotionCase{"RadialAccelerationPushesOutwards",
                   [](ParticleConfig& c) {
                     c.gravity.speed = 60;
                     // In its first frame the particle still sits on the source, so there is no
                     // outward direction and no push. That frame's share would have been 1/60 of
                     // the acceleration after 60 frames, hence the subtraction: 120 * (61/120 -
                     // 1/60) = 59, and with the 60 from speed the particle ends at 119.
                     c.gravity.radialAccel = 120;
                   },
                   Vec2(60 + 120 * (kOneSecondOfAcceleration - 1.0f / 60), 0), Vec2()},
        MotionCase{"SourcePositionMovesTheBirthPlace",
                   [](ParticleConfig& c) {
                     c.sourcePosition = Vec2(-10, 5);
                     c.gravity.speed = 60;
                   },
                   Vec2(50, 5), Vec2(-10, 5)},
        // Pushed away from the source position, not from the system's origin.
        MotionCase{"RadialAccelerationCountsFromTheSource",
                   [](ParticleConfig& c) {
                     // The particle flies straight up from x = 20. If the push counted from the
                     // system's origin it would lean to the right, and x would not stay at 20.
                     c.sourcePosition = Vec2(20, 0);
                     c.gravity.speed = 60;
                     c.angle = 90;
                     c.gravity.radialAccel = 120;
                   },
                   Vec2(20, 60 + 120 * (kOneSecondOfAcceleration - 1.0f / 60)), Vec2(20, 0)}),
    testing::caseName<MotionCase>);

TEST_F(ParticleSystemTest, TangentialAccelerationTurnsCounterClockwise) {
  ParticleConfig config = steadyConfig(6000, 1);
  config.gravity.speed = 60;
  config.gravity.tangentialAccel = 200;
  ParticleSystem* system = addSystem(config);
  // One frame for the birth and 30 of motion. The particle starts along +x, where the
  // counter-clockwise side is +y, so the sign of y tells the direction of turn. The bounds are
  // loose on purpose, as the curved path has no simple end point.
  tick(31);
  const Vec2 p = system->particlePositions()[0];
  EXPECT_GT(p.x, 10);
  EXPECT_GT(p.y, 5);
  config.gravity.tangentialAccel = -200;
  ParticleSystem* other = addSystem(config);
  tick(31);
  EXPECT_LT(other->particlePositions()[0].y, -5);
}

TEST_F(ParticleSystemTest, RadialEmitterKeepsParticlesOnItsRadius) {
  ParticleConfig config = steadyConfig(600, 40);
  config.mode = EmitterMode::Radial;
  // Plus or minus 180 degrees spreads the births over the whole circle, and the spins differ from
  // 30 to 150 degrees per second. With equal start and end radius the distance must stay 40
  // whatever the angle.
  config.angleVar = 180;
  config.radial.startRadius = 40;
  config.radial.endRadius = 40;
  config.radial.rotatePerSecond = 90;
  config.radial.rotatePerSecondVar = 60;
  ParticleSystem* system = addSystem(config);
  system->setPosition(160, 240);
  for (int frame = 0; frame < 60; ++frame) {
    tick();
    for (Vec2 p : worldPositions(system)) EXPECT_NEAR(p.distance(Vec2(160, 240)), 40, 1e-3) << frame;
  }
  // Shows that the loop above really had particles to check.
  EXPECT_EQ(system->particleCount(), 40u);
}

TEST_F(ParticleSystemTest, RadialParticlesCircleAndReachTheEndRadius) {
  ParticleConfig config = steadyConfig(6000, 1);
  config.mode = EmitterMode::Radial;
  config.life = 1;
  config.radial.startRadius = 40;
  config.radial.endRadius = 10;
  config.radial.rotatePerSecond = 90;
  ParticleSystem* system = addSystem(config);
  tick();
  expectNear(system->particlePositions()[0], Vec2(40, 0), 1e-3f, "born on the start radius at angle 0");
  // Half of the 1 s life: the radius has gone from 40 half way to 10, which is 25, and 90 degrees
  // per second has turned it by 45.
  tick(30);
  expectNear(system->particlePositions()[0], Vec2(25 * std::cos(M_PI / 4), 25 * std::sin(M_PI / 4)), 0.01f,
             "half way: a quarter turn's half, radius half way");
  tick(29);
  // After 59 of 60 frames the angle is 88.5 degrees and the radius 40 - 30 * 59 / 60 = 10.5. The
  // check stops one frame short because the particle dies at the end of its life.
  const double angle = M_PI / 2 * 59 / 60;
  expectNear(system->particlePositions()[0], Vec2(10.5f * std::cos(angle), 10.5f * std::sin(angle)), 0.01f,
             "a frame before the end");
}

// --- size, colour, spin -----------------------------------------------------------------------

TEST_F(ParticleSystemTest, SizeColourAndSpinRunFromStartToEnd) {
  ParticleConfig config = steadyConfig(6000, 1);
  config.life = 1;
  config.startSize = 10;
  config.endSize = 30;
  config.startColor = {1, 0, 0, 1};
  config.endColor = {0, 0, 1, 0};
  config.startSpin = 0;
  config.endSpin = 180;
  ParticleSystem* system = addSystem(config);
  tick();
  // Thirty frames are half of the life, so every value should be the midpoint of its start and
  // end, such as a size of 20 between 10 and 30.
  tick(30);
  // Taken after the last tick, since it refers into the system's own storage.
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(p.size, 20, 0.01);
  EXPECT_NEAR(p.color.r, 0.5, 0.001);
  EXPECT_NEAR(p.color.b, 0.5, 0.001);
  EXPECT_NEAR(p.color.a, 0.5, 0.001);
  EXPECT_NEAR(p.spin, 90, 0.01);
}

TEST_F(ParticleSystemTest, EndSizeMinusOneKeepsTheStartSize) {
  ParticleConfig config = steadyConfig(6000, 200);
  config.startSize = 10;
  config.startSizeVar = 5;
  // Each particle must keep the size it drew, between 5 and 15, and not the configured 10.
  config.endSize = ParticleConfig::kSameAsStart;
  ParticleSystem* system = addSystem(config);
  tick();
  std::vector<float> born;
  for (const Particle& p : system->particles()) born.push_back(p.size);
  tick(30);
  // The first frame fills only about half of the pool of 200. The index still matches because
  // nobody dies meanwhile and later births are placed behind the earlier ones.
  for (size_t i = 0; i < born.size(); ++i) EXPECT_FLOAT_EQ(system->particles()[i].size, born[i]);
}

TEST_F(ParticleSystemTest, VariancesSpreadValuesWithinTheirBounds) {
  ParticleConfig config = steadyConfig(60000, 500);
  config.startSize = 10;
  config.startSizeVar = 4;
  config.startColor = {0.5f, 0.9f, 0.1f, 1};
  // Green ranges from 0.4 to 1.4 and blue from -0.4 to 0.6 before clamping, so both limits of a
  // colour channel are reached. Red stays within 0.3 to 0.7 and needs no clamping.
  config.startColorVar = {0.2f, 0.5f, 0.5f, 0};
  config.startSpin = 30;
  config.startSpinVar = 10;
  ParticleSystem* system = addSystem(config);
  tick();
  // Starting values outside the possible 6 to 14, so the first particle replaces both.
  float minSize = 100, maxSize = 0;
  for (const Particle& p : system->particles()) {
    minSize = std::fmin(minSize, p.size);
    maxSize = std::fmax(maxSize, p.size);
    EXPECT_GE(p.color.r, 0.3f - 1e-6f);
    EXPECT_LE(p.color.r, 0.7f + 1e-6f);
    EXPECT_LE(p.color.g, 1.0f);  // clamped
    EXPECT_GE(p.color.b, 0.0f);  // clamped
    EXPECT_EQ(p.color.a, 1.0f);
    EXPECT_GE(p.spin, 20 - 1e-4f);
    EXPECT_LE(p.spin, 40 + 1e-4f);
  }
  EXPECT_GE(minSize, 6 - 1e-4f);
  EXPECT_LE(maxSize, 14 + 1e-4f);
  // The bounds above would also hold if the variance were ignored and every size were 10. These
  // two ask that the sizes really reach near both ends.
  EXPECT_LT(minSize, 7);
  EXPECT_GT(maxSize, 13);
}

// --- duration, stop, reset, removal ---------------------------------------------------------

TEST_F(ParticleSystemTest, DurationEndsEmissionWhateverTheFrameLength) {
  // Emission for 0.5 s at 60 per second must give 30 particles at any frame length. With 0.07 s
  // frames the eighth frame reaches 0.56 s, so only the part of it inside the duration may emit;
  // counting it whole would give 33.
  for (float dt : {1.0f / 60, 1.0f / 30, 0.07f, 0.5f}) {
    ParticleConfig config = steadyConfig(60);
    config.duration = 0.5f;
    ParticleSystem* system = addSystem(config);
    EXPECT_FLOAT_EQ(system->duration(), 0.5f);
    int frames = 0;
    // The frame limit keeps a system that never ends from hanging the test.
    while (system->isActive() && frames < 1000) {
      tick(1, dt);
      ++frames;
    }
    EXPECT_EQ(system->particleCount(), 30u) << dt;
    // The small subtraction guards the rounding up: 0.5 / (1/60) can come out just above 30 in
    // floats and would then give 31.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(0.5f / dt - 1e-4f))) << dt;
    tick(static_cast<int>(1 / dt), dt);  // a second more: no new ones, none old enough to die
    EXPECT_EQ(system->particleCount(), 30u) << dt;
    EXPECT_FALSE(system->isActive());
    system->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, AutoRemoveTakesTheFinishedSystemOffItsParent) {
  ParticleConfig config = steadyConfig(60);
  config.duration = 0.25f;
  config.life = 0.5f;
  ParticleSystem* system = addSystem(config);
  // Keeps the system alive when it takes itself off the scene, so that the checks after that can
  // still read it.
  RefPtr<ParticleSystem> held(system);
  system->setAutoRemoveOnFinish(true);
  tick(30);  // emission over, particles still alive
  EXPECT_FALSE(system->isActive());
  EXPECT_GT(system->particleCount(), 0u);
  EXPECT_EQ(system->parent(), scene());
  // The last births are at 0.25 s and live 0.5 s, so all are dead by 0.75 s. After 60 frames, at
  // 1.0 s, the system must have removed itself, and it may do so only once the last particle is
  // gone.
  tick(30);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(system->parent(), nullptr);
  EXPECT_EQ(scene()->childrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
  ParticleConfig config = steadyConfig(60);
  config.duration = 0.1f;
  config.life = 0.1f;
  ParticleSystem* system = addSystem(config);
  // Emission and the last lives are over after about 0.2 s, so the system has long been finished
  // when its parent is checked.
  tick(60);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(system->parent(), scene());
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndResetStartsOver) {
  ParticleConfig config = steadyConfig(60);
  config.life = 0.5f;
  config.duration = 1;
  ParticleSystem* system = addSystem(config);
  tick(20);
  ASSERT_EQ(system->particleCount(), 20u);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  // The oldest particle was born in the first frame and is now 29 frames old, about 0.48 s, just
  // short of its 0.5 s life.
  tick(10);
  EXPECT_EQ(system->particleCount(), 20u);  // no new ones, none old enough to die
  tick(30);
  EXPECT_EQ(system->particleCount(), 0u);

  // A reset undoes an earlier stop: the system is active again and its clock starts from zero.
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  EXPECT_EQ(system->elapsed(), 0);
  tick(10);
  EXPECT_EQ(system->particleCount(), 10u);
  system->resetSystem();
  EXPECT_EQ(system->particleCount(), 0u);  // the live ones go
  tick(60);
  EXPECT_FALSE(system->isActive());  // the duration counted from the reset
}

// --- position types ---------------------------------------------------------------------------

struct PositionCase {
  std::string name;
  ParticlePositionType type;
  float scale;
  Vec2 expected;  // the particle's world position after the moves
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class ParticlePositionTypeTest : public ParticleSystemTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(ParticlePositionTypeTest, ParticlesBelongToTheirSpace) {
  const PositionCase& c = GetParam();
  Node* holder = addNode();
  holder->setPosition(100, 100);
  // Speed is zero in this configuration, so any change of world position comes from the moves
  // alone.
  ParticleConfig config = steadyConfig(6000, 1);
  config.positionType = c.type;
  ParticleSystem* system = addSystem(config, holder);
  system->setScale(c.scale);
  tick();
  expectNear(worldPositions(system)[0], Vec2(100, 100), 1e-3f, "at birth");
  // The system moves by (50, 0) and its parent by (0, 30), different axes so that the two can be
  // told apart. Free ignores both and stays at (100, 100), Relative takes the parent's move to
  // (100, 130), and Grouped takes both to (150, 130).
  system->setPosition(50, 0);
  holder->setPosition(100, 130);
  tick();
  expectNear(worldPositions(system)[0], c.expected, 1e-3f, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ParticlePositionTypeTest,
    ::testing::Values(PositionCase{"FreeStaysInTheWorld", ParticlePositionType::Free, 1, Vec2(100, 100)},
                      PositionCase{"FreeScaledStaysInTheWorld", ParticlePositionType::Free, 0.5f, Vec2(100, 100)},
                      PositionCase{"RelativeFollowsTheParentOnly", ParticlePositionType::Relative, 1, Vec2(100, 130)},
                      PositionCase{"GroupedFollowsTheSystem", ParticlePositionType::Grouped, 1, Vec2(150, 130)}),
    testing::caseName<PositionCase>);

TEST_F(ParticleSystemTest, FreeParticlesMoveInTheScaledSpaceOfTheSystem) {
  ParticleConfig config = steadyConfig(6000, 1);
  config.gravity.speed = 60;
  ParticleSystem* system = addSystem(config);
  // At half scale the 60 units of one second become 30 in the world. The system is moved far off
  // after the birth, so the result also shows that a free particle keeps its birth place as
  // origin.
  system->setScale(0.5f);
  tick();
  system->setPosition(-1000, -1000);
  tick(60);
  expectNear(worldPositions(system)[0], Vec2(30, 0), 0.01f, "half-scale motion where it was born");
}

TEST_F(ParticleSystemTest, MovedEmitterEmitsAtItsNewPlace) {
  ParticleConfig config = steadyConfig(60, 100);
  ParticleSystem* system = addSystem(config);
  system->setPosition(-1000, -1000);
  // One particle is born per frame and none dies, so indexes 0 to 2 are those born before the move
  // and 3 and 4 those born after it.
  tick(3);
  system->setPosition(200, 300);
  tick(2);
  const std::vector<Vec2> positions = worldPositions(system);
  ASSERT_EQ(positions.size(), 5u);
  for (int i = 0; i < 3; ++i) expectNear(positions[static_cast<size_t>(i)], Vec2(-1000, -1000), 1e-2f, "parked");
  for (int i = 3; i < 5; ++i) expectNear(positions[static_cast<size_t>(i)], Vec2(200, 300), 1e-3f, "moved");
}

// --- determinism ------------------------------------------------------------------------------

struct Snapshot {
  std::vector<float> values;
};

Snapshot snapshotAfter(ParticleSystem* system, int frames) {
  Snapshot s;
  for (int i = 0; i < frames; ++i) Director::shared().tick(kFrame);
  // Flattens each particle into nine floats in storage order, so a run with another count or
  // another order also compares as different.
  for (const Particle& p : system->particles()) {
    s.values.insert(s.values.end(), {p.position.x, p.position.y, p.size, p.spin, p.color.r, p.color.g, p.color.b,
                                     p.color.a, p.timeToLive});
  }
  return s;
}

TEST_F(ParticleSystemTest, SeededRunsAreIdentical) {
  ParticleConfig config = steadyConfig(200, 300);
  // Lives of 0.5 to 1.5 s within a run of 1.5 s mean that particles also die and are replaced, so
  // the comparison covers reuse of the pool as well as births.
  config.life = 1;
  config.lifeVar = 0.5f;
  config.angleVar = 180;
  config.gravity.speed = 100;
  config.gravity.speedVar = 50;
  config.gravity.gravity = Vec2(0, -50);
  config.gravity.radialAccelVar = 20;
  config.gravity.tangentialAccelVar = 20;
  config.sourcePositionVar = Vec2(10, 10);
  config.startSizeVar = 3;
  config.startColorVar = {0.3f, 0.3f, 0.3f, 0.3f};
  config.startSpinVar = 90;
  std::vector<Snapshot> runs;
  // Two runs with the same seed must match exactly, and the third must differ. Without the third,
  // a system that ignored the random numbers would pass too.
  for (uint32_t seed : {11u, 11u, 12u}) {
    seedRandom(seed);
    ParticleSystem* system = addSystem(config);
    runs.push_back(snapshotAfter(system, 90));
    // A system left on the stage would go on drawing random numbers during the next run and change
    // its sequence.
    system->removeFromParent();
  }
  // Two empty snapshots would compare equal and prove nothing.
  ASSERT_FALSE(runs[0].values.empty());
  EXPECT_EQ(runs[0].values, runs[1].values);
  EXPECT_NE(runs[0].values, runs[2].values);
}

// --- inert systems ------------------------------------------------------------------------------

TEST_F(ParticleSystemTest, AnEmptyConfigurationGivesAnInertButUsableSystem) {
  // A default configuration has nothing to emit, so the system starts inactive and a reset does
  // not activate it. As a node it still keeps its position, and its bounding box there has no
  // size.
  ParticleSystem* system = addSystem(ParticleConfig());
  system->setPosition(10, 20);
  EXPECT_FALSE(system->isActive());
  tick(30);
  EXPECT_EQ(system->particleCount(), 0u);
  system->resetSystem();
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->position(), Vec2(10, 20));
  EXPECT_EQ(system->typeName(), "ParticleSystem");
  EXPECT_EQ(system->boundingBox(), Rect(10, 20, 0, 0));
}

}  // namespace
}  // namespace engine
