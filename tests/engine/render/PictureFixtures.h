#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

// Small pictures written with libpng and libjpeg themselves, so the decoders are checked against
// files made by the reference libraries rather than by our own encoder.
namespace fixtures {

struct PngPicture {
  int width = 0;
  int height = 0;
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  bool interlaced = false;
  // width * height * channels sample values, each below 2^bitDepth (palette indices for palette pictures).
  std::vector<unsigned> samples;
  std::vector<png_color> palette;
  std::vector<uint8_t> paletteAlpha;           // tRNS of a palette picture
  std::optional<png_color_16> transparentColor;  // tRNS of a grey or RGB picture
};

std::vector<uint8_t> writePng(const PngPicture& picture);

// An 8-bit JPEG of `components` (1 grey, 3 RGB) samples per pixel.
std::vector<uint8_t> writeJpeg(int width, int height, int components, const std::vector<uint8_t>& samples,
                               int quality = 95);

}  // namespace fixtures
