#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// A transition that moves, scales, turns or hides the two scene nodes with an action; the
// scenes draw themselves where the action puts them.
class MotionTransition : public TransitionScene {
 protected:
  void startEffect() override;
  // Places both scenes for progress `t` (0 at the start, 1 at the end).
  virtual void place(float t) = 0;
  Size window() const { return contentSize(); }
};

}  // namespace engine
