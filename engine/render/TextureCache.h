#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Pictures loaded once and shared by name. The cache holds one reference to each texture it
// keeps. Used from the main thread only.
class TextureCache {
 public:
  static TextureCache& shared();

  // The texture for a picture file (a bare asset name or a full path), decoded on first use.
  // A missing or unreadable picture logs one line and gives a placeholder texture (a magenta and
  // black checker, isPlaceholder() true), which is cached under the name like any other.
  Texture2D* addImage(const std::string& fileName);
  // Caches a picture made in memory under `key`, replacing any texture of that key.
  Texture2D* addImage(const std::string& key, Image image);

  // The cached texture, or null; never loads.
  Texture2D* textureForKey(const std::string& key) const;

  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  // Drops the textures that nothing but the cache holds.
  void removeUnusedTextures();

  // Decodes every texture that came from a file again, in place, so holders keep their pointers.
  void reloadAllTextures();

  size_t count() const { return textures_.size(); }
  size_t memoryBytes() const;
  // One line per texture (name, size, references, bytes) and a total, for the debug log.
  std::string description() const;

 private:
  struct Entry {
    RefPtr<Texture2D> texture;
    bool fromFile = false;
  };

  TextureCache() = default;

  std::map<std::string, Entry> textures_;
};

// The stand-in shown for a picture that could not be loaded.
Image placeholderImage();

}  // namespace engine
