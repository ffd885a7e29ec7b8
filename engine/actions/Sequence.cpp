#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  double total = 0;
  for (FiniteTimeAction* action : actions) {
    if (!action) {
      log("Sequence: a member is null; skipped");
      continue;
    }
    const double length = std::max(0.0f, action->duration());
    sequence->members_.push_back(Member{action, total, length, false, false});
    total += length;
  }
  sequence->initWithDuration(static_cast<float>(total));
  return autoreleased(sequence);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Member& member : members_) {
    member.started = false;
    member.finished = false;
  }
  current_ = 0;
}

void Sequence::stop() {
  if (current_ < members_.size()) {
    Member& member = members_[current_];
    if (member.started && !member.finished) member.action->stop();
  }
  ActionInterval::stop();
}

void Sequence::finish(Member& member) {
  member.action->update(1);
  member.action->stop();
  member.finished = true;
}

void Sequence::update(float t) {
  if (!target_) return;
  const double now = static_cast<double>(t) * duration_;
  // A member's callback may stop this sequence (its node removed, say): stop() clears target_.
  while (target_ && current_ < members_.size()) {
    Member& member = members_[current_];
    const bool last = current_ + 1 == members_.size();
    if (!member.started) {
      member.action->startWithTarget(target_);
      member.started = true;
    }
    if (member.finished) return;  // only the last member stays current once finished
    // The last member is finished by the sequence's own end (stop), unless it takes no time:
    // easing may still carry it past 1 and back.
    const bool passed = member.duration <= 0 || (!last && now + kActionTimeEpsilon >= member.start + member.duration);
    if (passed) {
      finish(member);
      if (last) return;
      ++current_;
      continue;
    }
    // Exactly 1 at the end, so the end value does not carry rounding from the sums of times.
    const double local = (last && t == 1) ? 1.0 : (now - member.start) / member.duration;
    member.action->update(static_cast<float>(local));
    return;
  }
}

}  // namespace engine
