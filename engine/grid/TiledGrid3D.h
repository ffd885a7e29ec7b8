#pragma once

#include <vector>

#include "engine/grid/GridBase.h"

namespace engine {

// The four corners of one tile.
struct TileQuad {
  Vec3 lowerLeft;
  Vec3 lowerRight;
  Vec3 upperLeft;
  Vec3 upperRight;

  // The same tile moved by `offset`.
  TileQuad movedBy(const Vec3& offset) const;
  // The same tile scaled by `factor` about its centre (0 collapses it to nothing).
  TileQuad scaledAboutCentre(float factor) const;
  Vec3 centre() const;
};

// A grid whose cells are separate tiles: each tile has its own four corners and shows its own
// square of the picture wherever it goes. Tiles nearer the viewer are drawn over the others.
class TiledGrid3D : public GridBase {
 public:
  static TiledGrid3D* create(Size area, int cols, int rows);

  // The tile as the effect left it, and where it started. Outside the grid: a tile at the origin
  // with no size.
  TileQuad tile(int col, int row) const;
  TileQuad originalTile(int col, int row) const;
  // Ignored outside the grid.
  void setTile(int col, int row, const TileQuad& quad);

  void buildMesh(WindowMesh& mesh) const override;

 private:
  TiledGrid3D(Size area, int cols, int rows);
  bool contains(int col, int row) const;
  size_t indexOf(int col, int row) const;

  std::vector<TileQuad> tiles_;
};

}  // namespace engine
