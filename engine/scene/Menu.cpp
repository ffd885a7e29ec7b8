/*
 * Follows one touch at a time over a set of items and fires the item under it on release.
 * touchBegan() claims a touch only if it lands on a usable item; touchMoved() shifts the highlight
 * as the finger slides, and touchEnded() activates whatever is still highlighted. Changes of
 * highlight go through select(), which keeps the old and new item's state in step. Disabling
 * touches or leaving the stage cancels the press without activating anything.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
  return createWith<Menu>(&Menu::initWithItems, items);
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  const Size win = Director::shared().winSize();
  setPosition(Vec2(win.width / 2, win.height / 2));
  for (MenuItem* item : items) {
    // Null entries are skipped, so a list may hold items that could not be made.
    if (item) addChild(item);
  }
  return true;
}

void Menu::registerWithTouchDispatcher() {
  Director::shared().touchDispatcher().addTargetedDelegate(this, TouchDispatcher::kMenuPriority, true);
}

void Menu::setOpacity(unsigned char opacity) {
  Layer::setOpacity(opacity);
  for (Node* child : children()) child->setOpacity(opacity);
}

void Menu::setColor(const Color3B& color) {
  Layer::setColor(color);
  for (Node* child : children()) child->setColor(color);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  // Starts one padding short because the loop adds one per item, though gaps lie only between
  // them. Three items 100 wide with padding 10 give 320, so x starts at -160 and the centres fall
  // at -110, 0 and 110. This relies on items anchored at their centre.
  float width = -padding;
  for (Node* child : children()) width += child->contentSize().width * child->scaleX() + padding;
  float x = -width / 2;
  for (Node* child : children()) {
    const float itemWidth = child->contentSize().width * child->scaleX();
    child->setPosition(Vec2(x + itemWidth / 2, 0));
    x += itemWidth + padding;
  }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : children()) height += child->contentSize().height * child->scaleY() + padding;
  // Runs from the top down, so the first child is the highest: two items 40 high with padding 10
  // give 90, and centres at 25 and -25.
  float y = height / 2;
  for (Node* child : children()) {
    const float itemHeight = child->contentSize().height * child->scaleY();
    child->setPosition(Vec2(0, y - itemHeight / 2));
    y -= itemHeight + padding;
  }
}

// A hidden ancestor hides the menu too, so the whole parent chain is checked.
bool Menu::isShownOnScreen() const {
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  const Vec2 local = convertToNodeSpace(touch->location());
  const auto& items = children();
  // Topmost first: the last drawn item wins.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  if (selected_ == item) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (selected_) selected_->selected();
}

bool Menu::touchBegan(Touch* touch) {
  // A second finger is refused while the first is tracked.
  if (tracking_ || !enabled_ || !isRunning() || !isShownOnScreen()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  tracking_ = true;
  select(item);
  return true;
}

void Menu::touchMoved(Touch* touch) {
  // Off every item this selects null; sliding back onto one highlights it again.
  if (tracking_) select(itemForTouch(touch));
}

void Menu::touchEnded(Touch*) {
  tracking_ = false;
  MenuItem* item = selected_;
  if (!item) return;
  // Holds the item through unselected() and activate(), whose callback may remove it. The
  // highlight and tracking are cleared first, so the callback finds the menu at rest.
  RefPtr<MenuItem> keep(item);
  select(nullptr);
  item->activate();
}

void Menu::touchCancelled(Touch*) {
  tracking_ = false;
  select(nullptr);
}

void Menu::setTouchEnabled(bool enabled) {
  if (!enabled && tracking_) touchCancelled(nullptr);
  Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
  if (tracking_) touchCancelled(nullptr);
  Layer::onExit();
}

}  // namespace engine
