#pragma once

#include "engine/transitions/MotionTransition.h"

namespace engine {

// The incoming scene slides in from one side of the window and pushes the outgoing scene out
// at the opposite side; the two stay edge to edge.
class SlideInTransition : public MotionTransition {
 protected:
  // `side` is the unit direction, seen from the window, the incoming scene comes from.
  explicit SlideInTransition(Vec2 side) : side_(side) {}
  void place(float t) override;

 private:
  Vec2 side_;
};

class SlideInBottomTransition : public SlideInTransition {
 public:
  SlideInBottomTransition() : SlideInTransition(Vec2(0, -1)) {}
  static SlideInBottomTransition* create(float duration, Scene* incoming);
};

class SlideInLeftTransition : public SlideInTransition {
 public:
  SlideInLeftTransition() : SlideInTransition(Vec2(-1, 0)) {}
  static SlideInLeftTransition* create(float duration, Scene* incoming);
};

class SlideInRightTransition : public SlideInTransition {
 public:
  SlideInRightTransition() : SlideInTransition(Vec2(1, 0)) {}
  static SlideInRightTransition* create(float duration, Scene* incoming);
};

class SlideInTopTransition : public SlideInTransition {
 public:
  SlideInTopTransition() : SlideInTransition(Vec2(0, 1)) {}
  static SlideInTopTransition* create(float duration, Scene* incoming);
};

}  // namespace engine
