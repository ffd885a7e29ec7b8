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
  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  bool hasDelegate(const KeypadDelegate* delegate) const;
  // True when at least one delegate received the key.
  bool dispatchBack();
  bool dispatchMenu();

 private:
  template <class Call>
  bool dispatch(Call call);

  std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
