#pragma once

// What the platform glue calls. The Android library's JNI functions and the desktop front-ends
// forward to these; they all run on the engine's main thread.

// The drawing surface exists with this size in pixels. The first call launches the game;
// later calls (the surface was re-created) restore what the renderer needs.
void applicationSurfaceCreated(int widthPixels, int heightPixels);
// Advances the game by one frame of `seconds` and draws it.
void applicationFrame(double seconds);
void applicationPause();
void applicationResume();
// The back key; true when the game handled it.
bool applicationBackKey();
// One touch event in view pixels (origin top left).
void applicationTouchBegan(int id, float x, float y);
void applicationTouchMoved(int id, float x, float y);
void applicationTouchEnded(int id, float x, float y);
void applicationTouchCancelled(int id, float x, float y);
