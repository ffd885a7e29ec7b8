#pragma once

#include <cstdint>
#include <cstring>

// Arithmetic on packed premultiplied RGBA8888 pixels (R in the lowest byte, as the bytes lie in
// memory on a little-endian machine). Red and blue, and green and alpha, are handled in pairs of
// 16-bit lanes of one 32-bit word.
namespace engine::pixel {

inline uint32_t load(const uint8_t* p) {
  uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}

inline void store(uint8_t* p, uint32_t value) { std::memcpy(p, &value, 4); }

constexpr uint32_t pack(unsigned r, unsigned g, unsigned b, unsigned a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

constexpr unsigned channel(uint32_t c, int index) { return (c >> (8 * index)) & 0xFF; }
constexpr unsigned alpha(uint32_t c) { return c >> 24; }

// x / 255 rounded to nearest, exact for x in [0, 65025].
constexpr unsigned div255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Every channel times f / 255 (f in 0..255), each rounded exactly as div255 rounds.
inline uint32_t scale(uint32_t c, unsigned f) {
  uint32_t rb = (c & 0x00FF00FFu) * f + 0x00800080u;
  uint32_t ag = ((c >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Channel-wise a + b, clamped to 255.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
  uint32_t rb = (a & 0x00FF00FFu) + (b & 0x00FF00FFu);
  uint32_t ag = ((a >> 8) & 0x00FF00FFu) + ((b >> 8) & 0x00FF00FFu);
  rb = (rb | (((rb >> 8) & 0x00010001u) * 0xFFu)) & 0x00FF00FFu;
  ag = (ag | (((ag >> 8) & 0x00010001u) * 0xFFu)) & 0x00FF00FFu;
  return rb | (ag << 8);
}

// Channel-wise product of two colours, each channel rounded as div255 rounds.
inline uint32_t modulate(uint32_t c, uint32_t m) {
  return pack(div255(channel(c, 0) * channel(m, 0)), div255(channel(c, 1) * channel(m, 1)),
              div255(channel(c, 2) * channel(m, 2)), div255(channel(c, 3) * channel(m, 3)));
}

// a + (b - a) · w / 256 per channel, w in 0..256, truncated.
inline uint32_t lerp(uint32_t a, uint32_t b, unsigned w) {
  const unsigned v = 256 - w;
  const uint32_t rb = ((((a & 0x00FF00FFu) * v) + ((b & 0x00FF00FFu) * w)) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * v) + (((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace engine::pixel
