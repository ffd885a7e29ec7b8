#pragma once

#include <string>

namespace engine {

class Texture2D;

// Pictures by file name. A missing or unreadable picture logs one line and comes back as a
// visible placeholder, so callers never get null for a name.
class TextureCache {
 public:
  static TextureCache& shared();
  Texture2D* addImage(const std::string& fileName);
  Texture2D* textureForKey(const std::string& fileName) const;
  void removeAllTextures();
  void removeUnusedTextures();
  void removeTextureForKey(const std::string& fileName);
  std::string description() const;
  void reloadAllTextures();
};

}  // namespace engine
