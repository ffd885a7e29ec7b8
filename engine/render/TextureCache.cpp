/*
 * Keeps textures in a map by name, filled from picture files or from images made in memory. A file
 * is read and decoded, or replaced by a checker when that fails, then wrapped in a texture and
 * stored with a flag that later tells reloadAllTextures which entries to read again. The pointers
 * handed out carry no reference of their own, so a caller who needs a texture beyond its removal
 * from the cache must retain it.
 */
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Reads and decodes a picture file; on failure says why in `error`.
bool loadPicture(const std::string& fileName, Image& image, std::string& error) {
  const std::optional<std::vector<uint8_t>> bytes = FileUtils::shared().readFile(fileName);
  if (!bytes) {
    error = "file not found or unreadable at \"" + FileUtils::shared().fullPathForFilename(fileName) + "\"";
    return false;
  }
  return decodeImage(bytes->data(), bytes->size(), image, error);
}

// A texture owned by a RefPtr alone: the creator's reference is the pool's until the next drain,
// so take our own and keep it.
RefPtr<Texture2D> newTexture(Image image, const std::string& name) {
  return RefPtr<Texture2D>(Texture2D::createWithImage(std::move(image), name));
}

}  // namespace

Image placeholderImage() {
  constexpr int kSide = 64;
  constexpr int kSquare = 8;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Squares whose column and row numbers add up to an even number are magenta: pixel (8, 0)
      // gives 1 and is black, (8, 8) gives 2 and is magenta.
      const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      uint8_t* p = image.pixel(x, y);
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return image;
}

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
  const auto found = textures_.find(fileName);
  // A cached placeholder is a hit as well, so a missing file is neither read nor logged again
  // until its entry is removed.
  if (found != textures_.end()) return found->second.texture.get();
  Image image;
  std::string error;
  // An empty name skips the load and leaves error empty, so the log line below supplies its own
  // reason.
  const bool loaded = !fileName.empty() && loadPicture(fileName, image, error);
  if (!loaded) {
    log("cannot load picture \"%s\": %s; showing a placeholder", fileName.c_str(),
        fileName.empty() ? "no file name given" : error.c_str());
    image = placeholderImage();
  }
  RefPtr<Texture2D> texture = newTexture(std::move(image), fileName);
  if (!loaded) texture->markPlaceholder();
  textures_[fileName] = Entry{texture, true};
  return texture.get();
}

Texture2D* TextureCache::addImage(const std::string& key, Image image) {
  RefPtr<Texture2D> texture = newTexture(std::move(image), key);
  // Replacing the entry releases only the cache's reference to the old texture; whoever retained
  // that one goes on showing the old picture.
  textures_[key] = Entry{texture, false};
  return texture.get();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference. A texture made since the pool was last drained
    // still has the pool's reference too, and so survives this call.
    if (it->second.texture->retainCount() == 1) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::reloadAllTextures() {
  for (auto& [name, entry] : textures_) {
    if (!entry.fromFile || entry.texture->isPlaceholder()) continue;
    Image image;
    std::string error;
    if (loadPicture(name, image, error)) {
      // Decoding went into a local image, so a failure leaves the old pixels alone. Going through
      // mutableImage raises the version, which marks any GPU copy as out of date.
      entry.texture->mutableImage() = std::move(image);
    } else {
      log("cannot reload picture \"%s\": %s; keeping the copy in memory", name.c_str(), error.c_str());
    }
  }
}

size_t TextureCache::memoryBytes() const {
  size_t total = 0;
  // Counts the pixels held in main memory, not the backends' device copies.
  for (const auto& [name, entry] : textures_) total += entry.texture->image().pixels.size();
  return total;
}

std::string TextureCache::description() const {
  std::string text;
  char line[512];
  for (const auto& [name, entry] : textures_) {
    const Texture2D& t = *entry.texture;
    std::snprintf(line, sizeof line, "\"%s\" %dx%d refs=%u %zu KiB%s\n", name.c_str(), t.pixelsWide(),
                  t.pixelsHigh(), t.retainCount(), t.image().pixels.size() / 1024,
                  t.isPlaceholder() ? " (placeholder)" : "");
    text += line;
  }
  std::snprintf(line, sizeof line, "%zu textures, %.2f MiB", textures_.size(),
                static_cast<double>(memoryBytes()) / (1024.0 * 1024.0));
  return text + line;
}

}  // namespace engine
