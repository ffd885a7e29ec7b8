#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

// An area (the window, in points) cut into `cols` x `rows` equal tiles, counted from the
// lower-left corner: column 0 is on the left, row 0 at the bottom.
struct TileLayout {
  int cols;
  int rows;
  float tileW;
  float tileH;

  // At least one tile each way.
  TileLayout(Size area, int cols, int rows);
  // Nearly square tiles of about `edge` points.
  static TileLayout withTileEdge(Size area, float edge);

  size_t count() const { return static_cast<size_t>(cols) * static_cast<size_t>(rows); }
  // Tiles are numbered row by row from the bottom.
  size_t index(int col, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(cols) + static_cast<size_t>(col);
  }
  Rect tile(int col, int row) const { return Rect(col * tileW, row * tileH, tileW, tileH); }
  // A tile's place along the grid, 0 at the first column or row and 1 at the last.
  float u(int col) const { return cols > 1 ? col / static_cast<float>(cols - 1) : 0; }
  float v(int row) const { return rows > 1 ? row / static_cast<float>(rows - 1) : 0; }
};

}  // namespace engine
