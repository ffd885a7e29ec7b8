/*
 * Creates reference-counted frames that pair a texture with a rectangle, and holds a reference to
 * that texture until the frame is destroyed.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  // Balanced by the release in the destructor, so the texture outlives its other owners while this
  // frame exists.
  texture->retain();
  frame->rect_ = rect;
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::shared().addImage(file);
  if (!texture) return nullptr;
  return create(texture, Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

}  // namespace engine
