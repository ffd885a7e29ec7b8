#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

// The fingers down on the studio, oldest first. The platform reports each finger in its own
// event, so "the fingers of an event" are those in it and every other finger down.
class FingersDown {
 public:
  void down(engine::Touch* touch);
  void up(engine::Touch* touch);
  // The fingers of the event: those in it and every other finger down (unmoved in it).
  engine::TouchSet of(const engine::TouchSet& touches) const;
  // Where `finger` stood before the event: a finger that did not move in it stands where it is.
  static engine::Vec2 previousOf(engine::Touch* finger, const engine::TouchSet& touches);

 private:
  std::vector<engine::RefPtr<engine::Touch>> fingers_;
};
