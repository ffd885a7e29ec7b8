#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls step() once per frame
// while the action runs; step() turns elapsed time into update(t) with t from 0 to 1.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  // Binds the action to its node and captures whatever start values it needs.
  virtual void startWithTarget(Node* target);
  // Called once when the action finishes or is stopped.
  virtual void stop();
  virtual bool isDone() const { return true; }
  // Advances by one frame.
  virtual void step(float dt);
  // Applies progress t (0 at the start, 1 at the end; easing may go beyond).
  virtual void update(float t);

  Node* target() const { return target_; }
  Node* originalTarget() const { return originalTarget_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

// An action with a known length (zero for instant actions).
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }

 protected:
  float duration_ = 0;
};

// An action that runs over `duration` seconds. The first step after it starts applies
// progress 0; each later step adds the frame's delta.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float seconds);
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  float elapsed() const { return static_cast<float>(elapsed_); }

 private:
  double elapsed_ = 0;  // double, so sixty frames of 1/60 s add up to one second
  bool firstTick_ = true;
};

// An action that takes no time: its whole effect happens on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace engine
