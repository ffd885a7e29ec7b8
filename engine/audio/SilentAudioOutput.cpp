/*
 * Keeps no reference to the mixer, so close() has nothing to undo.
 */
#include "engine/audio/SilentAudioOutput.h"

namespace engine {

bool SilentAudioOutput::open(Mixer&) { return true; }

void SilentAudioOutput::close() {}

}  // namespace engine
