#pragma once

#include <cstdarg>

#include "kit/VynButton.h"

// A menu that takes touches without swallowing them: it registers as a targeted delegate with
// priority 0, so a touch that starts on one of its items still reaches every other handler.
class VynMenuPanel : public VynButton {
 public:
  static VynMenuPanel* create() { return makeMenu<VynMenuPanel>({}); }
  // The items of a list that ends with a null item.
  template <class... Items>
  static VynMenuPanel* create(engine::MenuItem* first, Items... rest) {
    return makeMenu<VynMenuPanel>(untilNull({first, rest...}));
  }
  static VynMenuPanel* createWithItems(engine::MenuItem* first, va_list rest);
  static VynMenuPanel* createWithArray(engine::Array* items) { return makeMenu<VynMenuPanel>(itemsOf(items)); }
  template <class... Items>
  static VynMenuPanel* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* first, Items... rest) {
    VynMenuPanel* panel = create(first, rest...);
    if (panel) {
      panel->setPosition(engine::Vec2(x, y));
      if (parent) parent->addChild(panel, 0);
    }
    return panel;
  }

 protected:
  void registerWithTouchDispatcher() override;

 private:
  static std::vector<engine::MenuItem*> untilNull(std::initializer_list<engine::MenuItem*> items);
};
