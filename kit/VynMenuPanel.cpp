/*
 * Gathers null-terminated item lists into a vector for makeMenu, and registers the panel for
 * touches without swallowing them.
 */
#include "kit/VynMenuPanel.h"

#include "engine/director/Director.h"

VynMenuPanel* VynMenuPanel::createWithItems(engine::MenuItem* first, va_list rest) {
  std::vector<engine::MenuItem*> items;
  // The list must end with a null MenuItem pointer, since nothing else stops va_arg; a null first
  // item reads no arguments.
  for (engine::MenuItem* item = first; item; item = va_arg(rest, engine::MenuItem*)) items.push_back(item);
  return makeMenu<VynMenuPanel>(items);
}

void VynMenuPanel::registerWithTouchDispatcher() {
  engine::Director::shared().touchDispatcher().addTargetedDelegate(this, 0, false);
}

std::vector<engine::MenuItem*> VynMenuPanel::untilNull(std::initializer_list<engine::MenuItem*> items) {
  std::vector<engine::MenuItem*> result;
  for (engine::MenuItem* item : items) {
    // Items after the first null are dropped: (a, null, b) gives just a.
    if (!item) break;
    result.push_back(item);
  }
  return result;
}
