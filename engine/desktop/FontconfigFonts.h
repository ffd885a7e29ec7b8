#pragma once

#include <string>

#include "engine/render/SystemFonts.h"

namespace engine {

// The desktop's installed fonts, found through fontconfig. Releases fontconfig's configuration
// when it goes, so a leak checker sees none of it.
class FontconfigFonts : public SystemFonts {
 public:
  FontconfigFonts() = default;
  ~FontconfigFonts() override;
  FontconfigFonts(const FontconfigFonts&) = delete;
  FontconfigFonts& operator=(const FontconfigFonts&) = delete;

  std::string match(const std::string& family) override;

 private:
  bool started_ = false;
};

}  // namespace engine
