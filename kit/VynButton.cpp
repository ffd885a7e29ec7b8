/*
 * Builds menus from one item or from an array of items.
 */
#include "kit/VynButton.h"

VynButton* VynButton::btnAdd(engine::MenuItem* item, engine::Node* parent) {
  VynButton* menu = makeMenu<VynButton>({item});
  // Without a parent the menu is returned unattached.
  if (menu && parent) parent->addChild(menu, 0);
  return menu;
}

VynButton* VynButton::btnAddWithArray(engine::Array* items) { return makeMenu<VynButton>(itemsOf(items)); }

std::vector<engine::MenuItem*> VynButton::itemsOf(engine::Array* array) {
  std::vector<engine::MenuItem*> items;
  if (!array) return items;
  for (engine::Ref* object : array->objects()) {
    // Objects that are not menu items are skipped; a null array gives an empty list.
    if (auto* item = dynamic_cast<engine::MenuItem*>(object)) items.push_back(item);
  }
  return items;
}
