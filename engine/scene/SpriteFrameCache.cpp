/*
 * Stores frames by name in one process-wide map that additions, lookups and removals share.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  // A null frame leaves an existing entry as it was; a frame added under a used name replaces the
  // old one.
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAll() { frames_.clear(); }

}  // namespace engine
