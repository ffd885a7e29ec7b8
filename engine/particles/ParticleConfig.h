#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class PlistValue;

// How particles move: pushed by gravity and accelerations, or circling the emitter.
enum class EmitterMode { Gravity, Radial };

// Which space live particles belong to once emitted. Free: the world (they stay where they
// were emitted when the system moves). Relative: the system's parent (they follow the parent
// but not the system). Grouped: the system itself (they move with it).
enum class ParticlePositionType { Free, Relative, Grouped };

// Everything a particle file describes. Angles are in degrees (0 = +x, counter-clockwise),
// spins in degrees clockwise, sizes and positions in the system's points, times in seconds,
// colours straight (not premultiplied) in [0, 1]. Every *Var field is a variance: each particle
// draws value + variance × u with u uniform in [−1, 1].
struct ParticleConfig {
  static constexpr float kSameAsStart = -1;  // endSize: end as big as it started
  static constexpr float kForever = -1;      // duration: emit until stopped

  EmitterMode mode = EmitterMode::Gravity;
  ParticlePositionType positionType = ParticlePositionType::Free;
  int maxParticles = 0;
  float duration = kForever;
  float emissionRate = 0;  // particles per second

  float life = 0, lifeVar = 0;
  float angle = 0, angleVar = 0;
  // Where particles are born, in the system's own space.
  Vec2 sourcePosition, sourcePositionVar;

  float startSize = 0, startSizeVar = 0;
  float endSize = kSameAsStart, endSizeVar = 0;
  Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 1}, endColorVar{0, 0, 0, 0};
  float startSpin = 0, startSpinVar = 0;
  float endSpin = 0, endSpinVar = 0;

  struct Gravity {
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
  } gravity;

  struct Radial {
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees per second, counter-clockwise
  } radial;

  // As given by the file; straight-alpha pairs are adapted to premultiplied textures when drawn.
  BlendFunc blend = BlendFunc::premultiplied();

  std::string textureFileName;
  std::string textureImageData;  // base64 of a gzip'ed (or zlib'ed, or plain) PNG or JPEG

  // Reads the common particle keys of a plist dictionary. Absent or unusable values keep the
  // defaults above; without "emissionRate" the rate is maxParticles / life. Counts and rates are
  // kept within sane bounds so a bad file cannot make the system run away. The keys whose
  // values were there but unusable (not a number, or out of range) are added to `unusableKeys`.
  static ParticleConfig fromPlist(const PlistValue& dict, std::vector<std::string>* unusableKeys = nullptr);
};

}  // namespace engine
