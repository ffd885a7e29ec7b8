#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger. Locations are kept in view pixels (origin top left), as the platform reports
// them; location() converts to window points through the director's view.
class Touch : public Ref {
 public:
  explicit Touch(int id) : id_(id) {}
  int id() const { return id_; }

  void moveTo(Vec2 viewPixels);
  Vec2 locationInView() const { return current_; }
  Vec2 previousLocationInView() const { return previous_; }
  Vec2 startLocationInView() const { return start_; }
  // In window points (origin bottom left).
  Vec2 location() const;
  Vec2 previousLocation() const;

 private:
  int id_;
  bool started_ = false;
  Vec2 start_;
  Vec2 current_;
  Vec2 previous_;
};

}  // namespace engine
