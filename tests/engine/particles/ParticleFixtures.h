/*
 * Produces input for the particle tests: plist text, Base64 text, compressed streams, PNG files
 * and a simple emitter config. The byte producers can be chained, so a PNG can be compressed,
 * encoded as Base64 and stored as a string in a PlistText to form a file with an embedded texture.
 * Failures in zlib or PNG encoding are thrown as exceptions, so a test does not carry on with
 * half-made data.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/render/Image.h"

// Particle files and embedded pictures written independently of the engine's own readers.
namespace particle_fixtures {

// A plist dictionary written key by key, as particle editors write them.
class PlistText {
 public:
  // std::to_string writes six decimals, so 0.8 becomes 0.800000 and finer digits are lost.
  PlistText& real(const std::string& key, double value) { return entry(key, "real", std::to_string(value)); }
  PlistText& integer(const std::string& key, long long value) {
    return entry(key, "integer", std::to_string(value));
  }
  PlistText& text(const std::string& key, const std::string& value) { return entry(key, "string", value); }
  std::string xml() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body_ + "</dict>\n</plist>\n";
  }
  std::vector<uint8_t> bytes() const {
    const std::string s = xml();
    return std::vector<uint8_t>(s.begin(), s.end());
  }

 private:
  // Key and value go in unescaped, so they must not contain & or <. Returning the object lets
  // calls be chained, and entries keep the order of the calls.
  PlistText& entry(const std::string& key, const std::string& type, const std::string& value) {
    body_ += "\t<key>" + key + "</key>\n\t<" + type + ">" + value + "</" + type + ">\n";
    return *this;
  }
  std::string body_;
};

inline std::string base64(const std::vector<uint8_t>& in) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < in.size(); i += 3) {
    // The last group may hold one or two bytes; the missing ones count as zero bits and their
    // digits become padding. The single byte 0x4d gives the digits 19 and 16, so the text is
    // "TQ==".
    const size_t n = in.size() - i < 3 ? in.size() - i : 3;
    uint32_t v = static_cast<uint32_t>(in[i]) << 16;
    if (n > 1) v |= static_cast<uint32_t>(in[i + 1]) << 8;
    if (n > 2) v |= in[i + 2];
    out += digits[(v >> 18) & 63];
    out += digits[(v >> 12) & 63];
    out += n > 1 ? digits[(v >> 6) & 63] : '=';
    out += n > 2 ? digits[v & 63] : '=';
  }
  // Editors wrap long data; the reader must skip the breaks.
  std::string wrapped;
  for (size_t i = 0; i < out.size(); i += 64) wrapped += out.substr(i, 64) + "\n";
  return wrapped;
}

enum class Wrapper { Gzip, Zlib };

inline std::vector<uint8_t> compress(const std::vector<uint8_t>& in, Wrapper wrapper) {
  z_stream zs{};
  // Adding 16 to the window size asks zlib for a gzip wrapper; 15 alone gives the zlib one.
  const int windowBits = wrapper == Wrapper::Gzip ? 15 + 16 : 15;
  if (deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib cannot start");
  }
  // Sized for the worst case, so that a single deflate call with Z_FINISH can complete. The bound
  // depends on the settings, so it is asked for after deflateInit2.
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  // Releases zlib's state before the result is checked, so the throw below does not leak it.
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

// A PNG of w x h pixels of one straight-alpha colour.
inline std::vector<uint8_t> pngOfColour(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image.pixel(x, y);
      // Image pixels are premultiplied, so the straight colour is scaled by alpha first: 200 at
      // alpha 128 is stored as 200 x 128 / 255 = 100.
      p[0] = static_cast<uint8_t>(r * a / 255);
      p[1] = static_cast<uint8_t>(g * a / 255);
      p[2] = static_cast<uint8_t>(b * a / 255);
      p[3] = a;
    }
  }
  std::vector<uint8_t> file;
  if (!engine::encodePngWithAlpha(image, file)) throw std::runtime_error("cannot encode PNG");
  return file;
}

// A plain emitter: every particle the same, born at the origin, still, living ten seconds.
inline engine::ParticleConfig steadyConfig(float rate = 60, int maxParticles = 1000) {
  // Fields not set here keep their defaults, so the end size follows the start size and the colour
  // stays white. With the default arguments, 60 a second for ten seconds levels off at 600
  // particles, below the pool of 1000.
  engine::ParticleConfig config;
  config.maxParticles = maxParticles;
  config.emissionRate = rate;
  config.life = 10;
  config.startSize = 4;
  return config;
}

}  // namespace particle_fixtures
