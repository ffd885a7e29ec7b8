#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture on stage. Anchor (0.5, 0.5); content size = the texture rectangle's size.
class Sprite : public Node {
 public:
  Sprite();
  ~Sprite() override;
  static Sprite* create();
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithTexture(Texture2D* texture);
  bool initWithTexture(Texture2D* texture, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);

  Texture2D* texture() const { return texture_; }
  // Replaces the texture and keeps the texture rectangle and content size.
  void setTexture(Texture2D* texture);
  const Rect& textureRect() const { return textureRect_; }
  // Shows `rect` of the texture; the content size becomes the rectangle's size.
  void setTextureRect(const Rect& rect);
  void setDisplayFrame(SpriteFrame* frame);
  bool isFrameDisplayed(SpriteFrame* frame) const;
  // The file name of the picture shown (empty for textures made in memory).
  std::string textureName() const;

  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  const BlendFunc& blendFunc() const { return blend_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  Texture2D* texture_ = nullptr;
  Rect textureRect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
