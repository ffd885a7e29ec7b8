/*
 * Stores the corners of a shared-corner grid in one row-by-row array and turns them into a mesh.
 * The array starts out with the unmoved corners, effects overwrite entries by column and row, and
 * buildMesh() projects the result in the same order. Positions outside the grid are turned away
 * before the array is touched.
 */
#include "engine/grid/Grid3D.h"

#include "engine/render/WindowMesh.h"

namespace engine {

Grid3D* Grid3D::create(Size area, int cols, int rows) {
  auto* grid = new Grid3D(area, cols, rows);
  grid->autorelease();
  return grid;
}

Grid3D::Grid3D(Size area, int cols, int rows) : GridBase(area, cols, rows) {
  // The accessors are used rather than the parameters because the base class raises counts below 1
  // to 1.
  vertices_.reserve(static_cast<size_t>(this->cols() + 1) * static_cast<size_t>(this->rows() + 1));
  for (int row = 0; row <= this->rows(); ++row) {
    for (int col = 0; col <= this->cols(); ++col) vertices_.push_back(originalVertex(col, row));
  }
}

bool Grid3D::contains(int col, int row) const { return col >= 0 && row >= 0 && col <= cols() && row <= rows(); }

// With 4 columns a row holds 5 corners, so corner (2, 1) is at 1 x 5 + 2 = 7.
size_t Grid3D::indexOf(int col, int row) const {
  return static_cast<size_t>(row) * static_cast<size_t>(cols() + 1) + static_cast<size_t>(col);
}

Vec3 Grid3D::vertex(int col, int row) const { return contains(col, row) ? vertices_[indexOf(col, row)] : Vec3(); }

Vec3 Grid3D::originalVertex(int col, int row) const {
  if (!contains(col, row)) return Vec3();
  const Size cell = cellSize();
  return Vec3(col * cell.width, row * cell.height, 0);
}

void Grid3D::setVertex(int col, int row, const Vec3& position) {
  if (contains(col, row)) vertices_[indexOf(col, row)] = position;
}

void Grid3D::buildMesh(WindowMesh& mesh) const {
  std::vector<WindowMesh::WarpedPoint> corners;
  corners.reserve(vertices_.size());
  for (const Vec3& v : vertices_) {
    corners.push_back(WindowMesh::WarpedPoint{perspective().project(v), v.z, Color4B{255, 255, 255, 255}});
  }
  mesh.addWarpedGrid(cols(), rows(), corners);
}

}  // namespace engine
