/*
 * Shows text as a sprite whose texture is drawn from the string and its style. The setters store
 * their value and call rebuild(), which renders a whole new picture and swaps it in, so several
 * changes in a row cost one rendering each.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
  TextStyle style;
  style.fontName = fontName;
  style.fontSize = fontSize;
  style.dimensions = dimensions;
  style.alignment = alignment;
  style.verticalAlignment = verticalAlignment;
  return createWith<Label>(&Label::initWithStyle, text, style);
}

bool Label::initWithStyle(const std::string& text, const TextStyle& style) {
  if (!Sprite::init()) return false;
  text_ = text;
  style_ = style;
  rebuild();
  return true;
}

void Label::setString(const std::string& text) {
  // The same string skips the rendering; the style setters below make no such check.
  if (text == text_) return;
  text_ = text;
  rebuild();
}

void Label::setFontSize(float size) {
  style_.fontSize = size;
  rebuild();
}

void Label::setDimensions(Size dimensions) {
  style_.dimensions = dimensions;
  rebuild();
}

void Label::setAlignment(TextAlignment alignment) {
  style_.alignment = alignment;
  rebuild();
}

void Label::rebuild() {
  // The density is read again at each rebuild and is at least 1. At a scale of 2, a picture of
  // 200x60 pixels gives a node of 100x30 points.
  style_.scale = std::max(1.0f, Director::shared().view().scale());
  Image picture = renderText(style_, text_);
  // Taken before the picture is moved into the texture, after which its size can no longer be
  // relied on.
  const Size points(picture.width / style_.scale, picture.height / style_.scale);
  Texture2D* texture = Texture2D::createWithImage(std::move(picture));
  setTexture(texture);
  if (texture) setTextureRect(Rect(0, 0, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())));
  // The picture has more pixels than points; the node's size stays in points.
  setContentSize(points);
}

}  // namespace engine
