#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

// One state of a multi-state progress timer: the picture it shows and the range of
// percentages, lowest to highest, for which it is shown.
struct ProgressStates {
  engine::RefPtr<engine::Sprite> sprite;
  float low = 0;
  float high = 0;
};

// A progress timer whose picture changes with the percentage it shows: each state covers a
// range of percentages, and setting a percentage outside the shown state's range switches to
// the last state (in the order they were added) whose range holds it; when none does, the
// picture stays.
class VynProgressTimerMulti : public engine::ProgressTimer {
 public:
  // A timer with no state yet; it shows nothing until the first state is added.
  static VynProgressTimerMulti* create();

  // Adds a state showing a sprite made from `file` at `opacity`, under the next key (0, 1, 2,
  // ...). The first state becomes the shown one, drawn with a separate sprite from the same file.
  void addState(float low, float high, const char* file, unsigned char opacity);
  void addState(float low, float high, const char* file) { addState(low, high, file, 255); }

  void setPercentage(float percentage) override;

  const std::map<int, ProgressStates>& states() const { return states_; }
  // The shown state's key (-1 before the first state) and its range (-1, -1 before it).
  int currentKey() const { return currentKey_; }
  float currentLow() const { return currentLow_; }
  float currentHigh() const { return currentHigh_; }

 private:
  std::map<int, ProgressStates> states_;
  int currentKey_ = -1;
  float currentLow_ = -1;
  float currentHigh_ = -1;
};
