#pragma once

#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"

// A treatment scene that shows the patient's face and carries the phase frame around its tools.
using FacePhaseScene = PhaseScene<FaceScene>;

extern template class PhaseScene<FaceScene>;
