#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Does nothing for a while; a pause inside sequences.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float t) override;

 private:
  DelayTime() = default;
};

}  // namespace engine
