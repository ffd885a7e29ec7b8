/*
 * Keeps a list of observers and calls the matching ones directly, in the order they were added,
 * before postNotification() returns. Targets are stored as plain pointers without a retain, so
 * each must be removed before it is destroyed.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(Ref* target, NotificationSelector selector, const std::string& name,
                                     Ref* sender) {
  // The first registration of a target for a name stays; a second is ignored, even with another
  // selector or sender.
  for (const Observer& o : observers_) {
    if (o.target == target && o.name == name) return;
  }
  observers_.push_back(Observer{target, selector, name, sender});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.target == target && o.name == name; }),
                   observers_.end());
}

void NotificationCenter::removeAllObservers(Ref* target) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.target == target; }),
                   observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // A callback may add or remove observers, which would upset a loop over observers_ itself. One
  // added during the post waits for the next.
  const std::vector<Observer> snapshot = observers_;
  for (const Observer& o : snapshot) {
    // Skips an observer that an earlier callback of this same post has removed.
    const bool stillObserving = std::any_of(observers_.begin(), observers_.end(), [&](const Observer& live) {
      return live.target == o.target && live.name == o.name;
    });
    // An observer registered without a sender accepts any object; otherwise the posted object must
    // be that very sender.
    if (o.name == name && stillObserving && (!o.sender || o.sender == object)) {
      (o.target->*o.selector)(object);
    }
  }
}

}  // namespace engine
