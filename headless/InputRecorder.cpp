/*
 * Writes timed script lines, flushed after each event so that a crash keeps them; touch() and
 * command() do nothing until a file is open.
 */
#include "headless/InputRecorder.h"

#include <cstdio>

bool InputRecorder::open(const std::string& path) {
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  out_ << "# recorded in the pelliwig window\nunits points\n";
  return true;
}

void InputRecorder::waitUntil(double gameTime) {
  const double gap = gameTime - lastTime_;
  // A shorter gap leaves lastTime_ alone, so gaps add up: two of 0.005 s become one wait of
  // 0.0100.
  if (gap >= 1.0 / 120) {
    char line[64];
    std::snprintf(line, sizeof line, "wait %.4f\n", gap);
    out_ << line;
    lastTime_ = gameTime;
  }
}

void InputRecorder::touch(double gameTime, const char* phase, engine::Vec2 point, int id) {
  if (!isOpen()) return;
  waitUntil(gameTime);
  char line[96];
  std::snprintf(line, sizeof line, "%s %.2f %.2f %d\n", phase, point.x, point.y, id);
  out_ << line;
  out_.flush();
}

void InputRecorder::command(double gameTime, const char* name) {
  if (!isOpen()) return;
  waitUntil(gameTime);
  out_ << name << '\n';
  out_.flush();
}
