#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// An opacity or colour channel from a computed value: rounded, and clamped because easing
// may carry a value past either end.
inline unsigned char toChannel(float value) {
  if (!(value > 0)) return 0;
  return static_cast<unsigned char>(std::min(255L, std::lround(value)));
}

}  // namespace engine
