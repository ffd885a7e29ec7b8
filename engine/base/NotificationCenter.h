#pragma once

#include <string>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {

// Named notifications for loosely coupled parts: an observer asks to be called with the
// posted object whenever a name is posted.
class NotificationCenter {
 public:
  static NotificationCenter& shared();

  void addObserver(Ref* target, NotificationSelector selector, const std::string& name, Ref* sender = nullptr);
  void removeObserver(Ref* target, const std::string& name);
  void removeAllObservers(Ref* target);
  void postNotification(const std::string& name, Ref* object = nullptr);
  size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    Ref* target;
    NotificationSelector selector;
    std::string name;
    Ref* sender;
  };
  std::vector<Observer> observers_;
};

}  // namespace engine
