#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Image.h"

// Pieces shared by the picture codecs; not part of the engine's public surface.
namespace engine::codec {

bool isPng(const uint8_t* data, size_t size);
bool isJpeg(const uint8_t* data, size_t size);

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error);
bool decodeJpeg(const uint8_t* data, size_t size, Image& out, std::string& error);

// Turns straight-alpha RGBA8888 into premultiplied RGBA8888 in place.
void premultiply(Image& image);

// The largest picture side the decoders accept; corrupt headers must not drive huge allocations.
constexpr int kMaxSide = 16384;

}  // namespace engine::codec
