#pragma once

#include <vector>

#include "engine/input/TouchDelegate.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Hands touches to delegates. Targeted delegates come first, in ascending priority (equal
// priorities in the order they registered); one that claims a touch on began receives its moves
// and end, and a swallowing one takes it away from every later delegate. The standard delegates
// then receive, in ascending priority, the set of touches that is left. Delegates added during
// dispatch take part from the next event; removed ones stop at once.
class TouchDispatcher {
 public:
  static constexpr int kMenuPriority = -128;

  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void addStandardDelegate(TouchDelegate* delegate, int priority);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  bool hasDelegate(const TouchDelegate* delegate) const;

  // Off while a scene transition runs; a touch that ends meanwhile loses its claim unannounced.
  void setDispatchEvents(bool on) { enabled_ = on; }
  bool isDispatchingEvents() const { return enabled_; }

  void dispatch(TouchPhase phase, const TouchSet& touches);

 private:
  struct Handler {
    TouchDelegate* delegate;
    int priority;
    bool targeted;
    bool swallows;
    unsigned long long order;
    std::vector<Touch*> claimed;
    bool dead;
  };

  void dispatchTargeted(Handler& handler, TouchPhase phase, TouchSet& remaining);
  void dispatchStandard(Handler& handler, TouchPhase phase, const TouchSet& remaining);
  void forgetClaims(const TouchSet& touches);
  void add(Handler handler);
  void applyPendingChanges();

  std::vector<Handler> handlers_;
  std::vector<Handler> pendingAdds_;
  bool dispatching_ = false;
  bool enabled_ = true;
  unsigned long long nextOrder_ = 0;
};

}  // namespace engine
