/*
 * Keeps two collections: started_ is the full history, while active_ holds only effects that still
 * play, with their remaining time. start() fills both, stop() and advance() remove from active_
 * alone, and clear() empties both and restarts the ids.
 */
#include "engine/audio/EffectRegistry.h"

namespace engine {

unsigned EffectRegistry::start(const std::string& file, bool loop, double seconds) {
  const unsigned id = nextId_;
  // When the increment would wrap to 0 the next id becomes 1, keeping 0 free to mean no effect.
  nextId_ = nextId_ + 1 == 0 ? 1 : nextId_ + 1;
  started_.push_back({id, file, loop});
  // A length of 0 leaves the effect in the history only, even when looping.
  if (seconds > 0) {
    active_[id] = Active{seconds, loop, false};
  }
  return id;
}

bool EffectRegistry::stop(unsigned id) { return active_.erase(id) != 0; }

bool EffectRegistry::pause(unsigned id) {
  const auto found = active_.find(id);
  if (found == active_.end()) {
    return false;
  }
  found->second.paused = true;
  return true;
}

bool EffectRegistry::resume(unsigned id) {
  const auto found = active_.find(id);
  if (found == active_.end()) {
    return false;
  }
  found->second.paused = false;
  return true;
}

std::vector<unsigned> EffectRegistry::advance(double seconds) {
  std::vector<unsigned> ended;
  if (!(seconds > 0)) {
    return ended;
  }
  for (auto entry = active_.begin(); entry != active_.end();) {
    Active& effect = entry->second;
    if (!effect.loop && !effect.paused) {
      effect.remaining -= seconds;
    }
    // A looping effect keeps the positive length it started with, so this never ends it.
    if (effect.remaining <= 0) {
      ended.push_back(entry->first);
      entry = active_.erase(entry);
    } else {
      ++entry;
    }
  }
  return ended;
}

bool EffectRegistry::isLooping(unsigned id) const {
  const auto found = active_.find(id);
  return found != active_.end() && found->second.loop;
}

bool EffectRegistry::isPaused(unsigned id) const {
  const auto found = active_.find(id);
  return found != active_.end() && found->second.paused;
}

std::vector<unsigned> EffectRegistry::playing() const {
  std::vector<unsigned> ids;
  ids.reserve(active_.size());
  // The map iterates by ascending id, which is start order while ids count upwards.
  for (const auto& entry : active_) {
    ids.push_back(entry.first);
  }
  return ids;
}

void EffectRegistry::clear() {
  started_.clear();
  active_.clear();
  nextId_ = 1;
}

}  // namespace engine
