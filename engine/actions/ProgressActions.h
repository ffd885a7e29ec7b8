#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs a progress timer's percentage to a value, from its percentage when the action starts.
// On a node that is not a progress timer it does nothing (and says so once in the log).
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  float to() const { return to_; }

 private:
  explicit ProgressTo(float percentage) : to_(percentage) {}
  float from_ = 0;
  float to_;
};

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  void update(float t) override;
  void startWithTarget(Node* target) override;
  float from() const { return from_; }
  float to() const { return to_; }

 private:
  ProgressFromTo(float from, float to) : from_(from), to_(to) {}
  float from_;
  float to_;
};

}  // namespace engine
