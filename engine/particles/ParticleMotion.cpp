/*
 * Gives a particle its random starting state and then steps it through time. spawnParticle turns
 * start and end values into per-second steps by dividing by the particle's life, and
 * advanceParticle adds those steps scaled by dt, so the end values need not be stored. The emitter
 * mode picks how a particle moves: by velocity and accelerations, or by an angle and radius around
 * its centre. Both calls need a configuration of the same mode, since each mode fills only its own
 * fields.
 */
#include "engine/particles/ParticleMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI) / 180.0f;

// Uniform in [−1, 1].
float unitSpread() {
  return static_cast<float>(static_cast<double>(random()) / static_cast<double>(UINT32_MAX) * 2.0 - 1.0);
}

// A zero variance draws no random number, so turning a variance on or off shifts the later draws
// of a seeded run. Otherwise a value of 10 with variance 4 gives 6 to 14.
float vary(float value, float variance) { return variance == 0 ? value : value + variance * unitSpread(); }

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Color4F varyColor(Color4F base, Color4F variance) {
  // Drawn in a fixed order: red, green, blue, alpha.
  const float r = clamp01(vary(base.r, variance.r));
  const float g = clamp01(vary(base.g, variance.g));
  const float b = clamp01(vary(base.b, variance.b));
  const float a = clamp01(vary(base.a, variance.a));
  return {r, g, b, a};
}

// Divides by `life`, which must be above zero. Alpha going from 1 to 0 over 2 seconds gives a step
// of -0.5.
Color4F perSecond(Color4F from, Color4F to, float life) {
  return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

void spawnGravity(Particle& p, const ParticleConfig::Gravity& g, float angleRadians) {
  const float speed = vary(g.speed, g.speedVar);
  p.velocity = Vec2(std::cos(angleRadians), std::sin(angleRadians)) * speed;
  p.radialAccel = vary(g.radialAccel, g.radialAccelVar);
  p.tangentialAccel = vary(g.tangentialAccel, g.tangentialAccelVar);
}

void spawnRadial(Particle& p, const ParticleConfig::Radial& r, float angleRadians, float life) {
  p.radius = std::max(0.0f, vary(r.startRadius, r.startRadiusVar));
  const float endRadius = std::max(0.0f, vary(r.endRadius, r.endRadiusVar));
  // From radius 100 to 20 in 2 seconds the step is -40 per second.
  p.radiusStep = (endRadius - p.radius) / life;
  p.angle = angleRadians;
  p.angleStep = vary(r.rotatePerSecond, r.rotatePerSecondVar) * kRadiansPerDegree;
  p.position = p.centre + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

void moveByGravity(Particle& p, const ParticleConfig& config, float dt) {
  const Vec2 away = p.position - config.sourcePosition;
  const float distance = away.length();
  // A particle exactly on the source has no direction, so both accelerations drop out instead of
  // dividing by zero.
  const Vec2 radial = distance > 0 ? away * (1.0f / distance) : Vec2();
  const Vec2 tangential(-radial.y, radial.x);
  const Vec2 acceleration = config.gravity.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
  // The velocity changes first, so this frame's acceleration already counts in this frame's
  // movement.
  p.velocity += acceleration * dt;
  p.position += p.velocity * dt;
}

void moveByRadius(Particle& p, float dt) {
  p.angle += p.angleStep * dt;
  // Stops at the centre; a negative radius would carry the particle out on the opposite side.
  p.radius = std::max(0.0f, p.radius + p.radiusStep * dt);
  p.position = p.centre + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

}  // namespace

Particle spawnParticle(const ParticleConfig& config) {
  Particle p;
  // A particle lives at least a moment, so that the per-second steps below stay finite.
  const float life = std::max(vary(config.life, config.lifeVar), 1e-4f);
  p.timeToLive = life;
  p.centre = Vec2(vary(config.sourcePosition.x, config.sourcePositionVar.x),
                  vary(config.sourcePosition.y, config.sourcePositionVar.y));
  p.position = p.centre;

  const Color4F startColor = varyColor(config.startColor, config.startColorVar);
  const Color4F endColor = varyColor(config.endColor, config.endColorVar);
  p.color = startColor;
  p.colorStep = perSecond(startColor, endColor, life);

  p.size = std::max(0.0f, vary(config.startSize, config.startSizeVar));
  // kSameAsStart takes the start size after its variance, so the step is zero and no end size is
  // drawn.
  const float endSize = config.endSize == ParticleConfig::kSameAsStart
                            ? p.size
                            : std::max(0.0f, vary(config.endSize, config.endSizeVar));
  p.sizeStep = (endSize - p.size) / life;

  p.spin = vary(config.startSpin, config.startSpinVar);
  p.spinStep = (vary(config.endSpin, config.endSpinVar) - p.spin) / life;

  const float angle = vary(config.angle, config.angleVar) * kRadiansPerDegree;
  if (config.mode == EmitterMode::Gravity) {
    spawnGravity(p, config.gravity, angle);
  } else {
    spawnRadial(p, config.radial, angle, life);
  }
  return p;
}

bool advanceParticle(Particle& p, const ParticleConfig& config, float dt) {
  p.timeToLive -= dt;
  // A dead particle is left otherwise untouched, since the caller discards it.
  if (p.timeToLive <= 0) return false;
  if (config.mode == EmitterMode::Gravity) {
    moveByGravity(p, config, dt);
  } else {
    moveByRadius(p, dt);
  }
  p.color.r = clamp01(p.color.r + p.colorStep.r * dt);
  p.color.g = clamp01(p.color.g + p.colorStep.g * dt);
  p.color.b = clamp01(p.color.b + p.colorStep.b * dt);
  p.color.a = clamp01(p.color.a + p.colorStep.a * dt);
  p.size = std::max(0.0f, p.size + p.sizeStep * dt);
  p.spin += p.spinStep * dt;
  return true;
}

}  // namespace engine
