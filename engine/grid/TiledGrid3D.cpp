/*
 * Stores the corners of every tile row by row and turns them into a mesh. Effects read
 * originalTile(), work out a new quad and hand it to setTile(); buildMesh() later projects the
 * stored corners and adds the quads from back to front. A tile's index fixes which part of the
 * picture it shows, so moving its corners never changes its image.
 */
#include "engine/grid/TiledGrid3D.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/WindowMesh.h"

namespace engine {
namespace {

// Signed: the sign tells which way a, b, c turn, and the value is zero when they lie on one line.
float twiceArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

TileQuad TileQuad::movedBy(const Vec3& offset) const {
  return TileQuad{lowerLeft + offset, lowerRight + offset, upperLeft + offset, upperRight + offset};
}

Vec3 TileQuad::centre() const { return (lowerLeft + lowerRight + upperLeft + upperRight) * 0.25f; }

TileQuad TileQuad::scaledAboutCentre(float factor) const {
  const Vec3 middle = centre();
  auto scaled = [&](const Vec3& corner) { return middle + (corner - middle) * factor; };
  return TileQuad{scaled(lowerLeft), scaled(lowerRight), scaled(upperLeft), scaled(upperRight)};
}

TiledGrid3D* TiledGrid3D::create(Size area, int cols, int rows) {
  auto* grid = new TiledGrid3D(area, cols, rows);
  grid->autorelease();
  return grid;
}

// The parameters hide the accessors, hence `this->`. Sizing by the base's values keeps tiles_ in
// step with contains() and indexOf(), which use them too.
TiledGrid3D::TiledGrid3D(Size area, int cols, int rows) : GridBase(area, cols, rows) {
  tiles_.reserve(static_cast<size_t>(this->cols()) * static_cast<size_t>(this->rows()));
  for (int row = 0; row < this->rows(); ++row) {
    for (int col = 0; col < this->cols(); ++col) tiles_.push_back(originalTile(col, row));
  }
}

bool TiledGrid3D::contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols() && row < rows(); }

size_t TiledGrid3D::indexOf(int col, int row) const {
  return static_cast<size_t>(row) * static_cast<size_t>(cols()) + static_cast<size_t>(col);
}

TileQuad TiledGrid3D::tile(int col, int row) const {
  return contains(col, row) ? tiles_[indexOf(col, row)] : TileQuad{};
}

// Computed from the cell size on each call, so it holds whatever setTile() has stored.
TileQuad TiledGrid3D::originalTile(int col, int row) const {
  if (!contains(col, row)) return TileQuad{};
  const Size cell = cellSize();
  const float x0 = col * cell.width, y0 = row * cell.height;
  // The right edge is calculated just as the next column calculates its left edge, so unmoved
  // neighbours meet without a gap.
  const float x1 = (col + 1) * cell.width, y1 = (row + 1) * cell.height;
  return TileQuad{Vec3(x0, y0, 0), Vec3(x1, y0, 0), Vec3(x0, y1, 0), Vec3(x1, y1, 0)};
}

void TiledGrid3D::setTile(int col, int row, const TileQuad& quad) {
  if (contains(col, row)) tiles_[indexOf(col, row)] = quad;
}

void TiledGrid3D::buildMesh(WindowMesh& mesh) const {
  // Painter's order: tiles further from the viewer first; equal depths keep the grid's order.
  std::vector<size_t> order(tiles_.size());
  // Indices are sorted instead of the tiles, because the index is still needed below to find the
  // tile's part of the picture.
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return tiles_[a].centre().z < tiles_[b].centre().z; });
  // The sort above uses one depth per tile, the z of its centre, so tilted tiles that cross each
  // other are not split.
  const Size cell = cellSize();
  const Color4B white{255, 255, 255, 255};
  for (size_t index : order) {
    const TileQuad& quad = tiles_[index];
    // Projecting before the size test means that a tile seen edge-on is skipped as well as one
    // scaled to nothing.
    const Vec2 ll = perspective().project(quad.lowerLeft);
    const Vec2 lr = perspective().project(quad.lowerRight);
    const Vec2 ul = perspective().project(quad.upperLeft);
    const Vec2 ur = perspective().project(quad.upperRight);
    // A tile that has shrunk to nothing draws nothing.
    if (std::fabs(twiceArea(ll, lr, ul)) + std::fabs(twiceArea(ul, lr, ur)) < 1e-4f) continue;
    // The reverse of indexOf(): with 4 columns, index 6 is column 2, row 1.
    const int col = static_cast<int>(index % static_cast<size_t>(cols()));
    const int row = static_cast<int>(index / static_cast<size_t>(cols()));
    mesh.addQuad(Rect(col * cell.width, row * cell.height, cell.width, cell.height), ll, lr, ul, ur, white);
  }
}

}  // namespace engine
