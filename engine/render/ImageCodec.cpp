/*
 * Picks a decoder from the leading bytes of the data and gives the result a uniform form: a
 * picture on success, or an empty image with a non-empty error on failure. The size check and the
 * premultiplication here are helpers for the format-specific decoders.
 */
#include <cstring>
#include <string>

#include "engine/render/ImageCodecInternal.h"

namespace engine {
namespace codec {

bool isPng(const uint8_t* data, size_t size) {
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= sizeof signature && std::memcmp(data, signature, sizeof signature) == 0;
}

bool isJpeg(const uint8_t* data, size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

void premultiply(Image& image) {
  uint8_t* p = image.pixels.data();
  const size_t count = image.pixels.size() / 4;
  for (size_t i = 0; i < count; ++i, p += 4) {
    const unsigned a = p[3];
    if (a == 255) continue;
    // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 0
    // turns every channel to 0.
    p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
    p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
    p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
  }
}

bool acceptablePictureSize(unsigned long width, unsigned long height, std::string& error) {
  // A side of exactly kMaxPictureSide passes.
  if (width > static_cast<unsigned long>(kMaxPictureSide) || height > static_cast<unsigned long>(kMaxPictureSide)) {
    error = "the picture claims " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels, over the limit of " + std::to_string(kMaxPictureSide) + " pixels a side";
    return false;
  }
  return true;
}

}  // namespace codec

bool decodeImage(const uint8_t* data, size_t size, Image& out, std::string& error) {
  out = Image();
  error.clear();
  if (data == nullptr || size == 0) {
    error = "no data";
    return false;
  }
  bool ok = false;
  if (codec::isPng(data, size)) {
    ok = codec::decodePng(data, size, out, error);
  } else if (codec::isJpeg(data, size)) {
    ok = codec::decodeJpeg(data, size, out, error);
  } else {
    error = "not a PNG or JPEG picture";
  }
  if (!ok) {
    // A decoder may fail after it has allocated and partly filled the image, so that is dropped
    // here.
    out = Image();
    if (error.empty()) error = "cannot decode";
  }
  return ok;
}

}  // namespace engine
