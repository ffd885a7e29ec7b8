/*
 * Builds sprites from a picture file or a sprite frame. The longer imageAdd overloads call the
 * shorter ones, so creation happens in one place, and attaching and positioning are added on top,
 * each skipped when creation gave null. A null file or frame name is replaced by an empty string.
 */
#include "kit/VynImage.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

VynImage* VynImage::imageAdd(engine::Node* parent, const char* file, float x, float y) {
  VynImage* image = imageAdd(parent, file);
  if (image) image->setPosition(engine::Vec2(x, y));
  return image;
}

VynImage* VynImage::imageAdd(engine::Node* parent, const char* file) {
  VynImage* image = imageAdd(file);
  if (image && parent) parent->addChild(image, 0);
  return image;
}

VynImage* VynImage::imageAdd(const char* file) {
  return engine::createWith<VynImage>(&VynImage::initWithFile, std::string(file ? file : ""));
}

VynImage* VynImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
  return engine::createWith<VynImage>(&VynImage::initWithSpriteFrame, frame);
}

VynImage* VynImage::imageAddWithSpriteFrameName(const char* name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(name ? name : "");
  // Only logs: the null frame is still passed on, and imageAddWithSpriteFrame turns it into a null
  // result.
  if (!frame) engine::log("Invalid spriteFrameName: %s", name ? name : "");
  return imageAddWithSpriteFrame(frame);
}

void VynImage::imageChange(const char* file) { setTexture(engine::TextureCache::shared().addImage(file ? file : "")); }
