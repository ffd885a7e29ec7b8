/*
 * Sets the node's opacity afresh from progress at each update, so changes made by others in
 * between are overwritten. toChannel() keeps eased progress outside 0 to 1 within a byte.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/ActionSupport.h"
#include "engine/actions/ColorChannel.h"
#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->initWithDuration(checkedDuration(duration, "FadeIn"));
  return autoreleased(action);
}

void FadeIn::update(float t) {
  // An eased t of 1.1 gives 280.5, held at 255.
  if (target_) target_->setOpacity(toChannel(255 * t));
}

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->initWithDuration(checkedDuration(duration, "FadeOut"));
  return autoreleased(action);
}

void FadeOut::update(float t) {
  if (target_) target_->setOpacity(toChannel(255 * (1 - t)));
}

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
  auto* action = new FadeTo(opacity);
  action->initWithDuration(checkedDuration(duration, "FadeTo"));
  return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at each start, so a repeated run fades from the opacity of that moment.
  start_ = target->opacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(toChannel(interpolate(start_, end_, t)));
}

}  // namespace engine
