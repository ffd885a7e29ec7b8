#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Blinks the node `times` times: each blink is one equal slice of the duration, shown for its
// first half and hidden for its second. When it ends or is stopped, the node gets back the
// visibility it had at the start.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  explicit Blink(unsigned times) : times_(times) {}
  unsigned times_;
  bool originallyVisible_ = true;
};

}  // namespace engine
