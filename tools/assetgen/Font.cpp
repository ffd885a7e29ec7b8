/*
 * Turns text into vector outlines with FreeType. The single Font object is built on the first call
 * to shared(), which locates the regular and bold files through findFont and opens both at a fixed
 * size. outline() then decodes the UTF-8 text, lets FreeType walk each glyph through the callbacks
 * below, and the Builder they share scales and places the points in one Path. A mutex guards the
 * faces, as loading a glyph overwrites the face's glyph slot.
 */
#include "Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::string findFont(const char* pattern, const char* fallback) {
  std::string found;
  if (FcInit()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* family = nullptr;
      // Fontconfig returns its nearest match even if the wanted font is absent, so the family name
      // is checked before the file is accepted. The strings belong to `match`, so the path is
      // copied before that is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
          std::string(reinterpret_cast<char*>(family)).find("DejaVu Sans") != std::string::npos) {
        found = reinterpret_cast<char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (found.empty()) found = fallback;
  return found;
}

std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes, each adding six bits. The bytes C3 A9
    // have one: 3 shifted by six, or'ed with 0x29, gives 0xE9. The size check stops the inner loop
    // when the text ends in mid-character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 31) : extra == 2 ? (c & 15) : (c & 7);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 63);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

struct Builder {
  Path* path;
  float scale;
  float penX;
  Pt last;
  // FreeType coordinates are in 1/64 pixel with y up, so they are divided by 64, scaled and
  // flipped. At size 32 the scale is 0.5, and an x of 640 lands 5 units right of the pen.
  Pt map(const FT_Vector* v) const { return {penX + v->x / 64.0f * scale, -v->y / 64.0f * scale}; }
};

// FreeType gives no signal at the end of a contour, so the start of a new one closes the one
// before; outline() closes the last. Returning 0 tells FreeType to go on.
int moveTo(const FT_Vector* to, void* user) {
  auto* b = static_cast<Builder*>(user);
  b->path->close();
  b->last = b->map(to);
  b->path->moveTo(b->last.x, b->last.y);
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  auto* b = static_cast<Builder*>(user);
  b->last = b->map(to);
  b->path->lineTo(b->last.x, b->last.y);
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* b = static_cast<Builder*>(user);
  Pt c = b->map(control);
  b->last = b->map(to);
  b->path->quadTo(c.x, c.y, b->last.x, b->last.y);
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* b = static_cast<Builder*>(user);
  Pt a = b->map(c1), c = b->map(c2);
  b->last = b->map(to);
  b->path->cubicTo(a.x, a.y, c.x, c.y, b->last.x, b->last.y);
  return 0;
}

}  // namespace

struct Font::Impl {
  FT_Library library = nullptr;
  // Index 0 is the regular face and 1 the bold one, matching the order of `files` in the
  // constructor.
  FT_Face faces[2] = {nullptr, nullptr};
};

Font& Font::shared() {
  // Initialisation of a local static is thread-safe. If the constructor throws, the next call
  // tries again.
  static Font font;
  return font;
}

Font::Font() : impl_(new Impl) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType cannot start");
  const std::string files[2] = {
      findFont("DejaVu Sans:style=Book", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
      findFont("DejaVu Sans:style=Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")};
  FcFini();  // fontconfig is only needed to find the two files
  for (int i = 0; i < 2; ++i) {
    if (FT_New_Face(impl_->library, files[i].c_str(), 0, &impl_->faces[i]) != 0) {
      throw std::runtime_error("cannot open the font " + files[i] + " (DejaVu Sans is needed: fonts-dejavu-core)");
    }
    // Sizes are in 1/64 point, and at 72 dpi a point is a pixel, so both faces are set to 64
    // pixels per em. outline() depends on this when it divides the size by 64.
    FT_Set_Char_Size(impl_->faces[i], 0, 64 * 64, 72, 72);
  }
}

Font::~Font() {
  // Faces go before the library, since FT_Done_FreeType also destroys the faces still open and
  // would leave these handles dangling.
  for (FT_Face face : impl_->faces) {
    if (face) FT_Done_Face(face);
  }
  if (impl_->library) FT_Done_FreeType(impl_->library);
  delete impl_;
}

TextOutline Font::outline(const std::string& utf8, float size, bool bold) {
  std::lock_guard<std::mutex> lock(mutex_);
  FT_Face face = impl_->faces[bold ? 1 : 0];
  TextOutline out;
  Builder builder{&out.path, size / 64.0f, 0.0f, {}};
  FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  for (uint32_t cp : decodeUtf8(utf8)) {
    // A character the font lacks gives index 0, so the font's missing-glyph shape is drawn in its
    // place.
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Without hinting the shapes scale evenly from the fixed 64 pixels to the size asked for. A
    // glyph that fails to load is left out and does not move the pen.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_Decompose(&face->glyph->outline, &funcs, &builder);
      out.path.close();
    }
    // Runs for glyphs without contours as well, so a space still moves the pen. An advance of 2560
    // is 40 pixels at the fixed size and 20 at size 32.
    builder.penX += face->glyph->advance.x / 64.0f * builder.scale;
  }
  out.advance = builder.penX;
  out.minX = out.minY = 1e30f;
  out.maxX = out.maxY = -1e30f;
  for (const auto& contour : out.path.contours()) {
    for (Pt p : contour.points) {
      out.minX = std::min(out.minX, p.x);
      out.minY = std::min(out.minY, p.y);
      out.maxX = std::max(out.maxX, p.x);
      out.maxY = std::max(out.maxY, p.y);
    }
  }
  // Text with no points would leave the huge starting values in place; zero bounds give callers a
  // width of 0 instead.
  if (out.minX > out.maxX) out.minX = out.minY = out.maxX = out.maxY = 0;
  return out;
}

}  // namespace assetgen
