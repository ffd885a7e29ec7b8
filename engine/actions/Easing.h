#pragma once

namespace engine {
namespace easing {

// Easing curves: each maps progress t in [0, 1] to eased progress, with exactly 0 at 0 and
// exactly 1 at 1. Back and elastic curves leave [0, 1] on the way.

constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// Power curves: in = t^rate, out = t^(1/rate), in-out = the in curve over each half, mirrored.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

// Back curves: in dips below 0 near the start (to about −0.1), out rises past 1 near the end;
// in-out does both with a larger overshoot (1.525 × the usual).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// Elastic curves: an exponentially growing (in) or decaying (out) sine with the given period.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

// Bounce curves: out falls onto 1 and bounces three times with shrinking heights.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Exponential curves: 2^(10 (t − 1)) and its mirror.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

}  // namespace easing
}  // namespace engine
