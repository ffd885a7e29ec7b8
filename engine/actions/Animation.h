#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// A list of sprite frames shown one after another, each for the same delay. An animation with
// no frames is valid: it lasts no time and shows nothing.
class Animation : public Ref {
 public:
  static Animation* create();
  // Null frames are skipped with a log line.
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);

  void addSpriteFrame(SpriteFrame* frame);
  // Adds a frame showing a whole picture file.
  void addSpriteFrameWithFile(const std::string& file);

  // Seconds each frame is shown; a negative delay is logged and read as zero.
  void setDelayPerUnit(float seconds);
  float delayPerUnit() const { return delay_; }

  size_t frameCount() const { return frames_.size(); }
  SpriteFrame* frame(size_t index) const;
  // Frames × delay.
  float duration() const;

 private:
  Animation() = default;
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_ = 0;
};

}  // namespace engine
