/*
 * Changes a node's colour to a value or by signed amounts per channel. Both actions store the
 * colour in startWithTarget and compute each update from that stored colour, so nothing
 * accumulates between updates. A colour set by something else while they run is therefore
 * overwritten.
 */
#include "engine/actions/TintActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/actions/ColorChannel.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
  auto* action = new TintTo(Color3B{red, green, blue});
  action->initWithDuration(checkedDuration(duration, "TintTo"));
  return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->color();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B{toChannel(interpolate(start_.r, end_.r, t)), toChannel(interpolate(start_.g, end_.g, t)),
                            toChannel(interpolate(start_.b, end_.b, t))});
}

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
  auto* action = new TintBy(deltaRed, deltaGreen, deltaBlue);
  action->initWithDuration(checkedDuration(duration, "TintBy"));
  return autoreleased(action);
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->color();
}

void TintBy::update(float t) {
  if (!target_) return;
  // The sum is made in float, so it can leave the channel range before toChannel: 200 with a delta
  // of 100 is 250 at t = 0.5 and 300 at the end, which comes out as 255.
  target_->setColor(Color3B{toChannel(start_.r + deltaRed_ * t), toChannel(start_.g + deltaGreen_ * t),
                            toChannel(start_.b + deltaBlue_ * t)});
}

}  // namespace engine
