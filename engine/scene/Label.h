#pragma once

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A line or block of text: a font name, a size in points, an optional box with alignment and
// word wrapping. The node's colour tints the text (white by default). The picture is drawn at
// the view's pixel density so text stays sharp on large screens.
class Label : public Sprite {
 public:
  static Label* create(const std::string& text, const std::string& fontName, float fontSize);
  static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                       TextAlignment alignment, VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
  bool initWithStyle(const std::string& text, const TextStyle& style);

  const std::string& string() const { return text_; }
  void setString(const std::string& text);
  const TextStyle& style() const { return style_; }
  void setFontSize(float size);
  void setDimensions(Size dimensions);
  void setAlignment(TextAlignment alignment);

 private:
  void rebuild();

  std::string text_;
  TextStyle style_;
};

}  // namespace engine
