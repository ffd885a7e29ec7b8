#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/SystemFonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// Finds font files by name and keeps their FreeType faces open for reuse.
class FontLibrary {
 public:
  static FontLibrary& shared();
  ~FontLibrary();

  // The font file for a name: "fonts/<name>.ttf" among the assets when it exists (a name that
  // already ends in .ttf or .otf is also tried as given), else the installed font the system
  // fonts match to the name as a family, else DejaVu Sans. Empty when none can be found.
  std::string resolve(const std::string& name);

  // The open face for a name, or null when no font at all could be opened (logged once per
  // name). The face stays valid until clear(); callers take lock() before face() and hold it
  // while they use the face.
  FT_FaceRec_* face(const std::string& name);
  std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(useMutex_); }

  // Where installed fonts are looked up; null (the default) uses only the assets' fonts and
  // the DejaVu Sans file. Forgets earlier resolutions.
  void setSystemFonts(std::unique_ptr<SystemFonts> systemFonts);

  // Forgets every resolution and closes every face (for instance after the asset root changed).
  void clear();

 private:
  FontLibrary();
  std::string resolveUnlocked(const std::string& name);
  FT_FaceRec_* openUnlocked(const std::string& path);
  std::string matchSystemFont(const std::string& family);
  std::string fallbackFont();

  std::mutex mutex_;     // guards the maps
  std::mutex useMutex_;  // serialises use of the faces
  std::unique_ptr<SystemFonts> systemFonts_;
  FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, std::string> paths_;
  std::map<std::string, FT_FaceRec_*> faces_;  // by path; null when the file would not open
  std::map<std::string, std::vector<unsigned char>> packedFiles_;  // fonts read from an archive
};

}  // namespace engine
