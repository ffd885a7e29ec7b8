#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an interval action with its progress passed through an easing curve; lasts as long as
// the inner action. This base class passes progress through unchanged.
class ActionEase : public ActionInterval {
 public:
  // Null when `action` is null.
  static ActionEase* create(ActionInterval* action);

  ActionInterval* innerAction() const { return inner_.get(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  ActionEase() = default;
  // Takes the inner action and its duration; false (with a log line) when it is null.
  bool initWithAction(ActionInterval* action, const char* easeName);
  virtual float ease(float t) const { return t; }

 private:
  RefPtr<ActionInterval> inner_;
};

// Easing with a fixed curve.
template <float (*Curve)(float)>
class CurveEase : public ActionEase {
 public:
  // Null when `action` is null.
  static CurveEase* create(ActionInterval* action) {
    auto* eased = new CurveEase();
    if (!eased->initWithAction(action, "easing")) {
      delete eased;
      return nullptr;
    }
    eased->autorelease();
    return eased;
  }

 protected:
  float ease(float t) const override { return Curve(t); }
};

// Easing with a curve that takes one parameter (a rate or a period). A parameter of zero or
// below is bad input: logged and replaced by `fallback`.
class ParameterEase : public ActionEase {
 public:
  float parameter() const { return parameter_; }

 protected:
  bool initWithParameter(ActionInterval* action, float parameter, float fallback, const char* easeName);

 private:
  float parameter_ = 1;
};

template <float (*Curve)(float, float)>
class RateEase : public ParameterEase {
 public:
  // Null when `action` is null.
  static RateEase* create(ActionInterval* action, float rate) {
    auto* eased = new RateEase();
    if (!eased->initWithParameter(action, rate, 1, "power easing")) {
      delete eased;
      return nullptr;
    }
    eased->autorelease();
    return eased;
  }

 protected:
  float ease(float t) const override { return Curve(t, parameter()); }
};

template <float (*Curve)(float, float)>
class ElasticEase : public ParameterEase {
 public:
  // Null when `action` is null.
  static ElasticEase* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod) {
    auto* eased = new ElasticEase();
    if (!eased->initWithParameter(action, period, easing::kDefaultElasticPeriod, "elastic easing")) {
      delete eased;
      return nullptr;
    }
    eased->autorelease();
    return eased;
  }

 protected:
  float ease(float t) const override { return Curve(t, parameter()); }
};

// create(action, rate)
using EaseIn = RateEase<easing::powerIn>;
using EaseOut = RateEase<easing::powerOut>;
using EaseInOut = RateEase<easing::powerInOut>;

// create(action)
using EaseBackIn = CurveEase<easing::backIn>;
using EaseBackOut = CurveEase<easing::backOut>;
using EaseBackInOut = CurveEase<easing::backInOut>;

// create(action) or create(action, period)
using EaseElasticIn = ElasticEase<easing::elasticIn>;
using EaseElasticOut = ElasticEase<easing::elasticOut>;
using EaseElasticInOut = ElasticEase<easing::elasticInOut>;

// create(action)
using EaseBounceIn = CurveEase<easing::bounceIn>;
using EaseBounceOut = CurveEase<easing::bounceOut>;
using EaseBounceInOut = CurveEase<easing::bounceInOut>;

using EaseSineIn = CurveEase<easing::sineIn>;
using EaseSineOut = CurveEase<easing::sineOut>;
using EaseSineInOut = CurveEase<easing::sineInOut>;

using EaseExponentialIn = CurveEase<easing::exponentialIn>;
using EaseExponentialOut = CurveEase<easing::exponentialOut>;
using EaseExponentialInOut = CurveEase<easing::exponentialInOut>;

}  // namespace engine
