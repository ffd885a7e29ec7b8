/*
 * Turns a tile's place in the grid into a delay, and that delay into its progress.
 */
#include "engine/grid/TileSweep.h"

#include <algorithm>

namespace engine {

float tileSweepDelay(TileSweep sweep, float u, float v) {
  switch (sweep) {
    case TileSweep::TowardsTopRight: return (u + v) / 2;
    case TileSweep::TowardsBottomLeft: return 1 - (u + v) / 2;
    case TileSweep::Upwards: return v;
    case TileSweep::Downwards: return 1 - v;
  }
  return 0;
}

float tileGoneShare(float delay, float t, float span) {
  if (!(span > 0)) return t >= delay ? 1.0f : 0.0f;
  // With span 0.25 and delay 1 the start is 0.75, which leaves just enough time to finish.
  const float start = std::clamp(delay, 0.0f, 1.0f) * (1 - span);
  return std::clamp((t - start) / span, 0.0f, 1.0f);
}

}  // namespace engine
