#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// One sound being played by the mixer: its samples, where it is, how loud, whether it loops
// or is held. A one-shot voice is finished once it has played its last frame.
class Voice {
 public:
  Voice(std::shared_ptr<const PcmBuffer> sound, float volume, bool loop);

  // Adds the next `frames` frames, scaled by the volume, to the interleaved stereo `out`.
  // A paused or finished voice adds nothing and does not move.
  void mixInto(float* out, size_t frames);

  void setVolume(float volume) { volume_ = volume; }
  float volume() const { return volume_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void rewind() { position_ = 0; }
  bool loops() const { return loop_; }
  bool finished() const { return !loop_ && position_ >= sound_->frames(); }
  size_t position() const { return position_; }

 private:
  std::shared_ptr<const PcmBuffer> sound_;
  size_t position_ = 0;
  float volume_;
  bool loop_;
  bool paused_ = false;
};

}  // namespace engine
