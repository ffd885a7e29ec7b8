#pragma once

#include "engine/transitions/CompositeTransition.h"

namespace engine {

// The outgoing scene is cut into three strips that move apart in alternate directions and
// leave the window, uncovering the incoming scene.
class SplitTransition : public CompositeTransition {
 public:
  static constexpr int kStrips = 3;

 protected:
  // Columns move up and down; rows move left and right.
  explicit SplitTransition(bool columns) : columns_(columns) {}
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  bool columns_;
};

// Columns: the first and last go up, the middle one down.
class SplitColumnsTransition : public SplitTransition {
 public:
  SplitColumnsTransition() : SplitTransition(true) {}
  static SplitColumnsTransition* create(float duration, Scene* incoming);
};

// Rows: the bottom and top ones go left, the middle one right.
class SplitRowsTransition : public SplitTransition {
 public:
  SplitRowsTransition() : SplitTransition(false) {}
  static SplitRowsTransition* create(float duration, Scene* incoming);
};

}  // namespace engine
