#pragma once

#include <string>

#include "phases/PhaseScene.h"

// What a framed face scene shows, read from its nodes and the audio engine the way a tester
// would see and hear it.
namespace patient_probe {

// The expression the face shows, told by its eyebrows, eyelids and nose; "normal" while the
// face is neutral. Valid from 0.12 s after the expression started.
std::string face(const FaceScene& scene);
// Tool-hold mode: the next button parked off screen and the gear out of reach.
bool frameHidden(const PhaseScene<FaceScene>& scene);
// Whether an effect of `file` started so far still plays.
bool effectPlaying(const std::string& file);

}  // namespace patient_probe
