#include "engine/particles/ParticleTexture.h"

#include <optional>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/particles/Inflate.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The names to try for a texture file: beside the particle file, then the bare name.
std::vector<std::string> candidateNames(const std::string& textureName, const std::string& particleFile) {
  std::vector<std::string> names;
  const size_t slash = particleFile.rfind('/');
  if (slash != std::string::npos && textureName.front() != '/') {
    names.push_back(particleFile.substr(0, slash + 1) + textureName);
  }
  names.push_back(textureName);
  return names;
}

// A decoded picture file, cached under its name. Decoded here rather than by the cache so that
// a broken file gives no placeholder: the caller decides what to do without a texture.
Texture2D* textureFromFile(const std::string& name, std::string& error) {
  TextureCache& cache = TextureCache::shared();
  if (Texture2D* cached = cache.textureForKey(name); cached && !cached->isPlaceholder()) return cached;
  if (!FileUtils::shared().isFileExist(name)) return nullptr;
  const std::optional<std::vector<uint8_t>> bytes = FileUtils::shared().readFile(name);
  Image image;
  std::string reason = "unreadable";
  if (!bytes || !decodeImage(bytes->data(), bytes->size(), image, reason)) {
    error = "texture \"" + name + "\": " + reason;
    return nullptr;
  }
  return cache.addImage(name, std::move(image));
}

bool decodeEmbedded(const std::string& base64, Image& image, std::string& error) {
  const std::optional<std::vector<uint8_t>> packed = decodeBase64(base64);
  if (!packed || packed->empty()) {
    error = "embedded texture is not base64";
    return false;
  }
  std::optional<std::vector<uint8_t>> inflated;
  if (looksCompressed(packed->data(), packed->size())) {
    std::string reason;
    inflated = inflateStream(packed->data(), packed->size(), reason);
    if (!inflated) {
      error = "embedded texture: " + reason;
      return false;
    }
  }
  const std::vector<uint8_t>& picture = inflated ? *inflated : *packed;
  std::string reason;
  if (!decodeImage(picture.data(), picture.size(), image, reason)) {
    error = "embedded texture: " + reason;
    return false;
  }
  return true;
}

Texture2D* embeddedTexture(const std::string& base64, const std::string& particleFile, std::string& error) {
  const std::string key = embeddedTextureKey(particleFile);
  TextureCache& cache = TextureCache::shared();
  if (Texture2D* cached = cache.textureForKey(key)) return cached;
  Image image;
  if (!decodeEmbedded(base64, image, error)) return nullptr;
  return cache.addImage(key, std::move(image));
}

}  // namespace

std::string embeddedTextureKey(const std::string& particleFile) { return particleFile + "#textureImageData"; }

Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& particleFile, std::string& error) {
  error.clear();
  // The name comes from the file's data: it may only reach pictures beside the file or under
  // the asset root, never climb out to any other file of the machine.
  const bool nameRefused = !config.textureFileName.empty() && !FileUtils::staysInsideFolder(config.textureFileName);
  if (nameRefused) {
    error = "texture name \"" + config.textureFileName + "\" leads outside the asset folder; not opened";
  } else if (!config.textureFileName.empty()) {
    for (const std::string& name : candidateNames(config.textureFileName, particleFile)) {
      if (Texture2D* texture = textureFromFile(name, error)) return texture;
      if (!error.empty()) break;
    }
  }
  if (!config.textureImageData.empty()) {
    std::string embeddedError;
    if (Texture2D* texture = embeddedTexture(config.textureImageData, particleFile, embeddedError)) {
      if (nameRefused) log("particle file \"%s\": %s; using its embedded picture", particleFile.c_str(), error.c_str());
      return texture;
    }
    error = error.empty() ? embeddedError : error + "; " + embeddedError;
    return nullptr;
  }
  if (error.empty()) {
    error = config.textureFileName.empty() ? "no texture named"
                                           : "texture \"" + config.textureFileName + "\" not found";
  }
  return nullptr;
}

}  // namespace engine
