#pragma once

#include "engine/input/TouchDelegate.h"

namespace engine {
class Touch;
}

// The one finger that works a scene's tools. The first finger down owns the touch until it
// lifts; other fingers that come down meanwhile are ignored, so a second finger can neither
// pick another tool nor drop the held one.
class HeldFinger {
 public:
  // The touch of a beginning set to use, or null while another finger is down.
  const engine::Touch* began(const engine::TouchSet& touches);
  // The working finger's touch in a moving set, or null when it is not among them.
  const engine::Touch* moved(const engine::TouchSet& touches) const;
  // The same for an ending set; the finger is free again afterwards.
  const engine::Touch* ended(const engine::TouchSet& touches);

 private:
  const engine::Touch* find(const engine::TouchSet& touches) const;

  static constexpr int kNone = -1;
  int id_ = kNone;
};
