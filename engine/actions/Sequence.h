#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions one after another; lasts as long as their durations added up.
//
// Each member starts (and captures its start values) only when the one before it has ended.
// Members that take no time (instant actions, zero durations) run exactly once each, also when
// one long frame jumps over several members: every member passed gets its final update, in
// order. Under easing that runs time backwards the sequence does not go back to an earlier
// member; the current one receives the progress as it comes.
class Sequence : public ActionInterval {
 public:
  // Null members are skipped with a log line; an empty list makes a sequence that does nothing.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  size_t size() const { return members_.size(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  struct Member {
    RefPtr<FiniteTimeAction> action;
    double start;     // seconds from the start of the sequence
    double duration;  // seconds
    bool started;
    bool finished;
  };

  Sequence() = default;
  void finish(Member& member);

  std::vector<Member> members_;
  size_t current_ = 0;
};

}  // namespace engine
