#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: each frame in order for the animation's delay, once. The last
// frame stays shown at the end; the frame shown before is not restored. The duration is the
// animation's duration when the action is made. On a node that is not a sprite it logs once
// and does nothing.
class Animate : public ActionInterval {
 public:
  // Null when `animation` is null.
  static Animate* create(Animation* animation);

  Animation* animation() const { return animation_.get(); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit Animate(Animation* animation) : animation_(animation) {}

  RefPtr<Animation> animation_;
  Sprite* sprite_ = nullptr;
  long shownIndex_ = -1;
};

}  // namespace engine
