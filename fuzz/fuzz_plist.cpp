// A particle file: the property list reader, the particle keys read from it, the embedded
// picture (base64 of gzip data) and a second of the system running on what was read.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/particles/PlistReader.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kFrames = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Far more than any real particle file asks for, small enough that a run stays quick.
constexpr int kMostParticlesChecked = 100000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<engine::PlistValue> root = engine::readPlist(reinterpret_cast<const char*>(data), size, error);
  if (!root || !root->isDict()) return 0;

  const engine::ParticleConfig config = engine::ParticleConfig::fromPlist(*root);
  fuzzCheck(config.maxParticles >= 0 && config.maxParticles <= kMostParticlesChecked, "particle count out of bounds");
  fuzzCheck(std::isfinite(config.emissionRate) && config.emissionRate >= 0, "emission rate out of bounds");

  engine::Texture2D* texture = nullptr;
  if (!config.textureImageData.empty()) {
    texture = engine::loadParticleTexture(config, "fuzz.plist", error);
  }
  engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config, texture);
  system->retain();
  for (int frame = 0; frame < kFrames; ++frame) system->update(kFrameSeconds);
  system->release();
  engine::TextureCache::shared().removeAllTextures();
  engine::AutoreleasePool::shared().drain();
  return 0;
}
