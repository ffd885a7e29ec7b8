/*
 * Gives a node a grid for as long as an action runs. Starting makes the grid over the window and
 * attaches it, each update records the progress and hands it to the subclass, and stopping
 * detaches the grid and forgets the node. The recorded progress tells at the stop whether the
 * effect had finished.
 */
#include "engine/grid/GridAction.h"

#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

int checkedCells(float cells, const char* name, const char* axis) {
  // NaN and infinity end up as 1. Both limits are applied before the cast, which drops fractions:
  // 12.7 becomes 12.
  if (!std::isfinite(cells) || cells < 1) {
    log("%s: the grid's %s must be at least 1; using 1", name, axis);
    return 1;
  }
  if (cells > GridAction::kMaxCells) {
    log("%s: the grid's %s are more than %d; using %d", name, axis, GridAction::kMaxCells, GridAction::kMaxCells);
    return GridAction::kMaxCells;
  }
  return static_cast<int>(cells);
}

}  // namespace

bool GridAction::initGrid(float duration, Size gridSize, const char* name) {
  cols_ = checkedCells(gridSize.width, name, "columns");
  rows_ = checkedCells(gridSize.height, name, "rows");
  return initWithDuration(checkedDuration(duration, name));
}

Size GridAction::area() const { return grid_ ? grid_->area() : Director::shared().winSize(); }

void GridAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  node_ = target;
  progress_ = 0;
  grid_ = makeGrid(Director::shared().winSize());
  if (node_) node_->setGrid(grid_.get());
  gridStarted();
}

void GridAction::update(float t) {
  progress_ = t;
  if (grid_) updateGrid(t);
}

void GridAction::stop() {
  // If a later grid action has put its own grid on the node, this one neither removes that grid
  // nor hides the node.
  if (node_ && grid_ && node_->grid() == grid_.get()) {
    node_->setGrid(nullptr);
    if (leavesNodeHidden() && progress_ >= 1) node_->setVisible(false);
  }
  grid_ = RefPtr<GridBase>();
  node_ = nullptr;
  ActionInterval::stop();
}

GridBase* Grid3DAction::makeGrid(Size area) const { return Grid3D::create(area, cols(), rows()); }

// The cast relies on makeGrid() above; an override returning another kind of grid would break it.
Grid3D* Grid3DAction::grid3D() const { return static_cast<Grid3D*>(grid()); }

GridBase* TiledGrid3DAction::makeGrid(Size area) const { return TiledGrid3D::create(area, cols(), rows()); }

TiledGrid3D* TiledGrid3DAction::tiles() const { return static_cast<TiledGrid3D*>(grid()); }

}  // namespace engine
