#pragma once

#include <vector>

namespace engine {

class Touch;
using TouchSet = std::vector<Touch*>;

// Receives touches from the dispatcher. A targeted delegate gets one touch at a time and claims
// it by returning true from touchBegan; a standard delegate gets every touch that is left.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;

  virtual bool touchBegan(Touch*) { return false; }
  virtual void touchMoved(Touch*) {}
  virtual void touchEnded(Touch*) {}
  virtual void touchCancelled(Touch*) {}

  virtual void touchesBegan(const TouchSet&) {}
  virtual void touchesMoved(const TouchSet&) {}
  virtual void touchesEnded(const TouchSet&) {}
  virtual void touchesCancelled(const TouchSet&) {}
};

}  // namespace engine
