#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: RGBA8888 with premultiplied alpha, rows from top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decodes PNG (every colour type and bit depth) or JPEG, recognised by content, into a
// premultiplied image. On failure returns false and says why in `error`.
bool decodeImage(const uint8_t* data, size_t size, Image& out, std::string& error);

// Encodes as an 8-bit RGB PNG (no alpha channel): each pixel as it would show over black.
bool encodePngWithoutAlpha(const Image& image, std::vector<uint8_t>& out);
// Encodes as an 8-bit RGBA PNG with straight (not premultiplied) alpha.
bool encodePngWithAlpha(const Image& image, std::vector<uint8_t>& out);

}  // namespace engine
