#pragma once

namespace engine {

// A sweep that takes tiles away one after another across an area, named by where it goes.
enum class TileSweep {
  TowardsTopRight,    // from the bottom-left corner
  TowardsBottomLeft,  // from the top-right corner
  Upwards,            // row by row from the bottom
  Downwards,          // row by row from the top
};

// When, from 0 (first) to 1 (last), the tile at (u, v) goes; u and v run from 0 at the area's
// left and bottom edges to 1 at its right and top edges.
float tileSweepDelay(TileSweep sweep, float u, float v);

// How far a tile with that delay has gone at progress t (0: whole, 1: gone) when each tile
// takes `span` of the whole time, so that the last one is gone exactly at t = 1.
float tileGoneShare(float delay, float t, float span);

}  // namespace engine
