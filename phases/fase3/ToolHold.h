#pragma once

#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"

// What Fase3 does around every tool a child holds.
namespace fase3 {

using Scene = PhaseScene<FaceScene>;

// The face stops its motions and swells its cheeks again.
void faceOnPick(Scene& scene);
// The select sound, the frame in tool-hold mode and the random faces held.
void pickUp(Scene& scene);
// The frame back and the random faces going on.
void putBack(Scene& scene);

}  // namespace fase3
