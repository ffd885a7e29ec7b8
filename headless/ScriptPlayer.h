#pragma once

#include <string>

#include "engine/render/Image.h"

// Where a script's frames go. The headless front-end draws only for shots; the desktop window
// shows every frame and takes its shots from what the window shows.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  // Called after every frame of game time.
  virtual void frameDone() {}
  // The picture a `shot` saves.
  virtual bool capture(engine::Image& out) = 0;
};

// Draws the window canvas for a shot and shows nothing.
class OffscreenFrameSink : public FrameSink {
 public:
  bool capture(engine::Image& out) override;
};

struct ScriptOptions {
  std::string scriptPath;
  int frameWidth = 320;  // pixels of the drawing surface
  int frameHeight = 480;
};

// Plays a script against the game on a virtual clock at 60 frames per second of game time.
// Returns the process exit code: 0 on success, 2 when the script cannot be read or is wrong
// (the message names the line), 1 when a shot or dump cannot be written.
int playScript(const ScriptOptions& options, FrameSink& sink);
