#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "headless/MonkeyTargets.h"

// Chooses a child's next action on what the screen shows and writes it as headless script
// lines. Every choice comes from its own generator, so a seed gives one sequence of actions.
class MonkeyHands {
 public:
  enum class Action { Tap, Drag, Scribble, LongPress, DoubleTap, Fingers, Cancelled, Back, Pause, Surface, Idle };

  MonkeyHands(uint32_t seed, engine::Size window);

  // The next action and its script lines (each ends with a short pause of the hand).
  Action next(const MonkeyTargets& targets, std::vector<std::string>& lines);

 private:
  Action pickAction();
  engine::Vec2 pointIn(const engine::Rect& box);
  engine::Vec2 anywhere();
  // A point on something touchable: a button more often than a picture, sometimes anywhere.
  engine::Vec2 touchPoint(const MonkeyTargets& targets);
  engine::Vec2 dropPoint(const MonkeyTargets& targets);
  double between(double low, double high);
  bool chance(double probability);

  void fingers(const MonkeyTargets& targets, std::vector<std::string>& lines);
  void scribble(const MonkeyTargets& targets, std::vector<std::string>& lines);

  std::mt19937 random_;
  engine::Size window_;
};
