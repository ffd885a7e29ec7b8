#pragma once

#include "common/SceneRoute.h"

// The scene the game opens on.
constexpr SceneRoute kFirstScene = SceneRoute::Title;

// Puts the game's own scenes behind every route. The start-up does this before the first scene;
// a test that builds a single scene does it too, so the scene's buttons lead where they do in
// the game.
void installGameRoutes();
