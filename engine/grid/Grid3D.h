#pragma once

#include <vector>

#include "engine/grid/GridBase.h"

namespace engine {

// A grid whose cells share their corners: one (cols + 1) x (rows + 1) vertex grid, so the
// picture bends as a whole. Corner (col, row) starts at (col x cell width, row x cell height, 0).
class Grid3D : public GridBase {
 public:
  static Grid3D* create(Size area, int cols, int rows);

  // The corner as the effect left it, and where it started. Outside the grid: the origin.
  Vec3 vertex(int col, int row) const;
  Vec3 originalVertex(int col, int row) const;
  // Ignored outside the grid.
  void setVertex(int col, int row, const Vec3& position);

  void buildMesh(WindowMesh& mesh) const override;

 private:
  Grid3D(Size area, int cols, int rows);
  bool contains(int col, int row) const;
  size_t indexOf(int col, int row) const;

  std::vector<Vec3> vertices_;
};

}  // namespace engine
