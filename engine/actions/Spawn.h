#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions at the same time; lasts as long as the longest. A shorter member gets its final
// update once its own time is over and then rests; members that take no time run exactly once,
// on the first update.
class Spawn : public ActionInterval {
 public:
  // Null members are skipped with a log line; an empty list makes a spawn that does nothing.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  size_t size() const { return members_.size(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  struct Member {
    RefPtr<FiniteTimeAction> action;
    double duration;
    bool finished;
  };

  Spawn() = default;

  std::vector<Member> members_;
};

}  // namespace engine
