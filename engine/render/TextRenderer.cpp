/*
 * Turns a UTF-8 string into a white, premultiplied picture with FreeType. renderText holds the
 * font library's lock, sets the face's pixel size, then lays out the decoded text and draws it
 * into an image of the size the layout found. Layout and drawing share one Measure, so the pen
 * moves by the same advances and kerning that the line widths were summed from. The size must be
 * set before anything is measured, because advances are remembered for the size in force.
 * Horizontal distances stay in 26.6 fixed point, 64 units to a pixel, until a glyph is placed.
 */
#include "engine/render/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxPixels = 8192;  // the largest picture side text may produce

// Rounds up to whole pixels, so that a fitted picture never cuts off a fraction: 64 gives 1 and 65
// gives 2.
int fromFixed26(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

int toPixels(float points, float scale) {
  const float v = points * scale;
  // Written as a negation so that NaN gives 0 too, like zero and negative sizes. The clamp below
  // comes before the rounding, so a huge value cannot overflow the int.
  if (!(v > 0)) return 0;
  return static_cast<int>(std::lround(std::min(v, static_cast<float>(kMaxPixels))));
}

// Advances and kerning of one face at one size, in 26.6 fixed point.
class Measure {
 public:
  explicit Measure(FT_Face face) : face_(face), kerning_(FT_HAS_KERNING(face)) {}

  FT_UInt glyph(char32_t cp) { return FT_Get_Char_Index(face_, cp); }

  FT_Pos advance(char32_t cp) {
    const auto known = advances_.find(cp);
    if (known != advances_.end()) return known->second;
    FT_Pos value = 0;
    // A glyph that fails to load is remembered with advance 0 and not tried again. Loading
    // replaces what the face's glyph slot holds, which matters to drawLines.
    if (FT_Load_Glyph(face_, glyph(cp), FT_LOAD_DEFAULT) == 0) value = face_->glyph->advance.x;
    advances_[cp] = value;
    return value;
  }

  FT_Pos kerning(char32_t left, char32_t right) {
    if (!kerning_) return 0;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face_, glyph(left), glyph(right), FT_KERNING_DEFAULT, &delta);
    return delta.x;
  }

  // The advance width of a line, trailing spaces left out.
  FT_Pos width(const std::u32string& line) {
    // Only trailing spaces are dropped; leading ones still count, so an indented line keeps its
    // indent when it is aligned.
    size_t end = line.size();
    while (end > 0 && line[end - 1] == U' ') --end;
    FT_Pos total = 0;
    for (size_t i = 0; i < end; ++i) {
      if (i > 0) total += kerning(line[i - 1], line[i]);
      total += advance(line[i]);
    }
    return total;
  }

 private:
  FT_Face face_;
  bool kerning_;
  std::unordered_map<char32_t, FT_Pos> advances_;
};

// An empty string counts as blank too, which wrapParagraph relies on to tell that a line holds no
// word yet.
bool isBlank(const std::u32string& s) {
  return std::all_of(s.begin(), s.end(), [](char32_t c) { return c == U' '; });
}

// Greedy wrapping: words move to the next line when the line would grow wider than maxWidth;
// a word wider than a whole line is split between characters.
std::vector<std::u32string> wrapParagraph(const std::u32string& p, FT_Pos maxWidth, Measure& measure) {
  std::vector<std::u32string> lines;
  std::u32string line;
  size_t i = 0;
  // Each turn takes the spaces at i and the word after them. With room for five equal characters,
  // "aa bbb cc" gives "aa", "bbb" and "cc": "aa bbb" is too wide, so "aa" is closed and "bbb" is
  // tried again on an empty line. The loop ends because a turn either moves i past some characters
  // or closes a line that held a word.
  while (i < p.size()) {
    size_t wordStart = i;
    while (wordStart < p.size() && p[wordStart] == U' ') ++wordStart;
    size_t wordEnd = wordStart;
    while (wordEnd < p.size() && p[wordEnd] != U' ') ++wordEnd;
    const std::u32string lead = line + p.substr(i, wordStart - i);
    const std::u32string word = p.substr(wordStart, wordEnd - wordStart);
    if (maxWidth <= 0 || measure.width(lead + word) <= maxWidth) {
      line = lead + word;
      i = wordEnd;
    } else if (!isBlank(line)) {
      lines.push_back(line);
      line.clear();
      i = wordStart;  // the spaces at the break are dropped
    } else {
      // Starts at one so that a character wider than the whole line is still put out and the loop
      // moves on.
      size_t take = 1;
      while (take < word.size() && measure.width(lead + word.substr(0, take + 1)) <= maxWidth) ++take;
      lines.push_back(lead + word.substr(0, take));
      line.clear();
      i = wordStart + take;
    }
  }
  // Pushed even when empty, so that an empty paragraph still takes up one line of height.
  lines.push_back(line);
  return lines;
}

std::vector<std::u32string> layoutLines(const std::u32string& text, FT_Pos maxWidth, Measure& measure) {
  std::vector<std::u32string> lines;
  std::u32string paragraph;
  // Runs one step past the end, so the last paragraph is wrapped by the same code as one closed by
  // a newline: "a\nb" gives two paragraphs, and "a\n" gives "a" and an empty one.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') {
      const char32_t c = text[i];
      if (c == U'\r') continue;
      paragraph.push_back(c == U'\t' ? U' ' : c);
      continue;
    }
    for (std::u32string& line : wrapParagraph(paragraph, maxWidth, measure)) lines.push_back(std::move(line));
    paragraph.clear();
  }
  return lines;
}

// Adds glyph coverage to the picture ("over" on the alpha, which is also every colour channel).
void blitGlyph(const FT_Bitmap& bitmap, int left, int top, Image& image) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= image.height) continue;
    const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = left + static_cast<int>(column);
      if (x < 0 || x >= image.width) continue;
      unsigned coverage = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        // One bit per pixel, the leftmost in the high bit: column 10 is byte 1, mask 0x20.
        coverage = (source[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
      } else {
        coverage = source[column];
      }
      if (coverage == 0) continue;
      uint8_t* p = image.pixel(x, y);
      // Neighbouring glyphs can overlap, so coverage is combined instead of overwritten: 128 over
      // 128 gives 256 - 64 = 192. The result cannot pass 255, since a full pixel gives 255 + c -
      // c.
      const unsigned a = p[3] + coverage - (p[3] * coverage + 127) / 255;
      p[0] = p[1] = p[2] = p[3] = static_cast<uint8_t>(a);
    }
  }
}

struct Layout {
  std::vector<std::u32string> lines;
  std::vector<FT_Pos> widths;
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  int ascender = 0;
};

Layout layOut(FT_Face face, const TextStyle& style, const std::u32string& text, Measure& measure) {
  Layout layout;
  const int boxWidth = toPixels(style.dimensions.width, style.scale);
  const int boxHeight = toPixels(style.dimensions.height, style.scale);
  // The factor 64 turns pixels into 26.6. A box width of 0 stays 0, which wrapParagraph takes as
  // no limit.
  layout.lines = layoutLines(text, FT_Pos{boxWidth} * 64, measure);
  layout.ascender = fromFixed26(face->size->metrics.ascender);
  layout.lineHeight = std::max(1, fromFixed26(face->size->metrics.height));
  FT_Pos widest = 0;
  for (const std::u32string& line : layout.lines) {
    layout.widths.push_back(measure.width(line));
    widest = std::max(widest, layout.widths.back());
  }
  const bool noText = text.empty();
  // Empty text still yields one empty line, so its height has to be set to 0 here.
  const int textHeight = noText ? 0 : static_cast<int>(layout.lines.size()) * layout.lineHeight;
  // toPixels has already capped the box sides; the cap here is for sides fitted to the text.
  layout.width = std::min(boxWidth > 0 ? boxWidth : fromFixed26(widest), kMaxPixels);
  layout.height = std::min(boxHeight > 0 ? boxHeight : textHeight, kMaxPixels);
  return layout;
}

void drawLines(FT_Face face, const TextStyle& style, const Layout& layout, Measure& measure, Image& image) {
  const int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  // Text taller than the box gives a negative top for Center and Bottom: 32 rows of text in a box
  // of 20 start at -12 for Bottom, and blitGlyph drops the rows outside the picture.
  int top = 0;
  if (style.verticalAlignment == VerticalTextAlignment::Center) top = (layout.height - textHeight) / 2;
  if (style.verticalAlignment == VerticalTextAlignment::Bottom) top = layout.height - textHeight;
  for (size_t n = 0; n < layout.lines.size(); ++n) {
    const std::u32string& line = layout.lines[n];
    const FT_Pos room = FT_Pos{layout.width} * 64 - layout.widths[n];
    FT_Pos pen = 0;
    if (style.alignment == TextAlignment::Center) pen = room / 2;
    if (style.alignment == TextAlignment::Right) pen = room;
    const int baseline = top + static_cast<int>(n) * layout.lineHeight + layout.ascender;
    for (size_t i = 0; i < line.size(); ++i) {
      if (i > 0) pen += measure.kerning(line[i - 1], line[i]);
      if (FT_Load_Glyph(face, measure.glyph(line[i]), FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        // Taking 32 off first makes the rounding go to the nearest pixel: a pen at 95 lands on 1
        // and at 97 on 2. bitmap_top counts upward from the baseline while rows count downward,
        // hence the subtraction.
        blitGlyph(slot->bitmap, fromFixed26(pen - 32) + slot->bitmap_left, baseline - slot->bitmap_top, image);
      }
      // Must follow the blit: advance may load a glyph itself and overwrite the slot just drawn
      // from.
      pen += measure.advance(line[i]);
    }
  }
}

}  // namespace

Image renderText(const TextStyle& style, const std::string& text) {
  FontLibrary& fonts = FontLibrary::shared();
  // Held until the function returns, because the face's size and glyph slot are changed throughout
  // measuring and drawing.
  std::unique_lock<std::mutex> inUse = fonts.lock();
  FT_Face face = fonts.face(style.fontName);
  if (face == nullptr) return Image();
  // A zero or negative font size is drawn at one pixel.
  const int pixelSize = std::max(1, toPixels(style.fontSize, style.scale));
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    log("font \"%s\" cannot be drawn at %d pixels", style.fontName.c_str(), pixelSize);
    return Image();
  }
  Measure measure(face);
  const Layout layout = layOut(face, style, decodeUtf8(text), measure);
  if (layout.width <= 0 || layout.height <= 0) return Image();
  Image image(layout.width, layout.height);
  drawLines(face, style, layout, measure, image);
  return image;
}

}  // namespace engine
