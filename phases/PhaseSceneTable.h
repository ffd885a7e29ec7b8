#pragma once

#include "phases/PhaseSceneSettings.h"

// The frame of each treatment scene, side by side.
namespace phase_frames {

const PhaseSceneSettings& helloWorld();
const PhaseSceneSettings& fase2();
const PhaseSceneSettings& fase3();
const PhaseSceneSettings& lumafenPhase5();
const PhaseSceneSettings& fase4();

}  // namespace phase_frames
