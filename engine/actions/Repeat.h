#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an action `times` times in a row; lasts `times` × its duration. Every pass restarts the
// inner action, so an absolute one captures its start values again. An inner action that takes
// no time runs `times` times on the first update.
class Repeat : public ActionInterval {
 public:
  // Null when `action` is null.
  static Repeat* create(FiniteTimeAction* action, unsigned times);

  FiniteTimeAction* innerAction() const { return inner_.get(); }
  unsigned times() const { return times_; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Repeat(FiniteTimeAction* action, unsigned times) : inner_(action), times_(times) {}
  void startPass();
  void endPass();

  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned pass_ = 0;
  bool passRunning_ = false;
};

// Runs an interval action again and again until stopped. Time left over when a pass ends
// carries into the next pass, so the rhythm does not drift with the frame rate. An inner action
// that takes no time runs once per frame.
class RepeatForever : public Action {
 public:
  // Null when `action` is null.
  static RepeatForever* create(ActionInterval* action);

  ActionInterval* innerAction() const { return inner_.get(); }
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;

 private:
  explicit RepeatForever(ActionInterval* action) : inner_(action) {}
  void restartInner();

  RefPtr<ActionInterval> inner_;
};

}  // namespace engine
