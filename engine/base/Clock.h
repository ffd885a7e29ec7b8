#pragma once

namespace engine {

// The source of time for the whole engine. The front-end owns it: real time on the desktop,
// a virtual clock in tests and headless runs. The director's frame delta and the engine's
// time of day both read it, so a virtual clock makes every run deterministic.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary origin that stays fixed for the life of the clock.
  virtual double now() const = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double now() const override;

 private:
  double origin_;
};

class VirtualClock : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

// The clock the engine reads; a real clock until a front-end installs its own.
Clock& clock();
void setClock(Clock* clock);

// Time of day as seconds and microseconds, read from the engine clock.
struct TimeOfDay {
  long seconds = 0;
  long microseconds = 0;
};
TimeOfDay timeOfDay();

}  // namespace engine
