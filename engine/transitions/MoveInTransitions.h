#pragma once

#include "engine/transitions/MotionTransition.h"

namespace engine {

// The incoming scene moves in from one side of the window over the outgoing scene, which
// stays where it is.
class MoveInTransition : public MotionTransition {
 protected:
  // `side` is the unit direction, seen from the window, the incoming scene comes from.
  explicit MoveInTransition(Vec2 side) : side_(side) {}
  void place(float t) override;

 private:
  Vec2 side_;
};

class MoveInBottomTransition : public MoveInTransition {
 public:
  MoveInBottomTransition() : MoveInTransition(Vec2(0, -1)) {}
  static MoveInBottomTransition* create(float duration, Scene* incoming);
};

class MoveInLeftTransition : public MoveInTransition {
 public:
  MoveInLeftTransition() : MoveInTransition(Vec2(-1, 0)) {}
  static MoveInLeftTransition* create(float duration, Scene* incoming);
};

class MoveInRightTransition : public MoveInTransition {
 public:
  MoveInRightTransition() : MoveInTransition(Vec2(1, 0)) {}
  static MoveInRightTransition* create(float duration, Scene* incoming);
};

class MoveInTopTransition : public MoveInTransition {
 public:
  MoveInTopTransition() : MoveInTransition(Vec2(0, 1)) {}
  static MoveInTopTransition* create(float duration, Scene* incoming);
};

}  // namespace engine
