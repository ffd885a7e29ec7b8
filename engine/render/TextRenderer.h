#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextStyle {
  std::string fontName = "DejaVu Sans";  // resolved by FontLibrary
  float fontSize = 12;                   // in points
  // The box the text is laid out in, in points; 0 in either direction fits the text. With a
  // width, lines wrap at spaces (and inside words too long for a line).
  Size dimensions;
  TextAlignment alignment = TextAlignment::Left;
  VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
  // Pixels per point of the picture, for text that will be shown magnified.
  float scale = 1;
};

// Renders UTF-8 text ('\n' starts a new line) as white coverage, premultiplied, so that a
// colour multiplied onto it tints it. The picture is the box when dimensions are given, else
// just large enough for the text; empty text without dimensions gives an empty picture.
Image renderText(const TextStyle& style, const std::string& text);

}  // namespace engine
