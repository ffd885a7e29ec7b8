#pragma once

#include <utility>

#include "engine/base/Array.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "kit/VynNodeProperties.h"

// A menu: the touch-handling container of menu items. A button is a one-item menu whose
// position is the button's position.
class VynButton : public VynNodeProperties<engine::Menu> {
 public:
  // A menu holding only `item`, placed at (x, y) and added to `parent`; whatever follows `y`
  // is ignored (a second item is never added).
  template <class... Ignored>
  static VynButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y, Ignored&&...) {
    VynButton* menu = btnAdd(item, parent);
    if (menu) menu->setPosition(engine::Vec2(x, y));
    return menu;
  }
  // The same at the engine's default menu position, the middle of the window.
  static VynButton* btnAdd(engine::MenuItem* item, engine::Node* parent);
  static VynButton* btnAdd(engine::Node* parent, engine::MenuItem* item) { return btnAdd(item, parent); }
  // A menu holding every item of the array, not attached.
  static VynButton* btnAddWithArray(engine::Array* items);

  void applyTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
  bool fetchTouchEnable() const { return isTouchEnabled(); }
  void applyEnabled(bool enabled) { setEnabled(enabled); }
  bool fetchEnable() const { return isEnabled(); }
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
  void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

 protected:
  template <class T>
  static T* makeMenu(const std::vector<engine::MenuItem*>& items) {
    return engine::createWith<T>(&T::initWithItems, items);
  }
  static std::vector<engine::MenuItem*> itemsOf(engine::Array* array);
};
