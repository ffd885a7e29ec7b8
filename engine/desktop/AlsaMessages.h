#pragma once

namespace engine {

// Stops the system's ALSA library from printing its own diagnostics to stderr (on a machine
// without a sound card it prints several raw lines while SDL probes for a device). Whether a
// device opened is reported by the audio output itself, in one line of our log. Does nothing
// where ALSA is not installed; safe to call any number of times.
void silenceAlsaLibraryMessages();

}  // namespace engine
