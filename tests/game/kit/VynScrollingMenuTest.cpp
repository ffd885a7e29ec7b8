/*
 * Sends simulated touches to a one-item scrolling menu and checks which presses count as taps,
 * what an accepted tap records, and how the menu treats touches it must not act on. Most tests go
 * through press() or tap(): the menu judges the release, and an accepted item adds its number to
 * host->taps, which the tests read back. SetUp() builds a fresh menu for each test, but within a
 * test the menu remembers the x of its last move, so the order of presses matters. The last test
 * covers the creators instead.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "game/kit/StripFixture.h"
#include "kit/VynScrollingMenu.h"

namespace {

using engine::Vec2;

constexpr float kY = 240;

// One item of 200 × 100 at the window centre: it takes presses from x 60 to 260, y 190 to 290.
class VynScrollingMenuTest : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    menu = VynScrollingMenu::create(item(7, engine::Size(200, 100)), static_cast<engine::MenuItem*>(nullptr));
    host->addChild(menu);
  }

  // Down at x `begin`, a frame and a move to each x of `moves`, up at x `end`; whether it tapped.
  bool press(float begin, const std::vector<float>& moves, float end) {
    // Comparing sizes lets a test press many times without clearing taps: the answer is true only
    // if this press added an entry.
    const size_t before = host->taps.size();
    std::vector<Vec2> points;
    for (float x : moves) points.push_back(Vec2(x, kY));
    drag(Vec2(begin, kY), points, Vec2(end, kY));
    return host->taps.size() > before;
  }

  VynScrollingMenu* menu = nullptr;
};

TEST_F(VynScrollingMenuTest, APressTapsUnlessItEndsFifteenPointsAwayOnTheSideOfItsLastMove) {
  struct Case {
    const char* name;
    float begin;
    std::vector<float> moves;
    float end;
    bool taps;
  };
  // The last move's x picks the side, the release gives the distance. From 150 with the last move
  // at 165, ending at 165 is 15 to the right and refused, while 164 is 14 and taps. A last move at
  // 155 with the end at 120 is 30 away, but on the other side, so it taps. In the last row start
  // and end are both 70, so the distance cannot refuse it; the move to 50 leaves the item, which
  // begins at 60.
  const Case cases[] = {
      {"a still press", 150, {}, 150, true},
      {"moved right, ends 14 right", 150, {157, 164}, 164, true},
      {"moved right, ends 15 right", 150, {158, 165}, 165, false},
      {"moved right, ends 30 left", 150, {155}, 120, true},
      {"last move 20 left, ends there", 150, {140, 130}, 130, false},
      {"last move 10 left, ends there", 150, {145, 140}, 140, true},
      {"last move 14 left, ends there", 150, {144, 136}, 136, true},
      {"last move 15 left, ends there", 150, {143, 135}, 135, false},
      {"last move left, ends back at the start", 150, {120}, 150, true},
      {"last move left, ends 20 right", 150, {120}, 170, true},
      {"last move back at the start, ends far right", 150, {200, 150}, 220, true},
      {"slid off the item and ended back on it", 70, {50}, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(press(c.begin, c.moves, c.end), c.taps);
    EXPECT_FALSE(menu->isTracking());
    EXPECT_FALSE(static_cast<engine::MenuItem*>(menu->children()[0])->isSelected());
  }
}

TEST_F(VynScrollingMenuTest, TheLastMoveIsKeptFromOnePressToTheNext) {
  EXPECT_FALSE(press(150, {130}, 130));  // last move x is now 130
  // No move events: judged against 130, which lies right of the start at 100.
  EXPECT_FALSE(press(100, {}, 120));
  // The remembered 130 still picks the right side, but 10 is under the limit of 15.
  EXPECT_TRUE(press(100, {}, 110));
  // Judged against 130, which lies left of the start at 200.
  EXPECT_TRUE(press(200, {}, 240));
}

TEST_F(VynScrollingMenuTest, AnAcceptedTapRecordsItsReleasePointInWindowPoints) {
  // The window is 320 × 480 points, its centre being (160, 240), so this frame is twice as large.
  // A release recorded in frame pixels would give x 316, not 158.
  engine::Director::shared().view().setFrameSize(engine::Size(640, 960));
  touchDown({150, 240});
  frames(1);
  touchMove({155, 245});
  touchUp({158, 250});
  EXPECT_EQ(host->taps, (std::vector<int>{7}));
  EXPECT_EQ(getposX, 158);
  EXPECT_EQ(getposY, 250);

  // A refused press leaves them alone.
  EXPECT_FALSE(press(150, {170}, 170));
  EXPECT_EQ(getposX, 158);
  EXPECT_EQ(getposY, 250);
}

TEST_F(VynScrollingMenuTest, PressesAreRefusedLikeAnyMenus) {
  struct Case {
    const char* name;
    void (*setUp)(VynScrollingMenu* menu, engine::Node* host);
    Vec2 at;
  };
  const Case cases[] = {
      {"off the item", [](VynScrollingMenu*, engine::Node*) {}, {40, 240}},
      {"menu hidden", [](VynScrollingMenu* m, engine::Node*) { m->setVisible(false); }, {150, 240}},
      {"menu disabled", [](VynScrollingMenu* m, engine::Node*) { m->setEnabled(false); }, {150, 240}},
      {"host hidden", [](VynScrollingMenu*, engine::Node* h) { h->setVisible(false); }, {150, 240}},
      {"item disabled",
       [](VynScrollingMenu* m, engine::Node*) { static_cast<engine::MenuItem*>(m->children()[0])->setEnabled(false); },
       {150, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows hide or disable the menu, its host or its item, so each one starts from a new scene and
    // cannot be refused because of an earlier row's change.
    newScene();
    menu = VynScrollingMenu::create(item(7, engine::Size(200, 100)), static_cast<engine::MenuItem*>(nullptr));
    host->addChild(menu);
    c.setUp(menu, host);
    tap(c.at);
    EXPECT_TRUE(host->taps.empty());
    EXPECT_FALSE(menu->isTracking());
  }
}

TEST_F(VynScrollingMenuTest, APressCutShortByLeavingTheStageTapsNothing) {
  touchDown({150, 240});
  EXPECT_TRUE(menu->isTracking());
  // The menu is read again after it leaves its parent, so the test holds a reference of its own to
  // keep it alive.
  engine::RefPtr<VynScrollingMenu> keep(menu);
  menu->removeFromParent();
  EXPECT_FALSE(menu->isTracking());
  touchUp({150, 240});
  EXPECT_TRUE(host->taps.empty());
  // touchEnded() logs a message when no press is under way, as the next test shows, so an empty
  // log means the release never reached the menu that way.
  EXPECT_TRUE(logged.empty());
}

TEST_F(VynScrollingMenuTest, EventsOutsideAPressAreLoggedAndIgnored) {
  engine::RefPtr<engine::Touch> touch(new engine::Touch(3));
  // The touch is still used below; from here on the RefPtr's own reference keeps it alive.
  touch->release();
  touch->moveTo({150, 240});
  struct Case {
    const char* expected;
    void (*call)(VynScrollingMenu* menu, engine::Touch* touch);
  };
  const Case cases[] = {
      {"[Menu ccTouchMoved] -- invalid state", [](VynScrollingMenu* m, engine::Touch* t) { m->touchMoved(t); }},
      {"[Menu ccTouchEnded] -- invalid state", [](VynScrollingMenu* m, engine::Touch* t) { m->touchEnded(t); }},
      {"[Menu ccTouchCancelled] -- invalid state", [](VynScrollingMenu* m, engine::Touch* t) { m->touchCancelled(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    logged.clear();
    c.call(menu, touch.get());
    EXPECT_EQ(logged, (std::vector<std::string>{c.expected}));
    EXPECT_FALSE(menu->isTracking());
    EXPECT_TRUE(host->taps.empty());
  }
  // The menu still works afterwards.
  tap({150, 240});
  EXPECT_EQ(host->taps, (std::vector<int>{7}));
}

// Turns a plain argument list into the va_list that createWithItems() takes. The first item
// travels separately because va_start needs a named parameter. The list must end with a null cast
// to MenuItem*, since variadic arguments are not converted to the type the reader expects.
VynScrollingMenu* fromList(engine::MenuItem* first, ...) {
  va_list rest;
  va_start(rest, first);
  VynScrollingMenu* made = VynScrollingMenu::createWithItems(first, rest);
  va_end(rest);
  return made;
}

TEST_F(VynScrollingMenuTest, EveryCreatorMakesAMenuOfItsItemsUpToTheFirstNull) {
  engine::MenuItem* a = item(1, engine::Size(10, 10));
  engine::MenuItem* b = item(2, engine::Size(10, 10));
  engine::Array* array = engine::Array::create();
  array->addObject(item(3, engine::Size(10, 10)));
  array->addObject(item(4, engine::Size(10, 10)));
  struct Case {
    const char* name;
    VynScrollingMenu* made;
    size_t items;
  };
  const Case cases[] = {
      {"empty", VynScrollingMenu::create(), 0},
      {"null-terminated", VynScrollingMenu::create(a, b, static_cast<engine::MenuItem*>(nullptr)), 2},
      {"va_list", fromList(item(5, engine::Size(10, 10)), item(6, engine::Size(10, 10)),
                           static_cast<engine::MenuItem*>(nullptr)),
       2},
      {"array", VynScrollingMenu::createWithArray(array), 2},
      {"null array", VynScrollingMenu::createWithArray(nullptr), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null array must still give a menu, merely an empty one. The ASSERT ends the test here
    // instead of letting the next lines use a null pointer.
    ASSERT_NE(c.made, nullptr);
    EXPECT_EQ(c.made->childrenCount(), c.items);
    EXPECT_TRUE(c.made->isTouchEnabled());
  }
}

}  // namespace
