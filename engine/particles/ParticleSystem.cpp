/*
 * Runs a particle system from loading through emission to drawing. Both ways of creating one end
 * in initWithConfig, which brings the configuration into range and starts emission. Each update
 * first ages the live particles, then turns time into owed particles and emits the whole ones
 * while the pool has room; active_, elapsed_ and owed_ carry that state between frames. A particle
 * keeps its origin in the space its position type chooses, and drawing maps it back into node
 * space before building two triangles for each visible square.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleMotion.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/particles/PlistReader.h"
#include "engine/particles/PlistValue.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Frame deltas are rounded floats; a run of them that adds up to a whole particle or to the
// duration must count as reaching it.
constexpr double kTimeEpsilon = 1e-6;

// Vertex colours are already multiplied by alpha in premultiplied(), so keeping SrcAlpha here
// would apply alpha twice: at alpha 0.5 the colour would count only a quarter.
BlendFunc forPremultipliedColour(BlendFunc blend) {
  if (blend == BlendFunc{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}) return BlendFunc::premultiplied();
  return blend;
}

// Reads and parses a particle file; on failure says why in `error`.
std::optional<ParticleConfig> readConfig(const std::string& plistFile, std::string& error) {
  if (plistFile.empty()) {
    error = "no file name given";
    return std::nullopt;
  }
  const std::optional<std::vector<uint8_t>> bytes = FileUtils::shared().readFile(plistFile);
  if (!bytes) {
    error = "file not found or unreadable at \"" + FileUtils::shared().fullPathForFilename(plistFile) + "\"";
    return std::nullopt;
  }
  const std::optional<PlistValue> root =
      readPlist(reinterpret_cast<const char*>(bytes->data()), bytes->size(), error);
  if (!root) return std::nullopt;
  if (!root->isDict()) {
    error = "the property list holds no dictionary";
    return std::nullopt;
  }
  std::vector<std::string> unusable;
  // Unusable values do not fail the load; only the early returns above do.
  ParticleConfig config = ParticleConfig::fromPlist(*root, &unusable);
  if (!unusable.empty()) {
    std::string keys;
    for (const std::string& key : unusable) keys += (keys.empty() ? "" : ", ") + key;
    log("particle file \"%s\": unusable values for %s; their defaults are used", plistFile.c_str(), keys.c_str());
  }
  return config;
}

// Combines the particle's alpha with the node's opacity, then scales each tinted channel by the
// result. Adding 0.5 rounds to nearest before the cast truncates: a full channel with tint 255,
// alpha 0.5 and opacity 255 gives 127.5 + 0.5 = 128.
Color4B premultiplied(Color4F c, Color3B tint, unsigned char opacity) {
  const float a = c.a * static_cast<float>(opacity) / 255.0f;
  const auto channel = [a](float value, unsigned char t) {
    return static_cast<unsigned char>(std::clamp(value * static_cast<float>(t) * a + 0.5f, 0.0f, 255.0f));
  };
  return {channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b),
          static_cast<unsigned char>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f))};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new ParticleSystem();
  system->initWithFile(plistFile);
  system->autorelease();
  return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
  auto* system = new ParticleSystem();
  system->initWithConfig(config, texture);
  system->autorelease();
  return system;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  std::string error;
  std::optional<ParticleConfig> config = readConfig(plistFile, error);
  Texture2D* texture = config ? loadParticleTexture(*config, plistFile, error) : nullptr;
  // `error` holds the reason from whichever step failed, because the texture is looked for only
  // once a configuration was read. A failed load still returns true.
  if (!config || !texture) {
    log("cannot load particle file \"%s\": %s; the particle system stays empty", plistFile.c_str(), error.c_str());
    initWithConfig(ParticleConfig(), nullptr);
  } else {
    initWithConfig(*config, texture);
  }
  plistFile_ = plistFile;
  return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
  if (!Node::init()) return false;
  config_ = config;
  // isFull() casts this to size_t, where a negative limit would become a huge one.
  config_.maxParticles = std::max(0, config_.maxParticles);
  config_.emissionRate = std::max(0.0f, config_.emissionRate);
  setDuration(config_.duration);
  texture_ = texture;
  setBlendFunc(config_.blend);
  particles_.clear();
  // The limit comes from the configuration, so at most 1024 places are set aside up front; larger
  // pools grow as they fill.
  particles_.reserve(static_cast<size_t>(std::min(config_.maxParticles, 1024)));
  // Comes after config_ is set, since it reads maxParticles to decide whether the system may emit
  // at all.
  resetSystem();
  return true;
}

void ParticleSystem::setTexture(Texture2D* texture) { texture_ = texture; }

void ParticleSystem::setBlendFunc(BlendFunc blend) { blend_ = forPremultipliedColour(blend); }

void ParticleSystem::setEmissionRate(float perSecond) { config_.emissionRate = std::max(0.0f, perSecond); }

// Stores exactly kForever for a negative value, because emit() tests for it by equality. elapsed_
// is kept, so a duration shorter than the time already run ends emission at the next update.
void ParticleSystem::setDuration(float seconds) {
  config_.duration = seconds < 0 ? ParticleConfig::kForever : seconds;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  owed_ = 0;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = config_.maxParticles > 0;
  elapsed_ = 0;
  owed_ = 0;
}

// --- life on stage ------------------------------------------------------------------------

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  // Unscheduled rather than only paused: the scheduler holds its targets, and a system taken
  // off stage for good must be free to go.
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::update(float dt) {
  // Ageing comes before emission, so places freed by dead particles can be filled in the same
  // frame and new particles are not moved until the next one.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [&](Particle& p) { return !advanceParticle(p, config_, dt); }),
                   particles_.end());
  if (active_) emit(dt);
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent()) {
    // Kept as the last step, because leaving the parent may release this system.
    removeFromParentAndCleanup(true);
  }
}

// With rate 10, duration 1 and frames of 0.3, three frames owe 3 particles each; the fourth has
// only 0.1 seconds left and owes 1, giving 10 in all if the pool has room. elapsed_ still takes
// the whole frame and ends at 1.2.
void ParticleSystem::emit(float dt) {
  // Only the part of the frame that lies within the duration emits, so the number of particles
  // a timed burst gives does not depend on how its time is cut into frames.
  double emitting = dt;
  if (config_.duration != ParticleConfig::kForever) {
    emitting = std::clamp(static_cast<double>(config_.duration) - elapsed_, 0.0, emitting);
  }
  elapsed_ += dt;
  // A full pool earns nothing for this frame, even if emission resumes later.
  if (!isFull()) owed_ += static_cast<double>(config_.emissionRate) * emitting;
  // Taken once, so the particles emitted in one frame share the node's current place.
  const Vec2 origin = toParticleSpace().apply(Vec2(0, 0));
  while (!isFull() && owed_ + kTimeEpsilon >= 1) {
    emitOne(origin);
    // Because of the tolerance, this may leave owed_ slightly below zero. That small debt is kept,
    // even when the pool is full, so rounding does not add extra particles over time.
    owed_ -= 1;
  }
  // A full pool builds no backlog to release in one gush when particles die.
  if (isFull()) owed_ = std::min(owed_, 0.0);
  // A duration of zero stops here on the first update without emitting anything.
  if (config_.duration != ParticleConfig::kForever && elapsed_ + kTimeEpsilon >= config_.duration) stopSystem();
}

void ParticleSystem::emitOne(Vec2 origin) {
  Particle particle = spawnParticle(config_);
  particle.origin = origin;
  particles_.push_back(particle);
}

// Free particles stay behind in the world when the node moves, Relative ones stay in the parent's
// space, and Grouped ones follow the node. Live particles keep the origin they were born with, so
// changing the type midway makes it be read in another space.
AffineTransform ParticleSystem::toParticleSpace() const {
  switch (config_.positionType) {
    case ParticlePositionType::Free: return nodeToWorldTransform();
    case ParticlePositionType::Relative: return nodeToParentTransform();
    case ParticlePositionType::Grouped: break;
  }
  return AffineTransform::identity();
}

// --- drawing ------------------------------------------------------------------------------

std::vector<Vec2> ParticleSystem::particlePositions() const {
  const AffineTransform fromParticleSpace = toParticleSpace().inverted();
  std::vector<Vec2> positions;
  positions.reserve(particles_.size());
  // Only the origin is mapped back; position is an offset in node space. For a Free particle born
  // with the node at world (100, 0) and offset (10, 0), moving an unrotated, unscaled node to
  // (150, 0) gives (-50, 0) + (10, 0) = (-40, 0), still 110 in the world.
  for (const Particle& p : particles_) positions.push_back(fromParticleSpace.apply(p.origin) + p.position);
  return positions;
}

void ParticleSystem::buildVertices() {
  const std::vector<Vec2> positions = particlePositions();
  const Color3B tint = color();
  const unsigned char alpha = opacity();
  vertices_.clear();
  vertices_.reserve(particles_.size() * 6);
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    if (p.size <= 0) continue;
    const float half = p.size * 0.5f;
    const AffineTransform place =
        AffineTransform::translation(positions[i].x, positions[i].y) * AffineTransform::rotationClockwise(p.spin);
    const Color4B colour = premultiplied(p.color, tint, alpha);
    // Texture rows run downwards: the lower corners show the bottom of the picture.
    const Vertex lowerLeft{place.apply(Vec2(-half, -half)), Vec2(0, 1), colour};
    const Vertex lowerRight{place.apply(Vec2(half, -half)), Vec2(1, 1), colour};
    const Vertex upperLeft{place.apply(Vec2(-half, half)), Vec2(0, 0), colour};
    const Vertex upperRight{place.apply(Vec2(half, half)), Vec2(1, 0), colour};
    // Two triangles share the diagonal from upper left to lower right. Both run counterclockwise
    // with y pointing up.
    vertices_.insert(vertices_.end(), {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
  }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (particles_.empty()) return;
  buildVertices();
  // Still empty when every live particle has shrunk to size zero.
  if (vertices_.empty()) return;
  renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), nodeToWorld, blend_);
}

}  // namespace engine
