/*
 * Turns progress into a frame index and hands that frame to the sprite when the index changes. The
 * duration is fixed in create(), while the frame count and delay are read from the animation at
 * each update.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) {
    log("Animate: no animation; no action made");
    return nullptr;
  }
  auto* action = new Animate(animation);
  action->initWithDuration(animation->duration());
  return autoreleased(action);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No frame has index -1, so the first update after each start sets a frame.
  shownIndex_ = -1;
  if (!sprite_ && animation_->frameCount() > 0) log("Animate: the node is not a sprite; frames not shown");
}

void Animate::update(float t) {
  const size_t count = animation_->frameCount();
  if (!sprite_ || !target_ || count == 0) return;
  // The last frame is the answer at the end and also when the delay is zero, which must not be
  // divided by.
  long index = static_cast<long>(count) - 1;
  const double delay = animation_->delayPerUnit();
  if (t < 1 && delay > 0) {
    // Frame i shows from i × delay on; the slack keeps a frame boundary reached by summed
    // frame deltas from slipping to the next frame.
    const double now = static_cast<double>(t) * duration_;
    // With 3 frames of 0.1 s, t = 0.5 gives 0.15 / 0.1 = 1.5, so frame 1. The clamp covers
    // negative eased progress and slack that would reach index 3 just before the end.
    index = std::clamp(static_cast<long>(std::floor((now + kActionTimeEpsilon) / delay)), 0L, index);
  }
  if (index == shownIndex_) return;
  shownIndex_ = index;
  sprite_->setDisplayFrame(animation_->frame(static_cast<size_t>(index)));
}

}  // namespace engine
