#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

// Calls a function when reached. A member-function target is retained while the action
// lives, so the call never reaches a destroyed object.
class CallFunc : public ActionInstant {
 public:
  // Calls target->selector(). Null when either is null.
  static CallFunc* create(Ref* target, CallSelector selector);
  // Null when the function is empty.
  static CallFunc* create(std::function<void()> function);
  void update(float t) override;

 private:
  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
  RefPtr<Ref> callTarget_;
  std::function<void()> function_;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
 public:
  // Calls target->selector(node). Null when either is null.
  static CallFuncN* create(Ref* target, NodeSelector selector);
  // Null when the function is empty.
  static CallFuncN* create(std::function<void(Node*)> function);
  void update(float t) override;

 private:
  explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
  RefPtr<Ref> callTarget_;
  std::function<void(Node*)> function_;
};

// Calls target->selector(node, data) with the node that runs the action and a pointer given
// at creation (not owned).
class CallFuncND : public ActionInstant {
 public:
  // Null when the target or the selector is null.
  static CallFuncND* create(Ref* target, NodeDataSelector selector, void* data);
  void update(float t) override;

 private:
  CallFuncND(Ref* target, NodeDataSelector selector, void* data)
      : callTarget_(target), selector_(selector), data_(data) {}
  RefPtr<Ref> callTarget_;
  NodeDataSelector selector_;
  void* data_;
};

}  // namespace engine
