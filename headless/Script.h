#pragma once

#include <string>
#include <vector>

// A headless script: one command a line, '#' starts a comment.
//
//   units points | units ref      coordinates that follow: window points (default) or reference units
//   wait SECONDS                  advance the clock frame by frame
//   down X Y [ID] | move X Y [ID] | up X Y [ID] | cancel X Y [ID]   (cancel: the platform took the touch away)
//   tap X Y                       down, one frame, up
//   drag X1 Y1 X2 Y2 SECONDS      down, a move every frame along the line, up
//   glide X1 Y1 X2 Y2 SECONDS     the finger that is down moves every frame along the line
//   back | background | foreground
//   surface WIDTH HEIGHT          the drawing surface was re-created at this size in pixels
//   shot FILE.png | dump FILE.json
// The longest `wait` or `drag`: an hour of game time (216,000 frames). A longer one is a mistake
// in the script, and one past what a frame counter holds would be skipped or never end.
constexpr double kMaxScriptDuration = 3600;

struct ScriptCommand {
  enum class Kind { Units, Wait, Down, Move, Up, Cancel, Tap, Drag, Glide, Back, Background, Foreground, Surface, Shot, Dump };
  Kind kind;
  int line = 0;
  std::vector<double> numbers;  // coordinates already in window points
  int touchId = 0;
  std::string file;
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script is wrong
  bool ok() const { return error.empty(); }
};

// Parses a whole script. Reference coordinates are converted to window points with the layout
// of a `windowWidth` × `windowHeight` window.
ScriptParseResult parseScript(const std::string& text, float windowWidth, float windowHeight);
