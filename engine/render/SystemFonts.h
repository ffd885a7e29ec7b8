#pragma once

#include <string>

namespace engine {

// Looks up fonts installed on the machine, for names the asset pack does not carry. A platform
// with a font service (fontconfig on the desktop) hands one to FontLibrary; without one only the
// pack's fonts and the bundled fallback file are used.
class SystemFonts {
 public:
  virtual ~SystemFonts() = default;
  // The file of the installed font that best matches a family name, or empty. FontLibrary
  // checks that the file exists.
  virtual std::string match(const std::string& family) = 0;
};

}  // namespace engine
