/*
 * Asks fontconfig for the installed font that best fits a family name and returns its file path,
 * or empty text when none is found.
 */
#include "engine/desktop/FontconfigFonts.h"

#include <fontconfig/fontconfig.h>

namespace engine {

FontconfigFonts::~FontconfigFonts() {
  if (started_) FcFini();
}

std::string FontconfigFonts::match(const std::string& family) {
  if (!FcInit()) return "";
  // Set only after a successful start, so the destructor finishes only what was started.
  started_ = true;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return "";
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
    // Copied because the string belongs to the pattern destroyed below.
    path = reinterpret_cast<const char*>(file);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

}  // namespace engine
