#pragma once

#include "engine/transitions/CompositeTransition.h"

namespace engine {

// The window turns like a card around an axis through its centre: during the first half the
// outgoing scene turns edge-on, during the second half the incoming scene turns from edge-on
// to face the viewer. The turning picture is seen in perspective (computed per vertex of a
// grid) and darkens as it turns away. With zoom, the card also shrinks to half size at the
// moment it is edge-on.
class FlipTransition : public CompositeTransition {
 protected:
  // `axis` lies in the window plane; it is normalised here.
  FlipTransition(Vec2 axis, bool zoom);
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;

 private:
  Vec2 axis_;
  bool zoom_;
};

// Around the window's diagonal.
class FlipAngularTransition : public FlipTransition {
 public:
  FlipAngularTransition() : FlipTransition(Vec2(1, 1), false) {}
  static FlipAngularTransition* create(float duration, Scene* incoming);
};

// Around the vertical axis.
class FlipXTransition : public FlipTransition {
 public:
  FlipXTransition() : FlipTransition(Vec2(0, 1), false) {}
  static FlipXTransition* create(float duration, Scene* incoming);
};

// Around the horizontal axis.
class FlipYTransition : public FlipTransition {
 public:
  FlipYTransition() : FlipTransition(Vec2(1, 0), false) {}
  static FlipYTransition* create(float duration, Scene* incoming);
};

// Around the diagonal, shrinking and growing again.
class ZoomFlipAngularTransition : public FlipTransition {
 public:
  ZoomFlipAngularTransition() : FlipTransition(Vec2(1, 1), true) {}
  static ZoomFlipAngularTransition* create(float duration, Scene* incoming);
};

// Around the vertical axis, shrinking and growing again.
class ZoomFlipXTransition : public FlipTransition {
 public:
  ZoomFlipXTransition() : FlipTransition(Vec2(0, 1), true) {}
  static ZoomFlipXTransition* create(float duration, Scene* incoming);
};

// Around the horizontal axis, shrinking and growing again.
class ZoomFlipYTransition : public FlipTransition {
 public:
  ZoomFlipYTransition() : FlipTransition(Vec2(1, 0), true) {}
  static ZoomFlipYTransition* create(float duration, Scene* incoming);
};

}  // namespace engine
