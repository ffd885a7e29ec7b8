#pragma once

#include <string>

#include "Canvas.h"

namespace assetgen {

// Writes a canvas as an 8-bit RGBA PNG (straight alpha, no time stamp).
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);
// Encodes a canvas as PNG into memory.
bool encodePng(const Canvas& canvas, std::string& bytes, std::string& error);
// Writes a canvas as a baseline JPEG over white (quality 88, no metadata).
bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace assetgen
