// Test-only stand-in for the texture factory while the renderer's own implementation lives on
// another branch; it is dropped when that implementation arrives.
#include <utility>

#include "engine/render/Texture2D.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
  auto* texture = new Texture2D();
  texture->image_ = std::move(image);
  texture->name_ = name;
  texture->autorelease();
  return texture;
}

}  // namespace engine
