#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Callbacks are member functions of a Ref-derived target, stored as pointers to members of Ref.
// Equal selectors compare equal, which lets the scheduler find a timer it already has.
using TimerSelector = void (Ref::*)(float);
using MenuSelector = void (Ref::*)(Ref*);
using CallSelector = void (Ref::*)();
using NodeSelector = void (Ref::*)(Node*);
using NodeDataSelector = void (Ref::*)(Node*, void*);
using NotificationSelector = void (Ref::*)(Ref*);

// Convert a member function of a derived class to the stored form.
template <class T>
TimerSelector timerSelector(void (T::*member)(float)) {
  return static_cast<TimerSelector>(member);
}
template <class T>
MenuSelector menuSelector(void (T::*member)(Ref*)) {
  return static_cast<MenuSelector>(member);
}
template <class T>
CallSelector callSelector(void (T::*member)()) {
  return static_cast<CallSelector>(member);
}
template <class T>
NodeSelector nodeSelector(void (T::*member)(Node*)) {
  return static_cast<NodeSelector>(member);
}
template <class T>
NodeDataSelector nodeDataSelector(void (T::*member)(Node*, void*)) {
  return static_cast<NodeDataSelector>(member);
}

}  // namespace engine
