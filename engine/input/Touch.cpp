/*
 * Tracks a finger's start, previous and current positions, converting them only on request.
 */
#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace engine {

void Touch::moveTo(Vec2 viewPixels) {
  if (!started_) {
    started_ = true;
    // Setting all three gives the first report a movement of zero.
    start_ = previous_ = current_ = viewPixels;
    return;
  }
  previous_ = current_;
  current_ = viewPixels;
}

Vec2 Touch::location() const { return Director::shared().convertToGL(current_); }

Vec2 Touch::previousLocation() const { return Director::shared().convertToGL(previous_); }

}  // namespace engine
