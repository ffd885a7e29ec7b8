#pragma once

#include <cstdint>
#include <string>

// A monkey run: the whole game played headless from the title with random input chosen the way
// a child plays (taps and drags mostly on buttons and pictures, long presses, double taps, two
// and three fingers, cancelled touches, the back key, pause and resume, the surface made again,
// long idle waits). The same seed plays the same game.
struct MonkeyOptions {
  uint32_t seed = 1;
  long events = 1000;
  // Where the events are written as a headless script while they are played; kept only when
  // the run fails, so that `pelliwig --headless --seed SEED --script FILE` replays it.
  std::string scriptPath;
  bool keepScript = false;  // keep it after a run that passed too
  int frameWidth = 320;
  int frameHeight = 480;
};

// Plays the run and prints what it did: events, game time and the visits per scene. Returns
// 0 when nothing failed, 1 when the game was left stuck (the failure, seed and script are
// printed); a crash prints the seed and the script's path before the process dies.
int runMonkey(const MonkeyOptions& options);
