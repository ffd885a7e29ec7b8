#pragma once

namespace engine {

class Ref;

// Small helpers shared by the action families.

// Slack, in seconds, for comparing times built from summed frame deltas.
constexpr double kActionTimeEpsilon = 1e-6;

// A negative, infinite or not-a-number duration is bad input: logged and read as zero.
float checkedDuration(float seconds, const char* actionName);

// A straight-line blend that gives exactly `from` at 0 and exactly `to` at 1.
inline float interpolate(float from, float to, float t) { return from * (1 - t) + to * t; }

// Hands a freshly made action to the autorelease pool and returns it with its own type.
template <class T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

// Follows a value that an additive action shares with other writers (anything else that moves,
// turns or scales the node). Each update the action says how far it has changed the value in
// total; whatever others did since the previous update is carried along, so the result moves by
// exactly this action's change since its previous update. Working from the start value rather
// than adding small steps keeps a lone action's end value exact.
template <class T>
class AdditiveValue {
 public:
  void start(T value) {
    base_ = value;
    last_ = value;
  }
  T next(T current, T totalChange) {
    base_ = base_ + (current - last_);
    last_ = base_ + totalChange;
    return last_;
  }

 private:
  T base_{};
  T last_{};
};

}  // namespace engine
