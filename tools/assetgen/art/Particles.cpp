// Particle textures and emitters in the common plist format.
#include <stdexcept>

#include "../ImageFile.h"
#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

void particleTexture(Canvas& c, int variant) {
  // Both radii come from the width, so the round variants need a square canvas.
  float w = static_cast<float>(c.width()), r = w / 2;
  switch (variant) {
    case 0:  // spark
      c.fillEllipse(r, r, r, r, Paint::radial({r, r}, r, kWhite.withAlpha(0.9f), kWhite.withAlpha(0)));
      c.fill(Path().star(r, r, r * 0.95f, r * 0.18f, 4, -90), kWhite);
      break;
    case 1:  // drop
      // Only the horizontal positions follow the width. The heights are fixed pixels, with the
      // drop ending near y 29.5, so a shorter canvas would cut it off.
      c.fill(Path().moveTo(r, 2).cubicTo(r + 8, 12, w - 4, 18, w - 4, 22).cubicTo(w - 4, 32, 4, 32, 4, 22)
                 .cubicTo(4, 18, r - 8, 12, r, 2).close(),
             Paint::radial({r - 3, 18}, 16, kWhite, Color{0.8f, 0.9f, 1, 0.9f}));
      break;
    case 2:  // soft puff
      c.fillEllipse(r, r, r, r, Paint::radial({r, r}, r, kWhite, kWhite.withAlpha(0)));
      break;
    default:  // bubble ring
      // The fill grows denser towards the rim, from 0.15 to 0.5, which leaves the middle looking
      // hollow.
      c.fillEllipse(r, r, r - 2, r - 2, Paint::radial({r, r}, r, kWhite.withAlpha(0.15f), kWhite.withAlpha(0.5f)));
      c.strokeEllipse(r, r, r - 3, r - 3, 3, kWhite.withAlpha(0.9f));
      c.fillEllipse(r * 0.7f, r * 0.65f, r * 0.18f, r * 0.14f, kWhite);
      break;
  }
}

namespace {

// Writes the keys every effect starts from. A duration of -1 means the emitter runs until it is
// stopped; a positive one is a burst in seconds. Effects that need another blend destination set
// that key again afterwards.
ParticleFile base(int emitterType, int maxParticles, double duration, const std::string& texture) {
  ParticleFile p;
  p.integer("emitterType", emitterType)
      .integer("maxParticles", maxParticles)
      .real("duration", duration)
      .integer("blendFuncSource", 770)
      .integer("blendFuncDestination", 1)
      .text("textureFileName", texture)
      .real("sourcePositionx", 0)
      .real("sourcePositiony", 0);
  return p;
}

// Angles are in degrees, counterclockwise from the right: 90 is up and 180 is left. The variance
// goes both ways, so 90 with 180 covers the full circle.
void lifeAndAngle(ParticleFile& p, double life, double lifeVar, double angle, double angleVar) {
  p.real("particleLifespan", life).real("particleLifespanVariance", lifeVar);
  p.real("angle", angle).real("angleVariance", angleVar);
}

// Also writes zeros for the radius and rotation keys that belong to the radial emitter. An effect
// that needs them must set them after this call.
void gravityPart(ParticleFile& p, double speed, double speedVar, double gx, double gy, double varX, double varY) {
  p.real("speed", speed).real("speedVariance", speedVar);
  p.real("gravityx", gx).real("gravityy", gy);
  p.real("radialAcceleration", 0).real("radialAccelVariance", 0);
  p.real("tangentialAcceleration", 0).real("tangentialAccelVariance", 0);
  p.real("sourcePositionVariancex", varX).real("sourcePositionVariancey", varY);
  p.real("maxRadius", 0).real("maxRadiusVariance", 0).real("minRadius", 0).real("minRadiusVariance", 0);
  p.real("rotatePerSecond", 0).real("rotatePerSecondVariance", 0);
}

void sizes(ParticleFile& p, double start, double startVar, double finish, double finishVar) {
  p.real("startParticleSize", start).real("startParticleSizeVariance", startVar);
  p.real("finishParticleSize", finish).real("finishParticleSizeVariance", finishVar);
}

void spin(ParticleFile& p, double start, double end, double var) {
  p.real("rotationStart", start).real("rotationStartVariance", var);
  p.real("rotationEnd", end).real("rotationEndVariance", var);
}

// Alpha gets no variance, so particles fade between exactly the given values. The finish colour
// varies half as much as the start.
void colors(ParticleFile& p, Color start, Color finish, float variance) {
  p.color("startColor", start.r, start.g, start.b, start.a);
  p.color("startColorVariance", variance, variance, variance, 0);
  p.color("finishColor", finish.r, finish.g, finish.b, finish.a);
  p.color("finishColorVariance", variance * 0.5f, variance * 0.5f, variance * 0.5f, 0);
}

}  // namespace

ParticleFile particleEffect(int effect) {
  switch (effect) {
    case Fx::Complete: {
      // A golden sparkle burst; its texture travels inside the file.
      ParticleFile p = base(0, 140, 0.4, "Parttical_complete_spark.png");
      // Particles live up to 1.1 seconds and are emitted for 0.4, so the burst is gone after about
      // 1.5 seconds.
      lifeAndAngle(p, 0.8, 0.3, 90, 180);
      gravityPart(p, 280, 90, 0, -320, 20, 20);
      sizes(p, 44, 16, 10, 6);
      spin(p, 0, 360, 90);
      colors(p, Color{1, 0.85f, 0.3f, 1}, Color{1, 0.4f, 0.7f, 0}, 0.15f);
      // The spark is drawn at run time and stored as compressed PNG text. This is the only effect
      // that carries its image; the others just name a texture file.
      Canvas texture(64, 64);
      particleTexture(texture, 0);
      std::string png, error;
      // A failed encoding throws, so no effect is returned with a missing image.
      if (!encodePng(texture, png, error)) throw std::runtime_error(error);
      p.text("textureImageData", gzipBase64(png));
      return p;
    }
    case Fx::DryerAir: {
      // A stream of warm air blown to the left while the dryer is held.
      ParticleFile p = base(0, 90, -1, "particle_puff.png");
      lifeAndAngle(p, 0.5, 0.15, 180, 12);
      // With no gravity the air travels straight: 320 per second for 0.5 seconds carries an
      // average puff 160 to the left, while it grows from 24 to 70.
      gravityPart(p, 320, 60, 0, 0, 4, 10);
      sizes(p, 24, 8, 70, 20);
      spin(p, 0, 0, 0);
      colors(p, Color{1, 1, 1, 0.6f}, Color{0.8f, 0.9f, 1, 0}, 0.05f);
      // The rate matches the pool: 180 per second times a life of 0.5 seconds keeps about 90
      // particles alive, which is maxParticles. Raise them together.
      p.real("emissionRate", 180);
      return p;
    }
    case Fx::GermBlast: {
      // Green goo swirling out of a popped germ (radial emitter).
      ParticleFile p = base(1, 80, 0.3, "particle_puff.png");
      lifeAndAngle(p, 0.6, 0.2, 0, 360);
      gravityPart(p, 0, 0, 0, 0, 0, 0);
      // Emitter type 1 moves particles by radius and rotation, so speed and gravity stay zero
      // above and these lines supply the motion. They must follow gravityPart, which writes zeros
      // to the same keys.
      p.real("maxRadius", 120).real("maxRadiusVariance", 30).real("minRadius", 0).real("minRadiusVariance", 0);
      p.real("rotatePerSecond", 200).real("rotatePerSecondVariance", 60);
      sizes(p, 36, 12, 6, 4);
      spin(p, 0, 180, 45);
      colors(p, Color{0.4f, 0.9f, 0.2f, 1}, Color{0.9f, 1, 0.3f, 0}, 0.2f);
      return p;
    }
    case Fx::MelterSmoke: {
      ParticleFile p = base(0, 60, -1, "particle_puff.png");
      lifeAndAngle(p, 1.2, 0.4, 90, 20);
      // Positive vertical gravity speeds the smoke upwards, and the wide horizontal variance of 30
      // spreads its source into a strip.
      gravityPart(p, 60, 20, 0, 40, 30, 6);
      sizes(p, 30, 10, 90, 20);
      spin(p, 0, 90, 30);
      colors(p, Color{1, 0.6f, 0.2f, 0.7f}, Color{0.6f, 0.6f, 0.6f, 0}, 0.1f);
      // Set after base, which has already written 1 for this key.
      p.integer("blendFuncDestination", 771);
      return p;
    }
    case Fx::FreshSpray: {
      ParticleFile p = base(0, 50, 0.3, "particle_puff.png");
      lifeAndAngle(p, 0.5, 0.15, 90, 25);
      gravityPart(p, 220, 60, 0, -60, 6, 6);
      sizes(p, 20, 8, 44, 10);
      spin(p, 0, 0, 0);
      colors(p, Color{0.5f, 1, 0.85f, 0.9f}, Color{0.7f, 0.9f, 1, 0}, 0.1f);
      return p;
    }
    case Fx::SpongeBubbles: {
      ParticleFile p = base(0, 40, 0.4, "particle_bubble.png");
      lifeAndAngle(p, 0.7, 0.2, 90, 60);
      // A slow start with upward gravity makes the bubbles keep rising after they leave the
      // sponge.
      gravityPart(p, 70, 30, 0, 60, 16, 10);
      sizes(p, 22, 10, 30, 10);
      spin(p, 0, 0, 0);
      colors(p, Color{1, 1, 1, 0.9f}, Color{0.85f, 0.95f, 1, 0}, 0.05f);
      p.integer("blendFuncDestination", 771);
      return p;
    }
    // Any effect value without a case of its own also ends up here and gets the shower.
    default: {
      // Water falling from the shower head while the shower is held.
      ParticleFile p = base(0, 160, -1, "particle_drop.png");
      // 285 degrees points almost straight down, leaning slightly right. Over an average life of
      // 0.7 seconds, speed and gravity together carry a drop about 280 down and 36 sideways.
      lifeAndAngle(p, 0.7, 0.2, 285, 14);
      gravityPart(p, 200, 50, 0, -600, 10, 4);
      sizes(p, 18, 6, 10, 4);
      spin(p, 0, 0, 0);
      colors(p, Color{0.55f, 0.8f, 1, 0.95f}, Color{0.3f, 0.6f, 1, 0.2f}, 0.05f);
      // 220 per second times 0.7 seconds is 154 live drops, just under the limit of 160.
      p.real("emissionRate", 220);
      p.integer("blendFuncDestination", 771);
      return p;
    }
  }
}

}  // namespace assetgen
