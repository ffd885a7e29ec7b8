#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// A rectangle of a texture that a sprite can show.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture2D* texture, const Rect& rect);
  // A frame showing a whole picture file, loaded through the texture cache.
  static SpriteFrame* createWithFile(const std::string& file);
  ~SpriteFrame() override;

  Texture2D* texture() const { return texture_; }
  const Rect& rect() const { return rect_; }

 private:
  SpriteFrame() = default;
  Texture2D* texture_ = nullptr;
  Rect rect_;
};

}  // namespace engine
