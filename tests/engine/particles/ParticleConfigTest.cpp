/*
 * Checks how ParticleConfig::fromPlist turns a property-list dictionary into emitter settings.
 * Most tests build a small dictionary with dictOf, convert it and compare fields of the result;
 * the parameterised suite does this with one key at a time. The remaining tests cover what a
 * single key cannot show: defaults, enum and blend numbers, reporting of unusable values, and a
 * rate derived from two other keys. The common rule is that a value which cannot be used leaves
 * the field at its default instead of failing the whole conversion.
 */
#include "engine/particles/ParticleConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/particles/PlistValue.h"
#include "engine/support/CaseName.h"

namespace engine {
namespace {

// Builds a dictionary inline so that a test case fits in one expression. Elements of an
// initializer list are const, so the values are handed to set by const reference.
PlistValue dictOf(std::initializer_list<std::pair<const char*, PlistValue>> entries) {
  PlistValue dict = PlistValue::dict();
  for (const auto& [key, value] : entries) dict.set(key, value);
  return dict;
}

// An empty dictionary is valid input. These expectations are the baseline for the other tests: a
// key that was ignored shows up as one of these values.
TEST(ParticleConfigTest, AbsentKeysKeepTheDefaults) {
  const ParticleConfig c = ParticleConfig::fromPlist(PlistValue::dict());
  EXPECT_EQ(c.mode, EmitterMode::Gravity);
  EXPECT_EQ(c.positionType, ParticlePositionType::Free);
  EXPECT_EQ(c.maxParticles, 0);
  EXPECT_EQ(c.duration, ParticleConfig::kForever);
  EXPECT_EQ(c.emissionRate, 0);
  EXPECT_EQ(c.life, 0);
  EXPECT_EQ(c.startSize, 0);
  // This default is a marker, not a size: it is -1, as the WordKeepsTheDefault case shows, so 0
  // stays free to mean a particle that shrinks to nothing.
  EXPECT_EQ(c.endSize, ParticleConfig::kSameAsStart);
  EXPECT_EQ(c.startColor.r, 1);
  EXPECT_EQ(c.startColor.a, 1);
  EXPECT_EQ(c.endColor.g, 1);
  EXPECT_EQ(c.startColorVar.a, 0);
  EXPECT_EQ(c.gravity.gravity, Vec2(0, 0));
  EXPECT_EQ(c.radial.startRadius, 0);
  EXPECT_EQ(c.blend, BlendFunc::premultiplied());
  EXPECT_TRUE(c.textureFileName.empty());
  EXPECT_TRUE(c.textureImageData.empty());
}

// One row of the key table: a dictionary entry and the number that must come out of it. The field
// is reached through a function, so one test body can compare members of nested structs and of
// different types. An integer field such as maxParticles is converted to float on the way, which
// is exact for the counts used here.
struct KeyCase {
  std::string name;
  const char* key;
  PlistValue value;
  std::function<float(const ParticleConfig&)> field;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages;
// without it the parameter would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ParticleConfigKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ParticleConfigKeyTest, KeyLandsInItsField) {
  const KeyCase& c = GetParam();
  // With a single key in the dictionary, the expected number cannot have come from another entry.
  // A key read into the wrong field leaves the right one at its default, and the case fails.
  const ParticleConfig config = ParticleConfig::fromPlist(dictOf({{c.key, c.value}}));
  EXPECT_FLOAT_EQ(c.field(config), c.expected);
}

using C = const ParticleConfig&;
// Seven differs from the defaults checked above, such as 0, 1 and -1, so a key that is not read
// cannot pass by accident.
const PlistValue kSeven = PlistValue::real(7);

// The first rows pair each key with its field; some fields accept two spellings, and both are
// listed. The largest radius lands in startRadius and the smallest in endRadius. The last rows pin
// conversion rules: integers and numeric strings serve as reals, a word or a dictionary keeps the
// default, negative counts and lifespans become 0, and a count of 2000000000 is cut to 10000.
// GoogleTest needs case names that are unique and made of letters, digits or underscores, hence
// the joined words.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParticleConfigKeyTest,
    ::testing::Values(
        KeyCase{"MaxParticles", "maxParticles", PlistValue::integer(140), [](C c) { return c.maxParticles; }, 140},
        KeyCase{"Duration", "duration", kSeven, [](C c) { return c.duration; }, 7},
        KeyCase{"NegativeDurationIsForever", "duration", PlistValue::real(-5), [](C c) { return c.duration; }, -1},
        KeyCase{"Life", "particleLifespan", kSeven, [](C c) { return c.life; }, 7},
        KeyCase{"LifeVariance", "particleLifespanVariance", kSeven, [](C c) { return c.lifeVar; }, 7},
        KeyCase{"Angle", "angle", kSeven, [](C c) { return c.angle; }, 7},
        KeyCase{"AngleVariance", "angleVariance", kSeven, [](C c) { return c.angleVar; }, 7},
        KeyCase{"Speed", "speed", kSeven, [](C c) { return c.gravity.speed; }, 7},
        KeyCase{"SpeedVariance", "speedVariance", kSeven, [](C c) { return c.gravity.speedVar; }, 7},
        KeyCase{"GravityX", "gravityx", kSeven, [](C c) { return c.gravity.gravity.x; }, 7},
        KeyCase{"GravityY", "gravityy", kSeven, [](C c) { return c.gravity.gravity.y; }, 7},
        KeyCase{"RadialAccel", "radialAcceleration", kSeven, [](C c) { return c.gravity.radialAccel; }, 7},
        KeyCase{"RadialAccelVariance", "radialAccelVariance", kSeven, [](C c) { return c.gravity.radialAccelVar; }, 7},
        KeyCase{"RadialAccelVarianceLongName", "radialAccelerationVariance", kSeven,
                [](C c) { return c.gravity.radialAccelVar; }, 7},
        KeyCase{"TangentialAccel", "tangentialAcceleration", kSeven,
                [](C c) { return c.gravity.tangentialAccel; }, 7},
        KeyCase{"TangentialAccelVariance", "tangentialAccelVariance", kSeven,
                [](C c) { return c.gravity.tangentialAccelVar; }, 7},
        KeyCase{"SourceX", "sourcePositionx", kSeven, [](C c) { return c.sourcePosition.x; }, 7},
        KeyCase{"SourceY", "sourcePositiony", kSeven, [](C c) { return c.sourcePosition.y; }, 7},
        KeyCase{"SourceVarianceX", "sourcePositionVariancex", kSeven, [](C c) { return c.sourcePositionVar.x; }, 7},
        KeyCase{"SourceVarianceY", "sourcePositionVariancey", kSeven, [](C c) { return c.sourcePositionVar.y; }, 7},
        KeyCase{"StartSize", "startParticleSize", kSeven, [](C c) { return c.startSize; }, 7},
        KeyCase{"StartSizeVariance", "startParticleSizeVariance", kSeven, [](C c) { return c.startSizeVar; }, 7},
        KeyCase{"FinishSize", "finishParticleSize", kSeven, [](C c) { return c.endSize; }, 7},
        KeyCase{"FinishSizeVariance", "finishParticleSizeVariance", kSeven, [](C c) { return c.endSizeVar; }, 7},
        KeyCase{"FinishSizeVarianceEditorSpelling", "FinishParticleSizeVariance", kSeven,
                [](C c) { return c.endSizeVar; }, 7},
        KeyCase{"StartRed", "startColorRed", PlistValue::real(0.25), [](C c) { return c.startColor.r; }, 0.25f},
        KeyCase{"StartAlphaVariance", "startColorVarianceAlpha", PlistValue::real(0.5),
                [](C c) { return c.startColorVar.a; }, 0.5f},
        KeyCase{"FinishBlue", "finishColorBlue", PlistValue::real(0.75), [](C c) { return c.endColor.b; }, 0.75f},
        KeyCase{"FinishGreenVariance", "finishColorVarianceGreen", PlistValue::real(0.1),
                [](C c) { return c.endColorVar.g; }, 0.1f},
        KeyCase{"SpinStart", "rotationStart", kSeven, [](C c) { return c.startSpin; }, 7},
        KeyCase{"SpinStartVariance", "rotationStartVariance", kSeven, [](C c) { return c.startSpinVar; }, 7},
        KeyCase{"SpinEnd", "rotationEnd", kSeven, [](C c) { return c.endSpin; }, 7},
        KeyCase{"SpinEndVariance", "rotationEndVariance", kSeven, [](C c) { return c.endSpinVar; }, 7},
        KeyCase{"MaxRadius", "maxRadius", kSeven, [](C c) { return c.radial.startRadius; }, 7},
        KeyCase{"MaxRadiusVariance", "maxRadiusVariance", kSeven, [](C c) { return c.radial.startRadiusVar; }, 7},
        KeyCase{"MinRadius", "minRadius", kSeven, [](C c) { return c.radial.endRadius; }, 7},
        KeyCase{"MinRadiusVariance", "minRadiusVariance", kSeven, [](C c) { return c.radial.endRadiusVar; }, 7},
        KeyCase{"RotatePerSecond", "rotatePerSecond", kSeven, [](C c) { return c.radial.rotatePerSecond; }, 7},
        KeyCase{"RotatePerSecondVariance", "rotatePerSecondVariance", kSeven,
                [](C c) { return c.radial.rotatePerSecondVar; }, 7},
        KeyCase{"EmissionRate", "emissionRate", kSeven, [](C c) { return c.emissionRate; }, 7},
        KeyCase{"IntegerForAReal", "speed", PlistValue::integer(12), [](C c) { return c.gravity.speed; }, 12},
        KeyCase{"NumericStringForAReal", "speed", PlistValue::string("12.5"), [](C c) { return c.gravity.speed; },
                12.5f},
        KeyCase{"WordKeepsTheDefault", "finishParticleSize", PlistValue::string("big"),
                [](C c) { return c.endSize; }, -1},
        KeyCase{"DictKeepsTheDefault", "startColorAlpha", PlistValue::dict(), [](C c) { return c.startColor.a; }, 1},
        KeyCase{"NegativeCountIsNone", "maxParticles", PlistValue::integer(-4), [](C c) { return c.maxParticles; }, 0},
        KeyCase{"HugeCountIsBounded", "maxParticles", PlistValue::integer(2000000000),
                [](C c) { return c.maxParticles; }, 10000},
        KeyCase{"NegativeLifeIsNone", "particleLifespan", PlistValue::real(-2), [](C c) { return c.life; }, 0}),
    testing::caseName<KeyCase>);

// Both types arrive as plain numbers, stored as integer or real. A number without a matching
// enumerator falls back to the default: 9 gives Gravity and 7 gives Free.
TEST(ParticleConfigTest, EmitterAndPositionTypes) {
  EXPECT_EQ(ParticleConfig::fromPlist(dictOf({{"emitterType", PlistValue::integer(1)}})).mode, EmitterMode::Radial);
  EXPECT_EQ(ParticleConfig::fromPlist(dictOf({{"emitterType", PlistValue::real(0)}})).mode, EmitterMode::Gravity);
  EXPECT_EQ(ParticleConfig::fromPlist(dictOf({{"emitterType", PlistValue::integer(9)}})).mode, EmitterMode::Gravity);
  const struct {
    long long value;
    ParticlePositionType type;
  } positions[] = {{0, ParticlePositionType::Free},
                   {1, ParticlePositionType::Relative},
                   {2, ParticlePositionType::Grouped},
                   {7, ParticlePositionType::Free}};
  for (const auto& p : positions) {
    EXPECT_EQ(ParticleConfig::fromPlist(dictOf({{"positionType", PlistValue::integer(p.value)}})).positionType,
              p.type)
        << p.value;
  }
}

// Found by fuzzing the particle reader: a type or blend number no int can hold was converted
// to int all the same (undefined behaviour).
TEST(ParticleConfigTest, NumbersBeyondTheirTypeKeepTheDefaults) {
  // An int ends near 2.1e9, so 5.11111e14 and -3e9 are out of its range yet would fit 64 bits.
  // 1e300 and -1e300 are beyond 64-bit integers and beyond float as well, whose largest value is
  // about 3.4e38.
  for (const double huge : {5.11111e14, -3e9, 1e300, -1e300}) {
    // Adds the number to the failure message, since the loop runs the same checks for each one.
    SCOPED_TRACE(huge);
    const ParticleConfig config = ParticleConfig::fromPlist(
        dictOf({{"positionType", PlistValue::real(huge)}, {"blendFuncSource", PlistValue::real(huge)},
                {"blendFuncDestination", PlistValue::real(huge)}, {"speed", PlistValue::real(huge)},
                {"maxParticles", PlistValue::real(huge)}}));
    EXPECT_EQ(config.positionType, ParticlePositionType::Free);
    EXPECT_EQ(config.blend, BlendFunc::premultiplied());
    // The speed has no fixed expectation here; it only has to stay finite, because an infinite
    // speed would spread into the particle positions computed from it.
    EXPECT_TRUE(std::isfinite(config.gravity.speed));
    // Checks the lower bound alone, which holds for both signs of the input; the upper bound is
    // pinned by the HugeCountIsBounded case.
    EXPECT_GE(config.maxParticles, 0);
  }
}

// The optional second argument collects the keys whose values could not be used. The conversion
// still completes, so the caller gets both a config and a list to report.
TEST(ParticleConfigTest, ValuesOfTheWrongTypeAreNamed) {
  std::vector<std::string> unusable;
  const ParticleConfig config = ParticleConfig::fromPlist(
      dictOf({{"maxParticles", PlistValue::string("lots")}, {"speed", PlistValue::dict()},
              {"angle", PlistValue::string("45")}, {"duration", PlistValue::real(2)}}),
      &unusable);
  // Compares the whole list, so order matters and extra names fail. The angle is missing from it
  // because the string "45" reads as a number, and the duration because it already is one.
  EXPECT_EQ(unusable, (std::vector<std::string>{"maxParticles", "speed"}));
  EXPECT_EQ(config.maxParticles, 0);
  EXPECT_FLOAT_EQ(config.angle, 45);
}

// Without a rate of its own, an emitter gets the one that keeps its pool full: 140 particles
// living 0.8 seconds need 140 / 0.8 = 175 a second. A given rate takes precedence. A life of 0
// must give rate 0 and not a division by zero, and a negative rate becomes 0.
TEST(ParticleConfigTest, EmissionRateDefaultsToThePoolOverTheLife) {
  const struct {
    const char* name;
    PlistValue dict;
    float rate;
  } cases[] = {
      {"derived", dictOf({{"maxParticles", PlistValue::integer(140)}, {"particleLifespan", PlistValue::real(0.8)}}),
       175},
      {"given wins", dictOf({{"maxParticles", PlistValue::integer(140)}, {"particleLifespan", PlistValue::real(0.8)},
                             {"emissionRate", PlistValue::real(30)}}),
       30},
      {"no life, no rate", dictOf({{"maxParticles", PlistValue::integer(140)}}), 0},
      {"negative rate", dictOf({{"emissionRate", PlistValue::real(-3)}}), 0},
  };
  // The float comparison allows for rounding, as 0.8 has no exact binary form.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ParticleConfig::fromPlist(c.dict).emissionRate, c.rate) << c.name;
}

// The files store OpenGL's own constants, for example 770 for source alpha and 771 for one minus
// source alpha. The last row uses two numbers that match no factor, and the pair stays at the
// premultiplied default, which is the same pair as 1 and 771.
TEST(ParticleConfigTest, BlendFactorsComeFromGlNumbers) {
  const struct {
    const char* name;
    long long source;
    long long destination;
    BlendFunc expected;
  } cases[] = {
      {"additive", 770, 1, BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}},
      {"straight over", 770, 771, BlendFunc{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}},
      {"premultiplied over", 1, 771, BlendFunc::premultiplied()},
      {"multiply", 774, 0, BlendFunc{BlendFactor::DstColor, BlendFactor::Zero}},
      {"unknown numbers keep the default", 5, 123456, BlendFunc::premultiplied()},
  };
  for (const auto& c : cases) {
    const ParticleConfig config = ParticleConfig::fromPlist(dictOf(
        {{"blendFuncSource", PlistValue::integer(c.source)}, {"blendFuncDestination", PlistValue::integer(c.destination)}}));
    EXPECT_EQ(config.blend, c.expected) << c.name;
  }
}

// The image data is stored as it came, still encoded; fromPlist does not decode it or check that
// it holds a picture.
TEST(ParticleConfigTest, TextureKeysAreKeptAsText) {
  const ParticleConfig config = ParticleConfig::fromPlist(dictOf(
      {{"textureFileName", PlistValue::string("spark.png")}, {"textureImageData", PlistValue::string("H4sI")}}));
  EXPECT_EQ(config.textureFileName, "spark.png");
  EXPECT_EQ(config.textureImageData, "H4sI");
  // A number where a name belongs names nothing.
  EXPECT_TRUE(ParticleConfig::fromPlist(dictOf({{"textureFileName", PlistValue::integer(3)}})).textureFileName.empty());
}

}  // namespace
}  // namespace engine
