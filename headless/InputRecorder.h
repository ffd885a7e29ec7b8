#pragma once

#include <fstream>
#include <string>

#include "engine/base/Geometry.h"

// Writes what a person does in the window as a headless script, so the session can be played
// again on the virtual clock.
class InputRecorder {
 public:
  bool open(const std::string& path);
  bool isOpen() const { return out_.is_open(); }
  // `gameTime` is the game clock when the event happened; `point` is in window points.
  void touch(double gameTime, const char* phase, engine::Vec2 point, int id);
  void command(double gameTime, const char* name);

 private:
  void waitUntil(double gameTime);
  std::ofstream out_;
  double lastTime_ = 0;
};
