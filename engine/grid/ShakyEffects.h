#pragma once

#include "engine/grid/GridAction.h"

namespace engine {

// Random jitter of up to `range` points each way, drawn from engine::random(); with the z
// option the picture also jitters towards and away from the viewer.

// Every corner of the shared grid trembles anew each frame.
class Shaky3D : public Grid3DAction {
 public:
  static Shaky3D* create(float duration, Size gridSize, int range, bool shakeZ);
  int range() const { return range_; }
  bool shakeZ() const { return shakeZ_; }

 protected:
  void updateGrid(float t) override;

 private:
  Shaky3D() = default;
  int range_ = 0;
  bool shakeZ_ = false;
};

// Every corner of every tile trembles anew each frame, so the tiles come apart.
class ShakyTiles3D : public TiledGrid3DAction {
 public:
  static ShakyTiles3D* create(float duration, Size gridSize, int range, bool shakeZ);
  int range() const { return range_; }
  bool shakeZ() const { return shakeZ_; }

 protected:
  void updateGrid(float t) override;

 private:
  ShakyTiles3D() = default;
  int range_ = 0;
  bool shakeZ_ = false;
};

// The tiles break apart once, on the first frame, and stay broken while the action runs.
class ShatteredTiles3D : public TiledGrid3DAction {
 public:
  static ShatteredTiles3D* create(float duration, Size gridSize, int range, bool shatterZ);
  int range() const { return range_; }
  bool shatterZ() const { return shatterZ_; }

 protected:
  void gridStarted() override { shattered_ = false; }
  void updateGrid(float t) override;

 private:
  ShatteredTiles3D() = default;
  int range_ = 0;
  bool shatterZ_ = false;
  bool shattered_ = false;
};

}  // namespace engine
