#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/PcmBuffer.h"
#include "engine/audio/Voice.h"

namespace engine {

// Mixes any number of voices into interleaved stereo float at PcmBuffer::kSampleRate.
// It renders only when asked, so an output device, or a test, pulls samples at its own pace.
// Every operation takes the mixer's lock: the device thread renders while the main thread
// starts and stops voices.
class Mixer {
 public:
  using VoiceId = uint32_t;

  // Starts a voice and returns its id (never 0). A null or empty sound gives a voice that
  // finishes at once.
  VoiceId play(std::shared_ptr<const PcmBuffer> sound, float volume, bool loop);
  void stop(VoiceId voice);
  void stopAll();
  void pause(VoiceId voice);
  void resume(VoiceId voice);
  void rewind(VoiceId voice);
  void setVolume(VoiceId voice, float volume);
  // Whether the voice still has something to play (a paused voice is active).
  bool isActive(VoiceId voice) const;
  size_t activeVoices() const;

  // Fills `out` with `frames` stereo frames: the sum of the voices, softly limited to (-1, 1).
  // Finished one-shot voices are dropped afterwards.
  void render(float* out, size_t frames);
  // Frames rendered since the mixer was made.
  uint64_t framesRendered() const;

 private:
  Voice* find(VoiceId voice);

  mutable std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  uint64_t framesRendered_ = 0;
};

}  // namespace engine
