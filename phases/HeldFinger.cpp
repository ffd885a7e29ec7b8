/*
 * Follows one finger from touch to lift: `began` stores its id, `moved` and `ended` return only
 * that finger's touch, and `ended` frees the hold.
 */
#include "phases/HeldFinger.h"

#include "engine/input/Touch.h"

const engine::Touch* HeldFinger::began(const engine::TouchSet& touches) {
  // If two fingers land together, only the front one is taken.
  if (id_ != kNone || touches.empty()) return nullptr;
  id_ = touches.front()->id();
  return touches.front();
}

const engine::Touch* HeldFinger::moved(const engine::TouchSet& touches) const { return find(touches); }

const engine::Touch* HeldFinger::ended(const engine::TouchSet& touches) {
  const engine::Touch* touch = find(touches);
  // Another finger lifting finds no match, so the hold stays.
  if (touch) id_ = kNone;
  return touch;
}

const engine::Touch* HeldFinger::find(const engine::TouchSet& touches) const {
  if (id_ == kNone) return nullptr;
  for (const engine::Touch* touch : touches) {
    if (touch->id() == id_) return touch;
  }
  return nullptr;
}
