/*
 * Drives a menu with one item through the director's touch entry point, to check what becomes of a
 * press when the menu's touches are switched off and on again. The fixture runs a scene holding
 * the menu, and the item counts its activations, so a press shows up as a number.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

using engine::Director;
using engine::TouchPhase;

namespace {

// An item that counts its presses.
class CountingItem : public engine::MenuItem {
 public:
  static CountingItem* create() {
    auto* item = engine::createAutoreleased<CountingItem>();
    item->setContentSize(engine::Size(40, 40));
    return item;
  }
  // Replaces the base behaviour, so the count is the sole effect of an activation.
  void activate() override { ++presses; }
  int presses = 0;
};

class MenuTouchTest : public ::testing::Test {
 protected:
  // Frame and design resolution are equal, so one pixel is one point: the touch at (170, 230) lies
  // 10 right of and 10 above the centre (160, 240), inside the 40 x 40 item.
  void SetUp() override {
    Director::shared().reset();
    Director::shared().view().setFrameSize(engine::Size(320, 480));
    Director::shared().view().setDesignResolution(engine::Size(320, 480));
    item_ = CountingItem::create();
    menu_ = engine::Menu::createWithItems({item_});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(menu_);
    Director::shared().runWithScene(scene);
  }
  void TearDown() override { Director::shared().reset(); }

  // Inside the item, which starts at the menu's position, the window centre (pixel rows run downwards).
  void touch(TouchPhase phase) { Director::shared().handleTouch(phase, 0, engine::Vec2(170, 230)); }
  void press() {
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
  }

  CountingItem* item_ = nullptr;
  engine::Menu* menu_ = nullptr;
};

TEST_F(MenuTouchTest, TouchesSwitchedOffDuringAPressCancelItAndLaterPressesWork) {
  touch(TouchPhase::Began);
  ASSERT_TRUE(menu_->isTracking());
  ASSERT_TRUE(item_->isSelected());
  menu_->setTouchEnabled(false);
  EXPECT_FALSE(menu_->isTracking());
  EXPECT_FALSE(item_->isSelected());
  touch(TouchPhase::Ended);  // the end of that press reaches no one
  EXPECT_EQ(item_->presses, 0);

  // The first press shows that no tracking state is left from the cancelled one, the second that a
  // normal press ends cleanly too.
  menu_->setTouchEnabled(true);
  press();
  EXPECT_EQ(item_->presses, 1);
  press();
  EXPECT_EQ(item_->presses, 2);
}

TEST_F(MenuTouchTest, SwitchingTouchesOffWithoutAPressChangesNothingElse) {
  menu_->setTouchEnabled(false);
  press();
  EXPECT_EQ(item_->presses, 0);
  menu_->setTouchEnabled(true);
  press();
  EXPECT_EQ(item_->presses, 1);
}

}  // namespace
