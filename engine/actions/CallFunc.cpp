/*
 * Makes instant actions that call back into other code from update(), ignoring progress. The
 * factories refuse a null target, null selector or empty function, so update() calls without
 * checking. CallFunc and CallFuncN turn a selector into a stored function, while CallFuncND keeps
 * target, selector and data apart.
 */
#include "engine/actions/CallFunc.h"

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(Ref* target, CallSelector selector) {
  if (!target || !selector) {
    log("CallFunc: needs a target and a selector; no action made");
    return nullptr;
  }
  auto* action = new CallFunc([target, selector] { (target->*selector)(); });
  // The lambda holds only a raw pointer; this reference is what keeps the target alive, so the two
  // must be set together.
  action->callTarget_ = target;
  return autoreleased(action);
}

CallFunc* CallFunc::create(std::function<void()> function) {
  if (!function) {
    log("CallFunc: empty function; no action made");
    return nullptr;
  }
  return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::update(float) { function_(); }

CallFuncN* CallFuncN::create(Ref* target, NodeSelector selector) {
  if (!target || !selector) {
    log("CallFuncN: needs a target and a selector; no action made");
    return nullptr;
  }
  auto* action = new CallFuncN([target, selector](Node* node) { (target->*selector)(node); });
  action->callTarget_ = target;
  return autoreleased(action);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  if (!function) {
    log("CallFuncN: empty function; no action made");
    return nullptr;
  }
  return autoreleased(new CallFuncN(std::move(function)));
}

// target_ is the node running the action, not the object the selector is called on.
void CallFuncN::update(float) { function_(target_); }

CallFuncND* CallFuncND::create(Ref* target, NodeDataSelector selector, void* data) {
  if (!target || !selector) {
    log("CallFuncND: needs a target and a selector; no action made");
    return nullptr;
  }
  return autoreleased(new CallFuncND(target, selector, data));
}

// The data pointer is passed on untouched; its owner must keep it valid until the call.
void CallFuncND::update(float) { (callTarget_.get()->*selector_)(target_, data_); }

}  // namespace engine
