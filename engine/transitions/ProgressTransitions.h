#pragma once

#include "engine/transitions/CompositeTransition.h"

namespace engine {

class WindowMesh;

// A wipe: one scene is shown whole and the other one over it, cut to a region that grows or
// shrinks with the progress (a bar, a centred rectangle or a sector swept around the centre).
class ProgressWipeTransition : public CompositeTransition {
 protected:
  // True when the incoming scene is the cut one on top (it grows); otherwise the outgoing scene
  // is on top and its region shrinks.
  virtual bool incomingIsCut() const { return false; }
  // Adds the region of the cut scene at progress `t`.
  virtual void addRegion(WindowMesh& mesh, float t) const = 0;
  void drawEffect(Renderer& renderer, const AffineTransform& toWorld) override;
};

// The basic wipe: the outgoing scene opens like a fan from twelve o'clock, both ways at once,
// until it has gone at six o'clock.
class ProgressTransition : public ProgressWipeTransition {
 public:
  static ProgressTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

// The incoming scene is uncovered from the left edge to the right.
class ProgressHorizontalTransition : public ProgressWipeTransition {
 public:
  static ProgressHorizontalTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

// The incoming scene is uncovered from the top edge down.
class ProgressVerticalTransition : public ProgressWipeTransition {
 public:
  static ProgressVerticalTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

// The incoming scene grows from the centre outwards, as a rectangle of the window's shape.
class ProgressInOutTransition : public ProgressWipeTransition {
 public:
  static ProgressInOutTransition* create(float duration, Scene* incoming);

 protected:
  bool incomingIsCut() const override { return true; }
  void addRegion(WindowMesh& mesh, float t) const override;
};

// The outgoing scene shrinks to the centre, as a rectangle of the window's shape.
class ProgressOutInTransition : public ProgressWipeTransition {
 public:
  static ProgressOutInTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

// A hand sweeps counter-clockwise from twelve o'clock around the centre, uncovering the
// incoming scene behind it.
class ProgressRadialCCWTransition : public ProgressWipeTransition {
 public:
  static ProgressRadialCCWTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

// A hand sweeps clockwise from twelve o'clock around the centre, uncovering the incoming scene
// behind it.
class ProgressRadialCWTransition : public ProgressWipeTransition {
 public:
  static ProgressRadialCWTransition* create(float duration, Scene* incoming);

 protected:
  void addRegion(WindowMesh& mesh, float t) const override;
};

}  // namespace engine
