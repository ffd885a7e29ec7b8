/*
 * Turns a font name into an open FreeType face in two cached steps: resolveUnlocked() maps the
 * name to a path, and openUnlocked() maps the path to a face, so names that lead to one file share
 * one face. Assets are searched first, then the system fonts, then the fallback font. The caches
 * are guarded by mutex_, while useMutex_ is held by callers for as long as they use a face. Where
 * both are taken, useMutex_ comes first.
 */
#include "engine/render/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <filesystem>

#include "engine/base/AssetSource.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Marks a font that lives only in the asset pack (an archive), opened from memory.
const std::string kPacked = "asset:";

bool isFile(const std::string& path) {
  // The error_code overload makes a missing or unreadable path count as no file instead of
  // throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool endsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first, or the subtraction would wrap for a text shorter than the
  // suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "Title" yields only "fonts/Title.ttf", while "Title.ttf" yields "fonts/Title.ttf.ttf", then
// "fonts/Title.ttf", then "Title.ttf". The first that exists wins.
std::string assetFont(const std::string& name) {
  FileUtils& files = FileUtils::shared();
  std::string candidates[3] = {"fonts/" + name + ".ttf", "", ""};
  if (endsWith(name, ".ttf") || endsWith(name, ".otf")) {
    candidates[1] = "fonts/" + name;
    candidates[2] = name;
  }
  for (const std::string& candidate : candidates) {
    if (candidate.empty() || !files.isFileExist(candidate)) continue;
    const std::string path = files.assets().filePath(candidate);
    return path.empty() ? kPacked + candidate : path;
  }
  return "";
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library_) != 0) {
    log("fonts: FreeType failed to start; text will not be drawn");
    // With a null library openUnlocked() opens nothing, so face() returns null for every name.
    library_ = nullptr;
  }
}

FontLibrary::~FontLibrary() {
  // Faces must be closed before the library, because FT_Done_FreeType destroys the faces it still
  // owns.
  clear();
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

void FontLibrary::setSystemFonts(std::unique_ptr<SystemFonts> systemFonts) {
  std::lock_guard<std::mutex> use(useMutex_);
  std::lock_guard<std::mutex> lock(mutex_);
  // Earlier resolutions may have been made without (or with other) system fonts.
  paths_.clear();
  systemFonts_ = std::move(systemFonts);
}

std::string FontLibrary::matchSystemFont(const std::string& family) {
  if (!systemFonts_) return "";
  std::string path = systemFonts_->match(family);
  return isFile(path) ? path : "";
}

std::string FontLibrary::fallbackFont() {
  const std::string matched = matchSystemFont(kFallbackFamily);
  if (!matched.empty()) return matched;
  return isFile(kFallbackFile) ? kFallbackFile : "";
}

void FontLibrary::clear() {
  // A thread that already holds lock() must not call this: the mutex is not recursive.
  std::lock_guard<std::mutex> use(useMutex_);
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [path, face] : faces_) {
    if (face != nullptr) FT_Done_Face(face);
  }
  faces_.clear();
  paths_.clear();
  // FreeType reads packed fonts straight from these buffers, so they are released only after their
  // faces are closed.
  packedFiles_.clear();
}

std::string FontLibrary::resolve(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  return resolveUnlocked(name);
}

std::string FontLibrary::resolveUnlocked(const std::string& name) {
  const auto known = paths_.find(name);
  if (known != paths_.end()) return known->second;
  std::string path = name.empty() ? "" : assetFont(name);
  if (path.empty()) {
    path = name.empty() ? "" : matchSystemFont(name);
    if (path.empty()) path = fallbackFont();
    if (path.empty()) {
      log("font \"%s\": not among the assets, and neither a system font nor %s was found", name.c_str(),
          kFallbackFamily);
    } else {
      log("font \"%s\" is not among the assets (fonts/%s.ttf); using \"%s\"", name.c_str(), name.c_str(),
          path.c_str());
    }
  }
  // An empty result is remembered too, so a failed search is neither repeated nor logged again for
  // this name.
  paths_[name] = path;
  return path;
}

FT_FaceRec_* FontLibrary::openUnlocked(const std::string& path) {
  const auto open = faces_.find(path);
  if (open != faces_.end()) return open->second;
  FT_Face face = nullptr;
  bool opened = false;
  if (library_ != nullptr && path.rfind(kPacked, 0) == 0) {
    std::optional<std::vector<uint8_t>> bytes = FileUtils::shared().readFile(path.substr(kPacked.size()));
    // Map entries do not move when others are added, so the buffer handed to FreeType stays put.
    std::vector<unsigned char>& kept = packedFiles_[path];
    if (bytes) kept.assign(bytes->begin(), bytes->end());
    opened = !kept.empty() &&
             FT_New_Memory_Face(library_, kept.data(), static_cast<FT_Long>(kept.size()), 0, &face) == 0;
  } else if (library_ != nullptr && !path.empty()) {
    opened = FT_New_Face(library_, path.c_str(), 0, &face) == 0;
  }
  if (!opened) {
    if (!path.empty()) log("font file \"%s\" cannot be opened", path.c_str());
    face = nullptr;
  } else {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  }
  // A null face is stored as well, which keeps a file that would not open from being tried again.
  faces_[path] = face;
  return face;
}

FT_FaceRec_* FontLibrary::face(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  FT_Face face = openUnlocked(resolveUnlocked(name));
  // When the fallback is the same path that just failed, the cached null comes back at once.
  if (face == nullptr) {
    const std::string fallback = fallbackFont();
    face = openUnlocked(fallback);
    // Remember the fallback for this name so the failure is reported only once.
    if (face != nullptr) paths_[name] = fallback;
  }
  return face;
}

}  // namespace engine
