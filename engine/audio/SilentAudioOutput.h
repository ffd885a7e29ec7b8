#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

// An output that pulls nothing: the mixer only renders when someone calls it by hand.
// Used by the headless runner and by tests.
class SilentAudioOutput : public AudioOutput {
 public:
  bool open(Mixer& mixer) override;
  void close() override;
  const char* name() const override { return "silent"; }
};

}  // namespace engine
