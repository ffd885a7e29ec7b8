/*
 * Lets nodes be drawn into a texture and shows the result through a sprite child. initWithSize
 * makes the texture and scales the sprite to the requested points; begin then makes the texture
 * the renderer's target and end restores the previous one, with drawing_ keeping the two paired.
 * Pixels are read back when image() is called, as saveToFile does.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Bounds the picture's memory whatever density is asked for.
constexpr float kMaxPixelsPerPoint = 4;

}  // namespace

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints, float pixelsPerPoint) {
  return createWith<RenderTexture>(&RenderTexture::initWithSize, widthPoints, heightPoints, pixelsPerPoint);
}

bool RenderTexture::initWithSize(int widthPoints, int heightPoints, float pixelsPerPoint) {
  if (widthPoints <= 0 || heightPoints <= 0 || !Node::init()) return false;
  if (!std::isfinite(pixelsPerPoint) || pixelsPerPoint <= 0) {
    log("render texture: %g pixels per point is no density; 1 is used", pixelsPerPoint);
    pixelsPerPoint = 1;
  }
  // A request for 8 becomes 4, while zero, negative and non-finite requests have already become 1.
  pixelsPerPoint_ = std::min(pixelsPerPoint, kMaxPixelsPerPoint);
  Canvas shape = Canvas::forPoints(widthPoints, heightPoints, pixelsPerPoint_);
  pointsToPixels_ = shape.pointsToPixels;
  texture_ = Texture2D::createWithImage(std::move(shape.image));
  if (!texture_) return false;
  texture_->retain();
  sprite_ = Sprite::createWithTexture(texture_);
  if (!sprite_) return false;
  // The sprite shows the texture's pixels at the points they stand for.
  sprite_->setScaleX(static_cast<float>(widthPoints) / static_cast<float>(texture_->pixelsWide()));
  // For 100 points covered by 200 pixels the scale is 0.5. Measuring the texture itself keeps the
  // size right even if the pixel count is not exactly points times density.
  sprite_->setScaleY(static_cast<float>(heightPoints) / static_cast<float>(texture_->pixelsHigh()));
  // This attachment is what keeps the sprite alive; sprite_ takes no reference of its own.
  addChild(sprite_);
  setContentSize(Size(static_cast<float>(widthPoints), static_cast<float>(heightPoints)));
  return true;
}

RenderTexture::~RenderTexture() {
  // The target must be popped while the texture still exists.
  if (drawing_) end();
  if (texture_) texture_->release();
}

void RenderTexture::begin() {
  Renderer* renderer = Director::shared().renderer();
  // A nested begin is ignored, so a single end closes the pass. Without a renderer, drawing_ stays
  // false and end does nothing.
  if (drawing_ || !renderer) return;
  renderer->pushTarget(*texture_, pointsToPixels_);
  drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  // The target is pushed first, so that the clear falls on this picture.
  if (drawing_) Director::shared().renderer()->clear(Color4F{r, g, b, a});
}

void RenderTexture::end() {
  if (!drawing_) return;
  Director::shared().renderer()->popTarget();
  drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

const Image& RenderTexture::image() const {
  Renderer* renderer = Director::shared().renderer();
  // During a pass there is no readback, and the image is returned as last held.
  if (renderer && !drawing_) renderer->readPixels(*texture_);
  return texture_->image();
}

bool RenderTexture::saveToFile(const std::string& fileName) {
  std::vector<uint8_t> png;
  if (!encodePngWithoutAlpha(image(), png)) {
    log("cannot encode the picture for \"%s\"", fileName.c_str());
    return false;
  }
  return FileUtils::shared().writeFile(FileUtils::shared().writablePath() + fileName, png);
}

}  // namespace engine
