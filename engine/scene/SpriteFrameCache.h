#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// Sprite frames by name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no frame has that name.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeAll();
  size_t size() const { return frames_.size(); }

 private:
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
