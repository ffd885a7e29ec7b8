/*
 * Offers static functions that pack plain numbers into the engine's value types and forward to the
 * engine's own create functions. The classes hold no state and only give the functions a name.
 * Results are engine types, so they can be nested directly in the sequence, spawn, repeat and ease
 * wrappers.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"

// One static wrapper per engine action, so scenes build motion in one expression. Every
// wrapper returns a new autoreleased action. Durations are seconds, positions are in the
// parent's space, angles are clockwise degrees, opacities 0–255.

class VynAction {
 public:
  // Typed as the base Action, which the sequence and spawn wrappers do not accept: they take
  // FiniteTimeAction.
  static engine::Action* create();
};

class VynActionInterval {
 public:
  // Does nothing for `duration` seconds (a pause inside sequences).
  static engine::ActionInterval* applyActionInterval(float duration);
};

// The target is absolute: (x, y) is where the node ends up.
class VynMoveTo {
 public:
  static engine::MoveTo* applyMove(float duration, float x, float y) {
    return engine::MoveTo::create(duration, engine::Vec2(x, y));
  }
};

// The offset is relative: dx 10 takes a node from x 50 to 60, where VynMoveTo with x 10 takes it
// to 10.
class VynMoveBy {
 public:
  static engine::MoveBy* applyMove(float duration, float dx, float dy) {
    return engine::MoveBy::create(duration, engine::Vec2(dx, dy));
  }
};

class VynScaleTo {
 public:
  static engine::ScaleTo* applyScale(float duration, float scale) { return engine::ScaleTo::create(duration, scale); }
  // Separate factors stretch or squash the node; the overload above uses one factor for both axes.
  static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY) {
    return engine::ScaleTo::create(duration, scaleX, scaleY);
  }
};

// Multiplies the current scale: factor 2 on a node at 0.5 gives 1, where VynScaleTo with 2 gives
// 2.
class VynScaleBy {
 public:
  static engine::ScaleBy* applyScale(float duration, float factor) { return engine::ScaleBy::create(duration, factor); }
  static engine::ScaleBy* applyScale(float duration, float factorX, float factorY) {
    return engine::ScaleBy::create(duration, factorX, factorY);
  }
};

class VynRotateBy {
 public:
  static engine::RotateBy* applyRotate(float duration, float degrees) {
    return engine::RotateBy::create(duration, degrees);
  }
};

// Rotates by `degrees` relative to the current rotation, like VynRotateBy: scenes rely on the
// two being the same action.
class VynRotateTo {
 public:
  // The action is a RotateBy: a node at 30 degrees given 90 ends at 120, not at 90.
  static engine::RotateBy* applyRotate(float duration, float degrees) {
    return engine::RotateBy::create(duration, degrees);
  }
};

// Lands on the absolute point (x, y) after `jumps` hops.
class VynJumpTo {
 public:
  static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
    return engine::JumpTo::create(duration, engine::Vec2(x, y), height, jumps);
  }
};

// Lands at an offset from the start, so a dx and dy of 0 hop on the spot.
class VynJumpBy {
 public:
  static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps) {
    return engine::JumpBy::create(duration, engine::Vec2(dx, dy), height, jumps);
  }
};

// The same action as VynActionInterval gives, but typed as DelayTime.
class VynDelayTime {
 public:
  static engine::DelayTime* applyDelayTime(float duration) { return engine::DelayTime::create(duration); }
};

class VynHide {
 public:
  static engine::Hide* create() { return engine::Hide::create(); }
};

class VynShow {
 public:
  static engine::Show* create() { return engine::Show::create(); }
};

class VynFadeIn {
 public:
  static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};

class VynFadeOut {
 public:
  static engine::FadeOut* applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
};

class VynFadeTo {
 public:
  // `opacity` is a byte, so an int of 256 would arrive as 0.
  static engine::FadeTo* applyFade(float duration, unsigned char opacity) {
    return engine::FadeTo::create(duration, opacity);
  }
};

class VynCallFunc {
 public:
  // T is deduced from both arguments, so the pointer and the method must name the same class; a
  // method inherited from a base needs the target cast to that base.
  template <class T>
  static engine::CallFunc* create(T* target, void (T::*selector)()) {
    return engine::CallFunc::create(target, engine::callSelector(selector));
  }
};

// The callback also receives a node, so one method can serve several nodes.
class VynCallFuncN {
 public:
  template <class T>
  static engine::CallFuncN* create(T* target, void (T::*selector)(engine::Node*)) {
    return engine::CallFuncN::create(target, engine::nodeSelector(selector));
  }
};

class VynCallFuncND {
 public:
  // `data` is a bare pointer that is passed on without taking ownership; what it points to must
  // still be alive when the callback runs.
  template <class T>
  static engine::CallFuncND* create(T* target, void (T::*selector)(engine::Node*, void*), void* data) {
    return engine::CallFuncND::create(target, engine::nodeDataSelector(selector), data);
  }
};
