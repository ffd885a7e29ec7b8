/*
 * Gives the engine one replaceable time source: clock() returns the installed clock, or else a
 * built-in real one whose origin is set on the first call. timeOfDay() splits that clock's reading
 * into whole seconds and microseconds.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock*& installedClock() {
  static Clock* installed = nullptr;
  return installed;
}

}  // namespace

RealClock::RealClock() : origin_(steadySeconds()) {}

double RealClock::now() const { return steadySeconds() - origin_; }

Clock& clock() {
  static RealClock fallback;
  Clock* installed = installedClock();
  return installed ? *installed : fallback;
}

// The pointer is not owned, so the clock must outlive its time as the installed one; null brings
// the built-in clock back.
void setClock(Clock* clock) { installedClock() = clock; }

TimeOfDay timeOfDay() {
  const double now = clock().now();
  TimeOfDay result;
  result.seconds = static_cast<long>(std::floor(now));
  result.microseconds = static_cast<long>(std::llround((now - std::floor(now)) * 1e6));
  // Rounding can reach a full second: 1.9999999 gives 1 second and 1000000 microseconds, carried
  // here to 2 and 0.
  if (result.microseconds >= 1000000) {
    result.seconds += 1;
    result.microseconds -= 1000000;
  }
  return result;
}

}  // namespace engine
