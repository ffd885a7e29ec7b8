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

// The largest picture side the encoder writes.
constexpr int kMaxSide = 16384;
// The largest picture side the decoders accept. A header is checked before any pixel memory is
// taken, so a corrupt or hostile file claiming a huge size (a decompression bomb) costs nothing;
// 4096 × 4096 RGBA is 64 MiB, far above any picture the game shows.
constexpr int kMaxPictureSide = 4096;

// Whether a picture of `width` × `height` may be decoded; otherwise `error` says why.
bool acceptablePictureSize(unsigned long width, unsigned long height, std::string& error);

}  // namespace engine::codec
