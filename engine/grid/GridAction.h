#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/grid/GridBase.h"

namespace engine {

class Grid3D;
class TiledGrid3D;

// An action that distorts the picture of its node (with the node's children) through a grid of
// `cols` x `rows` cells over the window. When it starts it gives the node a fresh grid; when
// it ends or is stopped it takes the grid away and the node draws normally again. Effects that
// take the picture away tile by tile say so with leavesNodeHidden(): when one of them has run
// to its end the node is left invisible (show it again to see it whole); stopped early, the
// node draws whole at once. A second grid action started on the same node takes the node over
// from the first.
class GridAction : public ActionInterval {
 public:
  // The largest number of cells each way; larger grids are logged and cut to it.
  static constexpr int kMaxCells = 128;

  // The grid size as a size of floats, as checked: whole numbers from 1 to kMaxCells.
  Size gridSize() const { return Size(static_cast<float>(cols_), static_cast<float>(rows_)); }
  int cols() const { return cols_; }
  int rows() const { return rows_; }

  void startWithTarget(Node* target) override;
  void stop() override;
  // Records the progress and moves the grid; subclasses implement updateGrid().
  void update(float t) final;

 protected:
  // `name` names the action in the log line for a bad duration or grid size.
  bool initGrid(float duration, Size gridSize, const char* name);
  // The grid this action draws through: a new one, autoreleased.
  virtual GridBase* makeGrid(Size area) const = 0;
  // Moves the grid's corners or tiles for progress t (0 to 1; easing may go beyond).
  virtual void updateGrid(float t) = 0;
  // Called once the grid is in place, before the first update.
  virtual void gridStarted() {}
  virtual bool leavesNodeHidden() const { return false; }

  GridBase* grid() const { return grid_.get(); }
  // The area the grid covers: the window, in points.
  Size area() const;

 private:
  int cols_ = 1;
  int rows_ = 1;
  RefPtr<GridBase> grid_;
  Node* node_ = nullptr;
  float progress_ = 0;
};

// A grid action that bends one shared vertex grid.
class Grid3DAction : public GridAction {
 protected:
  GridBase* makeGrid(Size area) const override;
  Grid3D* grid3D() const;
};

// A grid action that moves separate tiles.
class TiledGrid3DAction : public GridAction {
 protected:
  GridBase* makeGrid(Size area) const override;
  TiledGrid3D* tiles() const;
};

}  // namespace engine
