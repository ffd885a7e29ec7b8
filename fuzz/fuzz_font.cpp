// The font loader: the input is a font file among the assets, found by name and drawn as a
// label would be.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

namespace {

// Sends each input through a real file: the initializer makes an asset directory and fixes
// fontPath, then every run overwrites that one file, clears the font library and draws two texts.
std::string fontPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silenceEngineLog();
  // The process id keeps fuzzers running in parallel from overwriting each other's font.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pelliwig-fuzz-font-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "fonts");
  engine::FileUtils::shared().setAssetRoot(root.string());
  fontPath = (root / "fonts" / "Fuzzed.ttf").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    // The enclosing block closes the stream, so the bytes are written out before the font is
    // looked up.
    std::ofstream file(fontPath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // All inputs share one font name, so nothing loaded for an earlier input may answer for this
  // one.
  engine::FontLibrary::shared().clear();
  engine::TextStyle style;
  style.fontName = "Fuzzed";
  style.fontSize = 24;
  engine::renderText(style, "Pelliwig\nAa 09 \xc3\xa9");
  style.dimensions = engine::Size(100, 60);
  style.alignment = engine::TextAlignment::Center;
  engine::renderText(style, "a longer line that wraps inside its box");
  return 0;
}
