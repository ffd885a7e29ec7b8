/*
 * Wraps an interval action in one of the engine's easing actions. The families are power curves
 * with a rate, back, elastic with an optional period, and bounce. In each family "in" shapes the
 * start of the motion, "out" the end and "in-out" both. Results are typed as plain ActionInterval,
 * so an eased action can go wherever an interval action is accepted, including into another ease.
 */
#pragma once

#include "engine/actions/ActionEase.h"

// Easing wrappers: each runs the given action with its progress bent by a curve.

class VynEaseIn {
 public:
  // Starts slowly and speeds up; a higher `rate` makes the curve steeper.
  static engine::ActionInterval* applyEaseIn(engine::ActionInterval* action, float rate) {
    return engine::EaseIn::create(action, rate);
  }
};

class VynEaseOut {
 public:
  // The mirror of ease-in: starts fast and slows towards the end.
  static engine::ActionInterval* applyEaseOut(engine::ActionInterval* action, float rate) {
    return engine::EaseOut::create(action, rate);
  }
};

// Slow at both ends and fastest in the middle.
class VynEaseInOut {
 public:
  static engine::ActionInterval* applyEaseInOut(engine::ActionInterval* action, float rate) {
    return engine::EaseInOut::create(action, rate);
  }
};

// Pulls back a little before setting off; the exit effects of VynActionEffects use it.
class VynEaseBackIn {
 public:
  static engine::ActionInterval* applyAction(engine::ActionInterval* action) { return engine::EaseBackIn::create(action); }
};

// Runs slightly past the target and returns to it; three of the enter effects use it.
class VynEaseBackOut {
 public:
  static engine::ActionInterval* applyAction(engine::ActionInterval* action) { return engine::EaseBackOut::create(action); }
};

// Pulls back at the start and overshoots at the end.
class VynEaseBackInOut {
 public:
  static engine::ActionInterval* applyAction(engine::ActionInterval* action) {
    return engine::EaseBackInOut::create(action);
  }
};

// Plain elastic easing is the elastic ease-out: the motion overshoots and settles at the end.
class VynEaseElastic {
 public:
  static engine::ActionInterval* applyEaseElastic(engine::ActionInterval* action) {
    return engine::EaseElasticOut::create(action);
  }
  // `period` sets the length of the elastic swing; the overload without it leaves the choice to
  // the engine.
  static engine::ActionInterval* applyEaseElastic(engine::ActionInterval* action, float period) {
    return engine::EaseElasticOut::create(action, period);
  }
};

// The swinging comes at the start, before the motion takes off.
class VynEaseElasticIn {
 public:
  static engine::ActionInterval* applyEaseElasticIn(engine::ActionInterval* action) {
    return engine::EaseElasticIn::create(action);
  }
  static engine::ActionInterval* applyEaseElasticIn(engine::ActionInterval* action, float period) {
    return engine::EaseElasticIn::create(action, period);
  }
};

// Creates the same engine action as VynEaseElastic, so the two are interchangeable.
class VynEaseElasticOut {
 public:
  static engine::ActionInterval* applyEaseElasticOut(engine::ActionInterval* action) {
    return engine::EaseElasticOut::create(action);
  }
  static engine::ActionInterval* applyEaseElasticOut(engine::ActionInterval* action, float period) {
    return engine::EaseElasticOut::create(action, period);
  }
};

// Swings at both the start and the end.
class VynEaseElasticInOut {
 public:
  static engine::ActionInterval* applyEaseElasticInOut(engine::ActionInterval* action) {
    return engine::EaseElasticInOut::create(action);
  }
  static engine::ActionInterval* applyEaseElasticInOut(engine::ActionInterval* action, float period) {
    return engine::EaseElasticInOut::create(action, period);
  }
};

// Plain bounce easing is the bounce ease-out: the motion lands with bounces.
class VynEaseBounce {
 public:
  static engine::ActionInterval* applyEaseBounce(engine::ActionInterval* action) {
    return engine::EaseBounceOut::create(action);
  }
};

// The bounces come first, growing until the motion takes off.
class VynEaseBounceIn {
 public:
  static engine::ActionInterval* applyEaseBounceIn(engine::ActionInterval* action) {
    return engine::EaseBounceIn::create(action);
  }
};

// The same action as VynEaseBounce; EnterFromRight lands with it.
class VynEaseBounceOut {
 public:
  static engine::ActionInterval* applyEaseBounceOut(engine::ActionInterval* action) {
    return engine::EaseBounceOut::create(action);
  }
};

// Bounces at both ends of the motion.
class VynEaseBounceInOut {
 public:
  static engine::ActionInterval* applyEaseBounceInOut(engine::ActionInterval* action) {
    return engine::EaseBounceInOut::create(action);
  }
};
