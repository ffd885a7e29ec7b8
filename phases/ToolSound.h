#pragma once

// The looping sound of the tool a child holds. The scene's tools share one, so a tool picked
// after another starts its own sound afresh; `on` is 1 while a loop plays.
struct ToolSound {
  // Starts the loop unless one plays; true when it started.
  bool start(const char* file);
  // Stops every effect and forgets the loop.
  void stop();

  int on = 0;
};
