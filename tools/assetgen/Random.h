#pragma once

#include <cstdint>
#include <string>

namespace assetgen {

// A small deterministic generator (xorshift32), seeded from a name or a number.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  explicit Random(const std::string& name) : Random(hash(name)) {}

  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  float uniform() { return static_cast<float>(next() >> 8) / 16777216.0f; }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

  static uint32_t hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
  }

 private:
  uint32_t state_;
};

}  // namespace assetgen
