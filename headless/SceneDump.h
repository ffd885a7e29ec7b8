#pragma once

#include <string>

// The scene graph and the game state as one JSON object: the running scene's name (during a
// transition, the incoming one), the game clock, the shared game values, what the audio engine
// plays, what was handed to the outside world, and every node with its geometry.
std::string dumpSceneAndState(double gameTime);
