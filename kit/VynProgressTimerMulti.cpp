/*
 * Keeps a map of pictures with percentage ranges and swaps the drawn sprite when the percentage
 * leaves the current range. addState fills the map and makes the first state current;
 * setPercentage searches the map, then hands the value to the base timer.
 */
#include "kit/VynProgressTimerMulti.h"

#include "engine/base/Log.h"

namespace {

engine::Sprite* spriteFrom(const char* file) {
  if (!file) {
    engine::log("VynProgressTimerMulti: no picture file given; showing a placeholder");
    file = "";
  }
  // The cache always answers: a missing picture comes back as a visible placeholder.
  return engine::Sprite::create(file);
}

}  // namespace

VynProgressTimerMulti* VynProgressTimerMulti::create() {
  auto* timer = new VynProgressTimerMulti();
  timer->initWithSprite(nullptr);
  timer->autorelease();
  return timer;
}

void VynProgressTimerMulti::addState(float low, float high, const char* file, unsigned char opacity) {
  engine::Sprite* sprite = spriteFrom(file);
  if (!sprite) return;
  sprite->setOpacity(opacity);
  // States are never removed, so the map's size is the next free key.
  const int key = static_cast<int>(states_.size());
  if (states_.empty()) {
    currentKey_ = key;
    currentLow_ = low;
    currentHigh_ = high;
    initWithSprite(spriteFrom(file));
  }
  states_[key] = ProgressStates{sprite, low, high};
}

void VynProgressTimerMulti::setPercentage(float percentage) {
  // The current state is kept while its range holds the value. With ranges 0 to 50 and 50 to 100,
  // 50 keeps whichever is showing, while 49 picks the first and 51 the second.
  if (percentage < currentLow_ || percentage > currentHigh_) {
    // There is no break after a match: keys ascend, so a later state overrides an earlier one.
    for (const auto& [key, state] : states_) {
      if (state.low <= percentage && percentage <= state.high) {
        currentKey_ = key;
        currentLow_ = state.low;
        currentHigh_ = state.high;
        setSprite(state.sprite.get());
      }
    }
  }
  engine::ProgressTimer::setPercentage(percentage);
}
