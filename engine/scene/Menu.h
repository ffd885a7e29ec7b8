#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// A container of menu items that turns touches into presses. It is placed by its lower-left
// corner and defaults to the window centre, so an item at (0, 0) sits at the menu's position.
// It registers as a targeted, swallowing delegate with the menu priority.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithItems(const std::vector<MenuItem*>& items);
  bool init() override;
  bool initWithItems(const std::vector<MenuItem*>& items);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // A menu passes its opacity and colour to its items.
  void setOpacity(unsigned char opacity) override;
  void setColor(const Color3B& color) override;

  void alignItemsHorizontallyWithPadding(float padding);
  void alignItemsVerticallyWithPadding(float padding);

  // Switching touches off ends a press the menu still tracks, as leaving the stage does: the
  // dispatcher forgets the touch, so its end would never arrive and the menu would wait for ever.
  void setTouchEnabled(bool enabled) override;

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void onExit() override;

  MenuItem* selectedItem() const { return selected_; }
  // True from a claimed press until its end or cancel; false while the menu waits for one.
  bool isTracking() const { return tracking_; }

 protected:
  void registerWithTouchDispatcher() override;
  MenuItem* itemForTouch(Touch* touch) const;
  bool isShownOnScreen() const;

 private:
  void select(MenuItem* item);

  MenuItem* selected_ = nullptr;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace engine
