#pragma once

#include <mutex>
#include <string>

#include "Path.h"

namespace assetgen {

struct TextOutline {
  Path path;  // baseline at y = 0, pen starting at x = 0, y down
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  float advance = 0;  // where the pen ends
};

// DejaVu Sans (regular and bold), found through fontconfig or in the usual Debian folder.
// Glyph outlines come out as paths so text is drawn by the canvas like any shape.
class Font {
 public:
  static Font& shared();
  TextOutline outline(const std::string& utf8, float size, bool bold);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  Font();
  ~Font();
  struct Impl;
  Impl* impl_;
  std::mutex mutex_;
};

}  // namespace assetgen
