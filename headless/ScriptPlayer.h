#pragma once

#include <string>

#include "engine/input/TouchDispatcher.h"

#include "engine/base/Clock.h"
#include "engine/render/Image.h"
#include "headless/Script.h"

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

// Runs the game on a virtual clock at 60 frames per second of game time and carries out script
// commands against it, as the platform would deliver them.
class ScriptRunner {
 public:
  ScriptRunner(int frameWidth, int frameHeight, FrameSink& sink);
  // Installs the virtual clock and launches the game on a surface of the frame size.
  void start();
  // Ends the game and removes the clock.
  void finish();
  // False when a shot or dump cannot be written.
  bool execute(const ScriptCommand& command);
  double now() const { return clock_.now(); }

 private:
  void frame();
  void frames(double seconds);
  void touch(engine::TouchPhase phase, int id, double x, double y);
  // Down, a move every frame along the line, up.
  void drag(const ScriptCommand& command);
  // The finger that is down moves every frame along the line.
  void glide(const ScriptCommand& command);
  bool writeShot(const std::string& path);
  bool writeDump(const std::string& path);

  int frameWidth_;
  int frameHeight_;
  FrameSink& sink_;
  engine::VirtualClock clock_;
};

// Plays a script against the game on a virtual clock at 60 frames per second of game time.
// Returns the process exit code: 0 on success, 2 when the script cannot be read or is wrong
// (the message names the line), 1 when a shot or dump cannot be written.
int playScript(const ScriptOptions& options, FrameSink& sink);
