/*
 * Computes the easing curves as plain functions without state, working in double and returning
 * float. The in-out curves stretch t to u = 2t or 2t − 1 and join two half-size pieces that meet
 * at 0.5. The shared helpers do not land exactly on both ends in every case, so each public curve
 * first returns t itself at 0 and 1.
 */
#include "engine/actions/Easing.h"

#include <cmath>

namespace engine {
namespace easing {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The ends are returned as given so that every curve lands exactly on 0 and 1, whatever the
// rounding of the formula.
bool atEnd(float t) { return t == 0 || t == 1; }

// Negative while t < s / (s + 1), about 0.63 for s = 1.70158; this is the dip. It reaches 1 at t =
// 1 for any s.
double backInCurve(double t, double s) { return t * t * ((s + 1) * t - s); }

double bounceOutCurve(double t) {
  // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. Each later arc is centred
  // on its own low point and meets its neighbour at 1: t = 0.5 is in the second and gives about
  // 0.0156 + 0.75 = 0.7656.
  constexpr double k = 7.5625;
  if (t < 1 / 2.75) return k * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return k * t * t + 0.984375;
}

// The decaying elastic wave for u >= 0: 2^(−10u) · sin((u − p/4) · 2π / p).
double elasticWave(double u, double period) {
  // The period must not be zero. At u = 0 the sine is −1, so the out curve starts at 1 − 1 = 0. At
  // u = 1 with period 0.3 about 0.0005 is left, which is why the end needs atEnd().
  return std::pow(2.0, -10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

}  // namespace

float powerIn(float t, float rate) {
  if (atEnd(t)) return t;
  return static_cast<float>(std::pow(static_cast<double>(t), rate));
}

float powerOut(float t, float rate) {
  if (atEnd(t)) return t;
  return static_cast<float>(std::pow(static_cast<double>(t), 1.0 / rate));
}

float powerInOut(float t, float rate) {
  if (atEnd(t)) return t;
  const double u = 2.0 * t;
  // With rate 2, t = 0.25 gives 0.5 × 0.25 = 0.125, and t = 0.75 mirrors it to 0.875.
  if (u < 1) return static_cast<float>(0.5 * std::pow(u, rate));
  return static_cast<float>(1 - 0.5 * std::pow(2 - u, rate));
}

float backIn(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(backInCurve(t, kBackOvershoot));
}

float backOut(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(1 - backInCurve(1.0 - t, kBackOvershoot));
}

float backInOut(float t) {
  if (atEnd(t)) return t;
  const double s = kBackOvershoot * 1.525;
  const double u = 2.0 * t;
  if (u < 1) return static_cast<float>(0.5 * backInCurve(u, s));
  return static_cast<float>(1 - 0.5 * backInCurve(2 - u, s));
}

float elasticIn(float t, float period) {
  if (atEnd(t)) return t;
  // The out curve turned around: 1 − out(1 − t).
  return static_cast<float>(-elasticWave(1.0 - t, period));
}

float elasticOut(float t, float period) {
  if (atEnd(t)) return t;
  return static_cast<float>(1 + elasticWave(t, period));
}

float elasticInOut(float t, float period) {
  if (atEnd(t)) return t;
  const double u = 2.0 * t - 1;
  if (u < 0) return static_cast<float>(-0.5 * elasticWave(-u, period));
  return static_cast<float>(1 + 0.5 * elasticWave(u, period));
}

float bounceIn(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(1 - bounceOutCurve(1.0 - t));
}

float bounceOut(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(bounceOutCurve(t));
}

float bounceInOut(float t) {
  if (atEnd(t)) return t;
  const double u = 2.0 * t;
  // The first half is the in curve at half height: t = 0.25 gives 0.5 × (1 − 0.7656), about 0.117.
  if (u < 1) return static_cast<float>(0.5 * (1 - bounceOutCurve(1 - u)));
  return static_cast<float>(0.5 + 0.5 * bounceOutCurve(u - 1));
}

float sineIn(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(1 - std::cos(t * kPi / 2));
}

float sineOut(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(std::sin(t * kPi / 2));
}

float sineInOut(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(0.5 * (1 - std::cos(t * kPi)));
}

float exponentialIn(float t) {
  if (atEnd(t)) return t;
  // Close to t = 0 this is about 0.001, not 0, so the curve makes a tiny jump after its exact
  // start.
  return static_cast<float>(std::pow(2.0, 10 * (t - 1.0)));
}

float exponentialOut(float t) {
  if (atEnd(t)) return t;
  return static_cast<float>(1 - std::pow(2.0, -10.0 * t));
}

float exponentialInOut(float t) {
  if (atEnd(t)) return t;
  const double u = 2.0 * t - 1;
  if (u < 0) return static_cast<float>(0.5 * std::pow(2.0, 10 * u));
  return static_cast<float>(1 - 0.5 * std::pow(2.0, -10 * u));
}

}  // namespace easing
}  // namespace engine
