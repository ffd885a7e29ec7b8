/*
 * Routes touch events through one sorted list of handlers, targeted ones before standard ones.
 * dispatch() works on a copy of the touch set, from which swallowing targeted handlers remove what
 * they claim, and the standard handlers get the rest. Claims are stored per handler from began
 * until the touch ends or is cancelled. Delegates may register and unregister from inside a
 * callback: the list keeps its size and order while dispatching_ is set, and applyPendingChanges()
 * brings it up to date afterwards.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace engine {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  add(Handler{delegate, priority, true, swallowsTouches, 0, {}, false});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
  add(Handler{delegate, priority, false, false, 0, {}, false});
}

void TouchDispatcher::add(Handler handler) {
  // Dead handlers do not count as registered, so a delegate removed during a dispatch can be added
  // again in the same one; it then starts without its old claims.
  if (!handler.delegate || hasDelegate(handler.delegate)) return;
  // Numbered before the pending check, so delegates added during a dispatch still sort by when
  // they registered.
  handler.order = nextOrder_++;
  // Growing handlers_ now could reallocate it and invalidate the Handler reference that the
  // running dispatch holds.
  if (dispatching_) {
    pendingAdds_.push_back(handler);
    return;
  }
  handlers_.push_back(handler);
  applyPendingChanges();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  for (Handler& h : handlers_) {
    // Marked, not erased, because the dispatch loop may be in the middle of this list; the mark
    // alone stops further calls.
    if (h.delegate == delegate) h.dead = true;
  }
  // The dispatch loop does not walk the pending list, so entries here can be erased at once.
  pendingAdds_.erase(std::remove_if(pendingAdds_.begin(), pendingAdds_.end(),
                                    [delegate](const Handler& h) { return h.delegate == delegate; }),
                     pendingAdds_.end());
  if (!dispatching_) applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
  for (Handler& h : handlers_) h.dead = true;
  pendingAdds_.clear();
  if (!dispatching_) applyPendingChanges();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
  auto live = [delegate](const Handler& h) { return h.delegate == delegate && !h.dead; };
  return std::any_of(handlers_.begin(), handlers_.end(), live) ||
         std::any_of(pendingAdds_.begin(), pendingAdds_.end(), live);
}

// Must not run during a dispatch, since it erases, inserts and reorders the handlers being walked.
void TouchDispatcher::applyPendingChanges() {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.dead; }),
                  handlers_.end());
  handlers_.insert(handlers_.end(), pendingAdds_.begin(), pendingAdds_.end());
  pendingAdds_.clear();
  // Targeted first, then standard; each by priority, then by registration.
  std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
    // A targeted handler with priority 5 still comes before a standard one with priority -10;
    // priorities are compared only within a kind.
    if (a.targeted != b.targeted) return a.targeted;
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.order < b.order;
  });
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
  if (!enabled_ && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) {
    forgetClaims(touches);
    return;
  }
  // A dispatch started from inside a callback is dropped, not queued. A touch that begins while
  // dispatch is off is claimed by nobody, so no targeted delegate hears of its later moves.
  if (!enabled_ || touches.empty() || dispatching_) return;
  dispatching_ = true;
  // Swallowing shrinks this copy for the handlers that follow and leaves the caller's set as it
  // was.
  TouchSet remaining = touches;
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].dead) continue;
    if (handlers_[i].targeted) {
      dispatchTargeted(handlers_[i], phase, remaining);
    } else if (!remaining.empty()) {
      dispatchStandard(handlers_[i], phase, remaining);
    }
  }
  dispatching_ = false;
  applyPendingChanges();
}

// A finger lifted while dispatch is off is not told to anyone, but it is gone: a later touch
// (possibly allocated at the same address) must not inherit its claim.
void TouchDispatcher::forgetClaims(const TouchSet& touches) {
  // All handlers are searched, because targeted delegates that do not swallow can hold claims on
  // the same touch.
  for (Handler& handler : handlers_) {
    std::vector<Touch*>& claimed = handler.claimed;
    auto lifted = [&touches](Touch* touch) { return std::find(touches.begin(), touches.end(), touch) != touches.end(); };
    claimed.erase(std::remove_if(claimed.begin(), claimed.end(), lifted), claimed.end());
  }
}

void TouchDispatcher::dispatchTargeted(Handler& handler, TouchPhase phase, TouchSet& remaining) {
  TouchDelegate* delegate = handler.delegate;
  for (auto it = remaining.begin(); it != remaining.end();) {
    Touch* touch = *it;
    bool claimed = false;
    if (phase == TouchPhase::Began) {
      claimed = delegate->touchBegan(touch);
      // A delegate that unregistered itself inside touchBegan gets no claim recorded.
      if (claimed && !handler.dead) handler.claimed.push_back(touch);
    } else {
      auto found = std::find(handler.claimed.begin(), handler.claimed.end(), touch);
      claimed = found != handler.claimed.end();
      if (claimed) {
        // The claim is erased before the callback, so `found` is not used after delegate code has
        // run.
        if (phase != TouchPhase::Moved) handler.claimed.erase(found);
        if (phase == TouchPhase::Moved) delegate->touchMoved(touch);
        if (phase == TouchPhase::Ended) delegate->touchEnded(touch);
        if (phase == TouchPhase::Cancelled) delegate->touchCancelled(touch);
      }
    }
    // The callback may have removed this delegate, and perhaps destroyed it, so it must not be
    // called for the remaining touches.
    if (handler.dead) return;
    if (claimed && handler.swallows) {
      // erase() returns the next touch, so the iterator advances only in the other branch.
      it = remaining.erase(it);
    } else {
      ++it;
    }
  }
}

// Sends the whole set in one call and checks no claims, as swallowed touches have already been
// taken out.
void TouchDispatcher::dispatchStandard(Handler& handler, TouchPhase phase, const TouchSet& remaining) {
  switch (phase) {
    case TouchPhase::Began: handler.delegate->touchesBegan(remaining); break;
    case TouchPhase::Moved: handler.delegate->touchesMoved(remaining); break;
    case TouchPhase::Ended: handler.delegate->touchesEnded(remaining); break;
    case TouchPhase::Cancelled: handler.delegate->touchesCancelled(remaining); break;
  }
}

}  // namespace engine
