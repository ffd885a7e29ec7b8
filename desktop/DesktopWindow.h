#pragma once

#include <string>

#include "headless/InputRecorder.h"
#include "headless/ScriptPlayer.h"

struct SDL_Window;
union SDL_Event;

// The game in a real SDL window: the 320 × 480 design area scaled to the window with the
// no-border policy. The mouse is finger 0; holding Ctrl or Shift adds a second finger mirrored
// through the window centre, for pinches. Escape or Backspace is the back key; losing focus
// pauses the game and regaining it resumes.
class DesktopWindow : public FrameSink {
 public:
  ~DesktopWindow() override;
  // With `gles`, frames are drawn by the GLES renderer into an OpenGL ES 2 context of the
  // window; else (or when there is no such context) on the CPU and copied to the window.
  bool open(int width, int height, bool gles = false);
  // Plays on the real clock until the window is closed.
  int runInteractive(const std::string& recordPath);

  // While a script plays in the window: show each frame at 60 per second.
  void frameDone() override;
  bool capture(engine::Image& out) override;

 private:
  void present();
  bool openGlesContext();
  // Handles pending events; false once the window was closed.
  bool pumpEvents();
  void handleEvent(const SDL_Event& event);
  void sendTouch(int phase, float x, float y);
  double gameTime() const;

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  InputRecorder recorder_;
  bool mouseDown_ = false;
  bool mirrored_ = false;
  bool quit_ = false;
  double nextFrameAt_ = 0;
};
