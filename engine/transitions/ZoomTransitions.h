#pragma once

#include "engine/transitions/MotionTransition.h"

namespace engine {

// In three equal parts: the outgoing scene shrinks to half size; both hop to the left, the
// outgoing one out of the window and the incoming one (at half size) into it; the incoming
// scene grows to full size.
class JumpZoomTransition : public MotionTransition {
 public:
  static JumpZoomTransition* create(float duration, Scene* incoming);

 protected:
  void place(float t) override;
};

// During the first half the outgoing scene spins twice while it zooms out to nothing; during
// the second half the incoming scene spins back twice while it zooms in to full size.
class RotoZoomTransition : public MotionTransition {
 public:
  static RotoZoomTransition* create(float duration, Scene* incoming);

 protected:
  void place(float t) override;
};

// The outgoing scene shrinks towards a point a third of the way across while the incoming one
// grows out of a point two thirds of the way across, over it; both ease out.
class ShrinkGrowTransition : public MotionTransition {
 public:
  static ShrinkGrowTransition* create(float duration, Scene* incoming);

 protected:
  void place(float t) override;
};

}  // namespace engine
