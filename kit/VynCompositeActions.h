/*
 * Builds sequences, spawns and repeats out of other actions. The variadic, array and va_list forms
 * first go through the vyn_detail helpers, which turn their input into a vector for the engine,
 * while the two-action and repeat forms hand their arguments straight over. Sequences and spawns
 * accept input in the same four ways.
 */
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <vector>

#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "kit/VynArray.h"

// Actions made of actions: one after another, all at once, repeated.
namespace vyn_detail {
// The actions of a list up to its first null.
std::vector<engine::FiniteTimeAction*> untilNull(std::initializer_list<engine::FiniteTimeAction*> actions);
// Keeps the finite-time actions of the array in order and drops other objects; a null array gives
// an empty vector.
std::vector<engine::FiniteTimeAction*> fromArray(engine::Array* actions);
// `rest` must already be started just after `first`; the caller also calls va_end.
std::vector<engine::FiniteTimeAction*> fromVariableList(engine::FiniteTimeAction* first, va_list rest);
}  // namespace vyn_detail

// Runs its actions one after another, so their durations add up.
class VynSequence {
 public:
  // The actions up to the null that ends the list.
  template <class... More>
  static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More... rest) {
    // The closing null may be left out, as the pack knows its own length. Write it as nullptr: a
    // plain 0 is deduced as int and does not convert to a pointer.
    return engine::Sequence::create(vyn_detail::untilNull({first, rest...}));
  }
  // Nulls are not filtered out here, unlike in the variadic form.
  static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::Sequence::createWithTwoActions(first, second);
  }
  static engine::Sequence* applyWithArray(engine::Array* actions) {
    return engine::Sequence::create(vyn_detail::fromArray(actions));
  }
  static engine::Sequence* applyWithVariableList(engine::FiniteTimeAction* first, va_list rest) {
    return engine::Sequence::create(vyn_detail::fromVariableList(first, rest));
  }
};

// Runs its actions together; lasts as long as the longest.
class VynSpawn {
 public:
  template <class... More>
  static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More... rest) {
    return engine::Spawn::create(vyn_detail::untilNull({first, rest...}));
  }
  static engine::Spawn* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::Spawn::createWithTwoActions(first, second);
  }
  static engine::Spawn* applyWithArray(engine::Array* actions) {
    return engine::Spawn::create(vyn_detail::fromArray(actions));
  }
  static engine::Spawn* applyWithVariableList(engine::FiniteTimeAction* first, va_list rest) {
    return engine::Spawn::create(vyn_detail::fromVariableList(first, rest));
  }
};

// Has no end of its own, so it suits motion that runs until it is stopped. It takes an
// ActionInterval, which rules out instant actions such as VynHide.
class VynRepeatForever {
 public:
  static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action) {
    return engine::RepeatForever::create(action);
  }
};

// Accepts any finite-time action, instant ones included, and ends after `times` runs.
class VynRepeat {
 public:
  static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
    return engine::Repeat::create(action, times);
  }
};
