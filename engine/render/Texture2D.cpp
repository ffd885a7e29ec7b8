/*
 * Moves a picture into a new heap texture and hands its creation reference to the autorelease
 * pool.
 */
#include "engine/render/Texture2D.h"

#include <utility>

namespace engine {

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
  auto* texture = new Texture2D();
  texture->image_ = std::move(image);
  texture->name_ = name;
  texture->autorelease();
  return texture;
}

Texture2D::~Texture2D() = default;

}  // namespace engine
