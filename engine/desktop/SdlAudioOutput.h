#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Plays the mixer through an SDL audio device: SDL's audio thread calls back for samples and
// the mixer renders them under its lock. When no real device opens (a machine without a
// sound card), SDL's "dummy" driver is used instead, so the mixer still runs at device pace.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool open(Mixer& mixer) override;
  void close() override;
  const char* name() const override { return name_.c_str(); }

  bool isOpen() const { return device_ != 0; }
  // The SDL audio driver in use while open ("pulseaudio", "alsa", "dummy", ...), else empty.
  const std::string& driver() const { return driver_; }

 private:
  bool openWithCurrentDriver();
  static void fill(void* self, uint8_t* stream, int bytes);

  Mixer* mixer_ = nullptr;
  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  std::string driver_;
  std::string name_ = "sdl";
};

}  // namespace engine
