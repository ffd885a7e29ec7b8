/*
 * Adds a sound's samples to what the output buffer already holds, in runs that stop at the end of
 * the sound or of the request.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <utility>

namespace engine {

// A null sound becomes an empty buffer, so the other methods can use sound_ without a null test.
Voice::Voice(std::shared_ptr<const PcmBuffer> sound, float volume, bool loop)
    : sound_(sound ? std::move(sound) : std::make_shared<const PcmBuffer>()), volume_(volume), loop_(loop) {}

void Voice::mixInto(float* out, size_t frames) {
  const size_t length = sound_->frames();
  if (paused_ || length == 0) {
    return;
  }
  const float* samples = sound_->data();
  while (frames > 0 && !finished()) {
    if (position_ >= length) {
      position_ = 0;
    }
    // With a length of 100, position 90 and 30 frames wanted, a looping voice adds 10, wraps to 0
    // and adds 20.
    const size_t count = std::min(frames, length - position_);
    const float* from = samples + position_ * PcmBuffer::kChannels;
    for (size_t i = 0; i < count * PcmBuffer::kChannels; ++i) {
      out[i] += from[i] * volume_;
    }
    out += count * PcmBuffer::kChannels;
    frames -= count;
    position_ += count;
  }
}

}  // namespace engine
