/*
 * Translates a plist dictionary into a ParticleConfig. Keys answers each lookup with a usable
 * value or the fallback it was given, and the read helpers pass a field's present value as that
 * fallback, which is how the struct's defaults survive absent keys. fromPlist() starts from a
 * default config and runs the helpers over it one after another.
 */
#include "engine/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/particles/PlistValue.h"

namespace engine {
namespace {

// Enough for any effect of a 2D game; a bigger count in a file is taken as this.
constexpr int kParticleLimit = 10000;

// Keeps a reference to the dictionary and a pointer to the caller's list, so both must outlive it.
// The list may be null, in which case unusable keys are not recorded.
class Keys {
 public:
  Keys(const PlistValue& dict, std::vector<std::string>* unusable) : dict_(dict), unusable_(unusable) {}

  // An absent key returns the fallback silently; a key that is present but unusable returns it
  // too, and is recorded.
  float number(const char* key, float fallback) const {
    const PlistValue* value = dict_.find(key);
    if (!value) return fallback;
    // NaN as the inner fallback lets the isfinite() test below catch a value that could not be
    // read as a number.
    const double n = value->number(std::numeric_limits<double>::quiet_NaN());
    // Beyond a float's range the value is as unusable as a word or a NaN.
    if (std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max()) return static_cast<float>(n);
    if (unusable_ != nullptr) unusable_->push_back(key);
    return fallback;
  }
  // A whole number (a type or a GL enum); one that no int can hold keeps the fallback.
  int whole(const char* key, int fallback) const {
    const float n = number(key, static_cast<float>(fallback));
    // The upper bound is written as -INT_MIN, exactly 2147483648 as a float. INT_MAX has no exact
    // float and would round up to that same number, so comparing with <= against it would let
    // through a value whose cast is undefined. Fractions are cut: 2.9 becomes 2.
    const bool fits = n >= static_cast<float>(std::numeric_limits<int>::min()) &&
                      n < -static_cast<float>(std::numeric_limits<int>::min());
    return fits ? static_cast<int>(n) : fallback;
  }
  // The first of two spellings that the file has.
  float number(const char* key, const char* otherKey, float fallback) const {
    // Presence decides, not usability: if the first spelling is there with a bad value, the
    // fallback is returned and the second is not tried.
    return dict_.find(key) ? number(key, fallback) : number(otherKey, fallback);
  }
  bool has(const char* key) const { return dict_.find(key) != nullptr; }
  std::string text(const char* key) const {
    const PlistValue* value = dict_.find(key);
    return value ? value->text() : std::string();
  }
  // Each channel falls back on its own, so a file giving just "startColorRed" changes red and
  // keeps the other three.
  Color4F color(const std::string& prefix, Color4F fallback) const {
    return {number((prefix + "Red").c_str(), fallback.r), number((prefix + "Green").c_str(), fallback.g),
            number((prefix + "Blue").c_str(), fallback.b), number((prefix + "Alpha").c_str(), fallback.a)};
  }
  Vec2 point(const std::string& prefix, Vec2 fallback) const {
    return {number((prefix + "x").c_str(), fallback.x), number((prefix + "y").c_str(), fallback.y)};
  }

 private:
  const PlistValue& dict_;
  std::vector<std::string>* unusable_;
};

// The early return keeps an absent key from reaching blendFactorFromGL() as -1, the number passed
// on for an unusable value.
BlendFactor factor(const Keys& keys, const char* key, BlendFactor fallback) {
  if (!keys.has(key)) return fallback;
  return blendFactorFromGL(keys.whole(key, -1), fallback);
}

void readGravity(const Keys& keys, ParticleConfig::Gravity& g) {
  g.gravity = keys.point("gravity", g.gravity);
  g.speed = keys.number("speed", g.speed);
  g.speedVar = keys.number("speedVariance", g.speedVar);
  g.radialAccel = keys.number("radialAcceleration", g.radialAccel);
  g.radialAccelVar = keys.number("radialAccelVariance", "radialAccelerationVariance", g.radialAccelVar);
  g.tangentialAccel = keys.number("tangentialAcceleration", g.tangentialAccel);
  g.tangentialAccelVar =
      keys.number("tangentialAccelVariance", "tangentialAccelerationVariance", g.tangentialAccelVar);
}

// The file's maximum radius is the start and its minimum the end: maxRadius 100 with minRadius 20
// runs from 100 to 20.
void readRadial(const Keys& keys, ParticleConfig::Radial& r) {
  r.startRadius = keys.number("maxRadius", r.startRadius);
  r.startRadiusVar = keys.number("maxRadiusVariance", r.startRadiusVar);
  r.endRadius = keys.number("minRadius", r.endRadius);
  r.endRadiusVar = keys.number("minRadiusVariance", r.endRadiusVar);
  r.rotatePerSecond = keys.number("rotatePerSecond", r.rotatePerSecond);
  r.rotatePerSecondVar = keys.number("rotatePerSecondVariance", r.rotatePerSecondVar);
}

void readAppearance(const Keys& keys, ParticleConfig& c) {
  c.startSize = keys.number("startParticleSize", c.startSize);
  c.startSizeVar = keys.number("startParticleSizeVariance", c.startSizeVar);
  // Without this key endSize stays kSameAsStart.
  c.endSize = keys.number("finishParticleSize", c.endSize);
  // Files from the common editor spell this one with a capital F.
  c.endSizeVar = keys.number("finishParticleSizeVariance", "FinishParticleSizeVariance", c.endSizeVar);
  c.startColor = keys.color("startColor", c.startColor);
  c.startColorVar = keys.color("startColorVariance", c.startColorVar);
  c.endColor = keys.color("finishColor", c.endColor);
  c.endColorVar = keys.color("finishColorVariance", c.endColorVar);
  c.startSpin = keys.number("rotationStart", c.startSpin);
  c.startSpinVar = keys.number("rotationStartVariance", c.startSpinVar);
  c.endSpin = keys.number("rotationEnd", c.endSpin);
  c.endSpinVar = keys.number("rotationEndVariance", c.endSpinVar);
  c.blend.src = factor(keys, "blendFuncSource", c.blend.src);
  c.blend.dst = factor(keys, "blendFuncDestination", c.blend.dst);
}

// The order matters: the rate's default is worked out from maxParticles and life, after both have
// been brought into range.
void readEmission(const Keys& keys, ParticleConfig& c) {
  const float count = keys.number("maxParticles", 0);
  // Clamped while still a float, because casting one that no int can hold is undefined. 1e9
  // becomes 10000, -5 becomes 0, and an absent count leaves 0.
  c.maxParticles = static_cast<int>(std::clamp(count, 0.0f, static_cast<float>(kParticleLimit)));
  c.duration = keys.number("duration", c.duration);
  // Folds every negative duration into the one value that means endless: -0.5 and -3 both become
  // -1.
  if (c.duration < 0) c.duration = ParticleConfig::kForever;
  c.life = std::max(0.0f, keys.number("particleLifespan", c.life));
  c.lifeVar = keys.number("particleLifespanVariance", c.lifeVar);
  // 500 particles living 2 seconds give 250 per second, which replaces them as fast as they
  // expire. A life of 0 gives rate 0 instead of a division by zero. A tiny life can still give a
  // huge rate, so the clamp below covers derived rates as well: 500 / 0.00001 is cut to
  // 10,000,000.
  const float derivedRate = c.life > 0 ? static_cast<float>(c.maxParticles) / c.life : 0;
  c.emissionRate = keys.number("emissionRate", derivedRate);
  // No more than the whole pool per frame at a thousand frames a second.
  c.emissionRate = std::clamp(c.emissionRate, 0.0f, static_cast<float>(kParticleLimit) * 1000);
  c.angle = keys.number("angle", c.angle);
  c.angleVar = keys.number("angleVariance", c.angleVar);
  c.sourcePosition = keys.point("sourcePosition", c.sourcePosition);
  c.sourcePositionVar = keys.point("sourcePositionVariance", c.sourcePositionVar);
}

}  // namespace

ParticleConfig ParticleConfig::fromPlist(const PlistValue& dict, std::vector<std::string>* unusableKeys) {
  ParticleConfig c;
  const Keys keys(dict, unusableKeys);
  // Exactly 1 selects Radial; other numbers and absent or unusable values mean Gravity.
  c.mode = keys.number("emitterType", 0) == 1 ? EmitterMode::Radial : EmitterMode::Gravity;
  // Unknown numbers end up as Free, like an absent key.
  switch (keys.whole("positionType", 0)) {
    case 1: c.positionType = ParticlePositionType::Relative; break;
    case 2: c.positionType = ParticlePositionType::Grouped; break;
    default: c.positionType = ParticlePositionType::Free; break;
  }
  readEmission(keys, c);
  // Both motion blocks are read whatever the mode, so bad values in the block that the mode does
  // not select are reported too.
  readGravity(keys, c.gravity);
  readRadial(keys, c.radial);
  readAppearance(keys, c);
  // The texture entries are copied as text; nothing is decoded or loaded here, and an absent key
  // gives an empty string.
  c.textureFileName = keys.text("textureFileName");
  c.textureImageData = keys.text("textureImageData");
  return c;
}

}  // namespace engine
