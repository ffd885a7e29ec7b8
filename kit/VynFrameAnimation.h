#pragma once

#include "engine/actions/Animate.h"
#include "kit/VynArray.h"

// Frame-by-frame animation from picture names.
class VynFrameAnimation {
 public:
  // Shows each picture named by the string objects of `names` for `delay` seconds, in order,
  // once, and leaves the last one shown. An empty array makes an animation with no frames.
  static engine::Animate* applyFrame(float delay, engine::Array* names);
};
