#pragma once

#include <cstdint>

namespace engine {

// The engine's one source of random numbers. By default it draws from the C library's
// arc4random; after seed() it draws from a deterministic generator, so tests can repeat a run.
uint32_t random();
void seedRandom(uint32_t seed);
void unseedRandom();

}  // namespace engine
