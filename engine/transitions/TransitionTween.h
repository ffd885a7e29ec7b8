#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// An interval action that hands its progress (0 to 1) to a function every frame. Transitions
// drive their effects with it, so an effect advances with the node's actions: it pauses with
// the director and stops when the transition is cleaned up.
class TransitionTween : public ActionInterval {
 public:
  using Apply = std::function<void(float progress)>;

  static TransitionTween* create(float duration, Apply apply);
  void update(float t) override;

 private:
  Apply apply_;
};

}  // namespace engine
