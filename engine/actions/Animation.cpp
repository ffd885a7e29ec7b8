/*
 * Holds the ordered frames and the one delay they share, from which duration() is worked out on
 * each call. Both ways of adding a frame skip a null one with a log line, so the stored list has
 * no null entries and a skipped frame takes no time.
 */
#include "engine/actions/Animation.h"

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create() { return autoreleased(new Animation()); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
  auto* animation = new Animation();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->setDelayPerUnit(delayPerFrame);
  return autoreleased(animation);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log("Animation: a frame is null; skipped");
    return;
  }
  // The same frame may be added again; each entry takes its own delay.
  frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  SpriteFrame* frame = SpriteFrame::createWithFile(file);
  if (!frame) {
    log("Animation: no frame for picture '%s'; skipped", file.c_str());
    return;
  }
  frames_.emplace_back(frame);
}

void Animation::setDelayPerUnit(float seconds) { delay_ = checkedDuration(seconds, "Animation"); }

// Null for an index past the end.
SpriteFrame* Animation::frame(size_t index) const { return index < frames_.size() ? frames_[index].get() : nullptr; }

// Multiplied in double and rounded to float once: 4 frames of 0.25 s last 1 s.
float Animation::duration() const { return static_cast<float>(static_cast<double>(delay_) * frames_.size()); }

}  // namespace engine
