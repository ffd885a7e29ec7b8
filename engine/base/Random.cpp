/*
 * Draws numbers from the system's arc4random, or from a seeded generator while a seed is active,
 * so that a run can be repeated.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {
namespace {

struct SeededState {
  bool active = false;
  uint64_t state = 0;
};

SeededState& seeded() {
  static SeededState state;
  return state;
}

// splitmix64: small, fast and good enough for game choices.
uint32_t nextSeeded(uint64_t& state) {
  // Only this fixed step changes the state; the mixing below works on a copy.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

uint32_t random() {
  SeededState& s = seeded();
  if (s.active) {
    return nextSeeded(s.state);
  }
  return arc4random();
}

// Restarts the sequence: the same seed gives the same numbers again, in the same order of calls.
void seedRandom(uint32_t seed) {
  seeded().active = true;
  seeded().state = seed;
}

void unseedRandom() { seeded().active = false; }

}  // namespace engine
