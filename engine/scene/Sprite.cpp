/*
 * Shows a rectangle of a texture as a quad the size of the node. The file, texture and frame
 * creation paths all lead to initWithTexture with a rectangle, which runs init and then sets the
 * texture and the rectangle. The sprite holds one reference to its current texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return createWith<Sprite>(&Sprite::initWithFile, file); }

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  // initWithTexture is overloaded, so the cast picks the one-argument version for the template.
  return createWith<Sprite>(static_cast<bool (Sprite::*)(Texture2D*)>(&Sprite::initWithTexture), texture);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithFile(const std::string& file) {
  // The cache always answers: a missing picture comes back as a visible placeholder.
  return initWithTexture(TextureCache::shared().addImage(file));
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture || !init()) return false;
  setTexture(texture);
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  return initWithTexture(frame->texture(), frame->rect());
}

// Leaves the texture rectangle and content size alone, so a caller switching to a different
// picture normally sets the rectangle too, as setDisplayFrame does.
void Sprite::setTexture(Texture2D* texture) {
  if (texture == texture_) return;
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  // Overwrites any size set earlier; a size meant to stretch the picture has to be set after this.
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  setTexture(frame->texture());
  setTextureRect(frame->rect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Compares texture and rectangle, not the frame object, so two frames describing the same area
  // both count as displayed.
  return frame && frame->texture() == texture_ && frame->rect() == textureRect_;
}

std::string Sprite::textureName() const { return texture_ ? texture_->name() : std::string(); }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  // textureRect_ chooses the pixels and contentSize() the quad's size, so the two may differ.
  renderer.drawQuad(texture_, textureRect_, contentSize(), nodeToWorld, displayColor(), blend_, flipX_, flipY_);
}

}  // namespace engine
