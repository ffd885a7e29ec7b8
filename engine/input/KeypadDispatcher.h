#pragma once

#include <vector>

namespace engine {

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

// Hands the back and menu keys to every registered delegate, in the order they registered.
class KeypadDispatcher {
 public:
  // Off while a scene transition runs: a key then reaches neither scene, but the game still
  // takes it (the platform must not act on it, e.g. close the app).
  void setDispatchEvents(bool on) { enabled_ = on; }
  bool isDispatchingEvents() const { return enabled_; }

  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  bool hasDelegate(const KeypadDelegate* delegate) const;
  // True when the game takes the key: at least one delegate is registered.
  bool dispatchBack();
  bool dispatchMenu();

 private:
  template <class Call>
  bool dispatch(Call call);

  std::vector<KeypadDelegate*> delegates_;
  bool enabled_ = true;
};

}  // namespace engine
