/*
 * Decides by horizontal distance alone whether a press is a tap or a drag. touchBegan records the
 * starting x, touchMoved the latest one, and touchEnded hands both with the release x to
 * acceptsTap. An accepted press on a selected item goes on to VynButton as an ended touch, any
 * other tracked one as a cancelled touch.
 */
#include "kit/VynScrollingMenu.h"

#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"

VynScrollingMenu* VynScrollingMenu::createWithItems(engine::MenuItem* first, va_list rest) {
  std::vector<engine::MenuItem*> items;
  // Only a null item ends this loop, so the caller's list must close with one; a null `first`
  // gives an empty menu.
  for (engine::MenuItem* item = first; item; item = va_arg(rest, engine::MenuItem*)) items.push_back(item);
  return makeMenu<VynScrollingMenu>(items);
}

std::vector<engine::MenuItem*> VynScrollingMenu::untilNull(std::initializer_list<engine::MenuItem*> items) {
  std::vector<engine::MenuItem*> result;
  for (engine::MenuItem* item : items) {
    if (!item) break;
    result.push_back(item);
  }
  return result;
}

bool VynScrollingMenu::acceptsTap(float begin, float end, float lastMove) {
  // With begin 100 and lastMove 120, an end of 114 taps and 115 does not; an end of 60 gives -40
  // and taps.
  if (lastMove > begin) return end - begin < 15;
  if (lastMove < begin) return end == begin || begin - end < 15;
  return true;
}

bool VynScrollingMenu::touchBegan(engine::Touch* touch) {
  beginLocation_ = touch->location();
  beginX_ = beginLocation_.x;
  return VynButton::touchBegan(touch);
}

void VynScrollingMenu::touchMoved(engine::Touch* touch) {
  if (!isTracking()) {
    engine::log("[Menu ccTouchMoved] -- invalid state");
    return;
  }
  const engine::Vec2 location = touch->location();
  lastMoveX_ = location.x;
  VynButton::touchMoved(touch);
}

void VynScrollingMenu::touchEnded(engine::Touch* touch) {
  if (!isTracking()) {
    engine::log("[Menu ccTouchEnded] -- invalid state");
    return;
  }
  endLocation_ = touch->location();
  endX_ = endLocation_.x;
  if (selectedItem() && acceptsTap(beginX_, endX_, lastMoveX_)) {
    // Stored before the forward, because the item is activated inside that call.
    getposX = endLocation_.x;
    getposY = endLocation_.y;
    VynButton::touchEnded(touch);  // un-highlights, waits again and activates the item
  } else {
    VynButton::touchCancelled(touch);  // un-highlights and waits again
  }
}

void VynScrollingMenu::touchCancelled(engine::Touch* touch) {
  // The menu's own exit cancels a press it still tracks; anything else is a stray call.
  if (!isTracking()) engine::log("[Menu ccTouchCancelled] -- invalid state");
  VynButton::touchCancelled(touch);
}
