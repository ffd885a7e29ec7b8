/*
 * Keeps a list of delegates and passes each back or menu key to them through one shared
 * dispatch().
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  // A second registration is ignored, so a delegate hears each key once.
  if (delegate && !hasDelegate(delegate)) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
  return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

template <class Call>
bool KeypadDispatcher::dispatch(Call call) {
  if (!enabled_) return !delegates_.empty();
  // A handler may change scene and so unregister delegates: walk a copy and skip the removed.
  const std::vector<KeypadDelegate*> snapshot = delegates_;
  for (KeypadDelegate* delegate : snapshot) {
    // Only the pointer is compared, so a delegate that was unregistered and destroyed by an
    // earlier handler is not touched.
    if (hasDelegate(delegate)) call(delegate);
  }
  // Judged by the copy: the key counts as taken even if the handlers unregistered everyone.
  return !snapshot.empty();
}

bool KeypadDispatcher::dispatchBack() {
  return dispatch([](KeypadDelegate* d) { d->keyBackClicked(); });
}

bool KeypadDispatcher::dispatchMenu() {
  return dispatch([](KeypadDelegate* d) { d->keyMenuClicked(); });
}

}  // namespace engine
