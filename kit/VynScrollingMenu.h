#pragma once

#include <cstdarg>
#include <initializer_list>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "kit/VynButton.h"

// The menu of a scrollable strip: an ordinary tap menu, except that a press which ends 15 points
// or more from where it began, on the side its last move went to, is a drag and taps nothing.
// An accepted tap stores its release point (window points) in getposX / getposY first.
//
// The last move's x is kept from press to press: a press without move events is judged against
// the last move of an earlier press.
class VynScrollingMenu : public VynButton {
 public:
  static VynScrollingMenu* create() { return makeMenu<VynScrollingMenu>({}); }
  // The items of a list that ends with a null item.
  template <class... Items>
  static VynScrollingMenu* create(engine::MenuItem* first, Items... rest) {
    return makeMenu<VynScrollingMenu>(untilNull({first, rest...}));
  }
  static VynScrollingMenu* createWithItems(engine::MenuItem* first, va_list rest);
  static VynScrollingMenu* createWithArray(engine::Array* items) { return makeMenu<VynScrollingMenu>(itemsOf(items)); }

  // Whether a press that began at x `begin`, ended at `end` and last moved to `lastMove` taps.
  static bool acceptsTap(float begin, float end, float lastMove);

  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;
  void touchEnded(engine::Touch* touch) override;
  void touchCancelled(engine::Touch* touch) override;

 private:
  static std::vector<engine::MenuItem*> untilNull(std::initializer_list<engine::MenuItem*> items);

  engine::Vec2 beginLocation_;
  engine::Vec2 endLocation_;
  float beginX_ = 0;
  float endX_ = 0;
  float lastMoveX_ = 0;
};
