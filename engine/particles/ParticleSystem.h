#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A node that emits and draws particles as its configuration describes. It runs on the
// scheduler while it is on stage (so it pauses with its scene and follows the game clock) and
// draws every particle as a textured square of its size, spin and colour, with the blend
// function of its configuration. Content size is zero: the node's position is the emitter.
//
// A particle file that cannot be read, or whose texture cannot be had, logs one line naming
// the file and gives an inert system: valid, attachable and positionable, emitting nothing.
class ParticleSystem : public Node {
 public:
  // Loads a particle file (an asset name or a full path) through the file utilities; the
  // texture comes through the texture cache. Never null.
  static ParticleSystem* create(const std::string& plistFile);
  // A system of `config` drawing `texture` (null: plain squares of the particle colour).
  static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);

  ParticleSystem();
  ~ParticleSystem() override;
  bool initWithFile(const std::string& plistFile);
  bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

  // The particle file it came from (empty when made from a configuration).
  const std::string& plistFile() const { return plistFile_; }
  const ParticleConfig& config() const { return config_; }
  Texture2D* texture() const { return texture_.get(); }
  void setTexture(Texture2D* texture);

  // --- emission ------------------------------------------------------------------------
  // No new particles; the live ones finish their lives.
  void stopSystem();
  // Starts over: the live particles go, emission restarts and the duration counts from zero.
  void resetSystem();
  // Whether it is emitting (false once stopped, once its duration is over, and when inert).
  bool isActive() const { return active_; }
  size_t particleCount() const { return particles_.size(); }
  int totalParticles() const { return config_.maxParticles; }
  bool isFull() const { return particleCount() >= static_cast<size_t>(config_.maxParticles); }
  float emissionRate() const { return config_.emissionRate; }
  void setEmissionRate(float perSecond);
  // Seconds of emission, or ParticleConfig::kForever.
  float duration() const { return config_.duration; }
  void setDuration(float seconds);
  // Seconds emitted since the start or the last reset.
  float elapsed() const { return static_cast<float>(elapsed_); }
  // When on, the system leaves its parent once it has stopped and its last particle is gone.
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }

  ParticlePositionType positionType() const { return config_.positionType; }
  void setPositionType(ParticlePositionType type) { config_.positionType = type; }
  const BlendFunc& blendFunc() const { return blend_; }
  // Textures hold premultiplied colour, so the straight-alpha pair (source alpha, one minus
  // source alpha) is used as (one, one minus source alpha); every other pair as it is.
  void setBlendFunc(BlendFunc blend);

  // Where each live particle is now, in this node's space (as it is drawn).
  std::vector<Vec2> particlePositions() const;
  const std::vector<Particle>& particles() const { return particles_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  void emit(float dt);
  // `origin`: where this node's origin is in the space its particles belong to.
  void emitOne(Vec2 origin);
  // The transform from this node to the space its particles belong to.
  AffineTransform toParticleSpace() const;
  void buildVertices();

  std::string plistFile_;
  ParticleConfig config_;
  RefPtr<Texture2D> texture_;
  BlendFunc blend_ = BlendFunc::premultiplied();
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  bool active_ = false;
  bool autoRemoveOnFinish_ = false;
  double elapsed_ = 0;
  double owed_ = 0;  // particles due but not yet emitted, with the fraction carried between frames
};

}  // namespace engine
