/*
 * Divides an area into equal tiles, by count or by a wished edge length.
 */
#include "engine/grid/TileLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

TileLayout::TileLayout(Size area, int columns, int rowCount)
    : cols(std::max(1, columns)),
      rows(std::max(1, rowCount)),
      tileW(area.width / static_cast<float>(cols)),
      tileH(area.height / static_cast<float>(rows)) {}

TileLayout TileLayout::withTileEdge(Size area, float edge) {
  // Written this way round, the test also catches NaN.
  if (!(edge > 0)) return TileLayout(area, 1, 1);
  // A width of 480 with edge 50 gives 9.6, rounded to 10 columns of 48.
  return TileLayout(area, static_cast<int>(std::lround(area.width / edge)),
                    static_cast<int>(std::lround(area.height / edge)));
}

}  // namespace engine
