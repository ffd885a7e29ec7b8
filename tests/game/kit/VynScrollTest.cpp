/*
 * Checks a draggable strip of menu items: its layout, dragging within a band, what happens on
 * release, taps, padlocks and bad input. Most tests start from a row of ten items on the fixture's
 * host, send touches in screen points and then compare the menu's position or the tags the host
 * received. The strip hears a touch before its menu does, so one gesture can both move the row and
 * decide whether an item counts as tapped. Releases start timed moves, so tests either look at
 * once, before a frame has run, or wait until the move is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/kit/StripFixture.h"
#include "kit/VynScroll.h"

namespace {

using engine::Vec2;

// Ten items of 120 × 100 drawn at the per-axis layout scale, 4 points apart, on the centre line
// y = 190: each counts 320 / 768 × 130 points wide, so the row's half width is 290.83 and its
// far end lines up with the right edge when the menu stands at 320 − 290.83.
constexpr float kItemWidth = 320.0f / 768 * 130;
constexpr float kItemHeight = 480.0f / 1024 * 100;
// Counts ten gaps for ten items, one more than lie between them: (541.67 + 40) / 2 = 290.83. The
// drawn row is narrower, 536 points in all.
constexpr float kHalfWidth = (10 * kItemWidth + 4 * 10) * 0.5f;
constexpr float kStart = kHalfWidth;
constexpr float kEnd = 320 - kHalfWidth;
constexpr float kRowY = 190;
// The middle of the fourth item while the row is at its start.
constexpr Vec2 kOnItem3{210, kRowY};

class VynScrollTest : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    scroll = makeRow(10);
    // Drops whatever was logged while the stage was built, so that tests can count messages from
    // zero.
    logged.clear();
  }

  VynScroll* makeRow(int items, SlideDirection direction = SlideHorizontal) {
    engine::Array* array = engine::Array::create();
    // The scales 5/12 and 15/32 equal 320/768 and 480/1024, so a 120 by 100 picture is drawn 50 by
    // 46.875 points.
    for (int i = 0; i < items; ++i) array->addObject(item(i, engine::Size(120, 100), 5.0f / 12, 15.0f / 32));
    // Each direction uses only one part of this position: a row takes its y and a column its x,
    // and the other coordinate comes from the strip's own size.
    VynScroll* made = VynScroll::create(array, 4, Vec2(100, kRowY), direction);
    host->addChild(made);
    return made;
  }
  float rowX() const { return scroll->menu()->position().x; }
  std::vector<bool> shownLocks() const {
    std::vector<bool> shown;
    for (int i = 0; i < scroll->fetchCount(); ++i) shown.push_back(scroll->lockAt(i)->isVisible());
    return shown;
  }

  // Owned by the host it was added to. After newScene this pointer belongs to the old stage, so a
  // test must call makeRow again before using it.
  VynScroll* scroll = nullptr;
};

TEST_F(VynScrollTest, ARowStartsAtTheLeftEdgeWithItsItemsSideBySide) {
  EXPECT_EQ(scroll->fetchCount(), 10);
  EXPECT_EQ(scroll->direction(), SlideHorizontal);
  EXPECT_NEAR(scroll->itemWidth(), kItemWidth, 1e-4);
  EXPECT_NEAR(scroll->itemHeight(), kItemHeight, 1e-4);
  EXPECT_NEAR(scroll->halfWidth(), kHalfWidth, 1e-3);
  VynScrollingMenu* menu = scroll->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parent(), scroll);
  EXPECT_NEAR(menu->position().x, kStart, 1e-3);
  EXPECT_EQ(menu->position().y, kRowY);
  ASSERT_EQ(menu->childrenCount(), 10u);
  // Drawn 50 points wide, 4 apart, centred on the menu's position.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(menu->children()[i]->tag(), i);
    // Ten widths of 50 and nine gaps of 4 make 536. The left edge is then at -268, the first
    // centre 25 further in at -243, and the following ones 54 apart.
    EXPECT_NEAR(menu->children()[i]->position().x, -243 + 54 * i, 1e-3);
    EXPECT_EQ(menu->children()[i]->position().y, 0);
  }
}

TEST_F(VynScrollTest, EachItemCarriesAHiddenPadlockAtItsCentre) {
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto* lock = dynamic_cast<engine::MenuItemSprite*>(scroll->lockAt(i));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->parent(), scroll->menu()->children()[i]);
    EXPECT_EQ(lock->zOrder(), 10);
    // Half of the item's unscaled 120 by 100 content. The padlock is a child of the item, so its
    // position is in the item's own points, before scaling.
    EXPECT_EQ(lock->position(), Vec2(60, 50));
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(static_cast<engine::Sprite*>(lock->normalImage())->textureName(), "lock1.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(lock->selectedImage())->textureName(), "lock1.png");
  }
  EXPECT_EQ(scroll->lockAt(-1), nullptr);
  EXPECT_EQ(scroll->lockAt(10), nullptr);
}

// Every case drags the row from `from` through `moves` and lets go at `up`; the row then rests at
// `restX` once any coast or spring-back is over.
struct ReleaseCase {
  const char* name;
  Vec2 from;
  std::vector<Vec2> moves;
  // Kept apart from the last move so that a case can drag inside the band and let go elsewhere.
  // The cases at y 230 and 240 use it to test the release limit on its own.
  Vec2 up;
  // A last step of more than 10 points adds a coast of three times that step: 11 gives 33 and 12
  // gives 36. Past either end the row goes back to that end instead, however fast the flick was.
  float restX;
};

TEST_F(VynScrollTest, AReleaseStaysCoastsOrSpringsBack) {
  const ReleaseCase cases[] = {
      {"60 left, last step 4: stays",
       kOnItem3, {{196, 190}, {182, 190}, {168, 190}, {154, 190}, {150, 190}}, {150, 190}, kStart - 60},
      {"60 left, last step 10: stays",
       kOnItem3, {{200, 190}, {190, 190}, {180, 190}, {170, 190}, {160, 190}, {150, 190}}, {150, 190}, kStart - 60},
      {"60 left, last step 11: coasts 33 on",
       kOnItem3, {{205, 190}, {194, 190}, {183, 190}, {172, 190}, {161, 190}, {150, 190}}, {150, 190}, kStart - 93},
      {"60 left, last step 12: coasts 36 on",
       kOnItem3, {{198, 190}, {186, 190}, {174, 190}, {162, 190}, {150, 190}}, {150, 190}, kStart - 96},
      {"a flick back to the right coasts right",
       kOnItem3, {{180, 190}, {150, 190}, {162, 190}}, {162, 190}, kStart - 48 + 36},
      {"released within a full item height of the line: coasts",
       kOnItem3, {{198, 190}, {186, 190}, {174, 190}, {162, 190}, {150, 190}}, {150, 230}, kStart - 96},
      {"released beyond a full item height of the line: stays",
       kOnItem3, {{198, 190}, {186, 190}, {174, 190}, {162, 190}, {150, 190}}, {150, 240}, kStart - 60},
      {"dragged right past the start: back to the start", kOnItem3, {{220, 190}, {240, 190}}, {240, 190}, kStart},
      {"a right flick past the start still springs back", kOnItem3, {{215, 190}, {260, 190}}, {260, 190}, kStart},
      {"dragged left past the end: to the end", {300, 190}, {{200, 190}, {100, 190}, {30, 190}}, {30, 190}, kEnd},
      {"a touch that begins outside the band never moves the row",
       {210, 300}, {{210, 190}, {180, 190}, {150, 190}}, {150, 190}, kStart},
      {"moves outside the band do not move the row",
       kOnItem3, {{180, 240}, {150, 240}}, {150, 240}, kStart},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh stage puts the row back at its start and empties the host's tap list. It must come
    // before makeRow, which adds the row to the current host.
    newScene();
    scroll = makeRow(10);
    drag(c.from, c.moves, c.up);
    // Outlasts both the 0.2 s coast and the 0.1 s spring-back, so the row is at rest when it is
    // read.
    wait(0.5);
    EXPECT_NEAR(rowX(), c.restX, 1e-3);
    EXPECT_EQ(scroll->menu()->position().y, kRowY);
    EXPECT_TRUE(host->taps.empty());
  }
}

TEST_F(VynScrollTest, AReleaseEndsTheDragSoTheNextTouchMustBeginInTheBand) {
  // The tap begins inside the band and so starts a drag. If its release did not end that drag, the
  // next touch, which begins at y 300, would move the row.
  tap(kOnItem3);
  drag({210, 300}, {{210, 190}, {180, 190}, {150, 190}});
  wait(0.5);
  EXPECT_NEAR(rowX(), kStart, 1e-3);
}

TEST_F(VynScrollTest, ACoastTakesAFifthOfASecondAndOvershootsOnTheWay) {
  drag(kOnItem3, {{198, 190}, {186, 190}, {174, 190}, {162, 190}, {150, 190}});
  EXPECT_NEAR(rowX(), kStart - 60, 1e-3);
  EXPECT_EQ(scroll->menu()->numberOfRunningActions(), 1u);
  float furthest = rowX();
  // Twelve frames do not finish a 0.2 s move, because the first frame only starts its clock and
  // the elapsed time lags one frame behind.
  for (int frame = 0; frame < 12; ++frame) {
    frames(1);
    furthest = std::min(furthest, rowX());
  }
  EXPECT_LT(furthest, kStart - 96 - 2);  // back-out easing goes beyond the target first
  frames(1);                              // elapsed 0.2 s on the thirteenth frame
  EXPECT_NEAR(rowX(), kStart - 96, 1e-3);
  frames(1);
  EXPECT_EQ(scroll->menu()->numberOfRunningActions(), 0u);
}

TEST_F(VynScrollTest, ASpringBackIsLinearAndTakesATenthOfASecond) {
  drag(kOnItem3, {{220, 190}, {240, 190}});
  EXPECT_NEAR(rowX(), kStart + 30, 1e-3);
  frames(4);  // elapsed 0.05 s
  // Four frames are three elapsed steps, half of the 0.1 s, so a linear move has covered 15 of the
  // 30 points. An eased one would generally be elsewhere.
  EXPECT_NEAR(rowX(), kStart + 15, 1e-3);
  frames(3);  // elapsed 0.1 s
  EXPECT_NEAR(rowX(), kStart, 1e-3);
}

TEST_F(VynScrollTest, ACoastIsNotLimitedByTheEndsButTheNextReleaseSpringsBack) {
  // 230 left, the last 20 of them a flick: the coast carries the row 60 further, past its end.
  drag({300, 190}, {{250, 190}, {200, 190}, {150, 190}, {100, 190}, {90, 190}, {70, 190}});
  wait(0.5);
  // At release the row stood at 290.83 - 230 = 60.83, still right of the end at 29.17, so it was
  // allowed to coast. The ends are compared when the finger lifts, not when the coast stops.
  EXPECT_NEAR(rowX(), kStart - 290, 1e-3);
  EXPECT_LT(rowX(), kEnd);
  // A tap without any movement is enough: its release finds the row at 0.83, past the end, and
  // sends it back.
  tap({100, 190});
  wait(0.5);
  EXPECT_NEAR(rowX(), kEnd, 1e-3);
}

TEST_F(VynScrollTest, ResetPositionPutsTheRowBackAtOnce) {
  // The last step is only 4 points, so no coast is running that could compete with the reset.
  drag(kOnItem3, {{196, 190}, {182, 190}, {168, 190}, {154, 190}, {150, 190}});
  ASSERT_NEAR(rowX(), kStart - 60, 1e-3);
  scroll->resetPosition();
  frames(2);  // 0.001 s is over on the frame after the first
  EXPECT_NEAR(rowX(), kStart, 1e-3);
}

TEST_F(VynScrollTest, PageMovesLineUpEitherEndWithTheWindowEdges) {
  scroll->moveToNextPage();
  wait(0.2);
  EXPECT_NEAR(rowX(), kEnd, 1e-3);
  EXPECT_EQ(scroll->menu()->position().y, kRowY);
  scroll->moveToPreviousPage();
  wait(0.2);
  EXPECT_NEAR(rowX(), kStart, 1e-3);
}

TEST_F(VynScrollTest, AStripWatchesEveryTouchFirstAndPassesItOn) {
  host->setTouchEnabled(true);
  auto& dispatcher = engine::Director::shared().touchDispatcher();
  EXPECT_TRUE(dispatcher.hasDelegate(scroll));
  // A drag that starts on an item reaches the strip before the menu, which swallows it.
  drag(kOnItem3, {{180, 190}, {150, 190}});
  // Read straight after the release, before a frame runs. The last step of 30 has started a coast,
  // but it has not moved the row yet.
  EXPECT_NEAR(rowX(), kStart - 60, 1e-3);
  EXPECT_EQ(host->touchesSeen, 0);
  // A touch the strip claims but no menu wants still reaches the layers.
  tap({100, 400});
  EXPECT_EQ(host->touchesSeen, 1);

  // Removing the strip drops its parent's reference, so this one keeps it alive until it is added
  // again. Registration for touches follows the strip on and off the stage.
  engine::RefPtr<VynScroll> keep(scroll);
  scroll->removeFromParent();
  EXPECT_FALSE(dispatcher.hasDelegate(scroll));
  host->addChild(scroll);
  EXPECT_TRUE(dispatcher.hasDelegate(scroll));
}

TEST_F(VynScrollTest, ATapOnAnItemReachesItsCallbackAndRecordsWhereItEnded) {
  tap(kOnItem3);
  EXPECT_EQ(host->taps, (std::vector<int>{3}));
  // getposX and getposY are globals that hold the end of the touch, in the same points as the tap
  // itself.
  EXPECT_EQ(getposX, kOnItem3.x);
  EXPECT_EQ(getposY, kOnItem3.y);
}

TEST_F(VynScrollTest, ADragOnAnItemIsNoTapWhileASmallSlipStillIs) {
  struct Case {
    const char* name;
    std::vector<Vec2> moves;
    bool taps;
  };
  // The finger goes down at x 210. Ending at 224 still taps and 225 does not, which fixes the
  // limit on the right to a single point; on the left the cases only place it between 10 and 20.
  const Case cases[] = {
      {"14 right", {{204, 190}, {210 + 14, 190}}, true},
      {"15 right", {{204, 190}, {210 + 15, 190}}, false},
      {"last move 10 left", {{205, 190}, {200, 190}}, true},
      {"last move 20 left", {{205, 190}, {190, 190}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newScene();
    scroll = makeRow(10);
    drag(kOnItem3, c.moves);
    EXPECT_EQ(host->taps, c.taps ? std::vector<int>{3} : std::vector<int>{});
  }
}

TEST_F(VynScrollTest, TouchOffStopsTapsAndDraggingUntilItIsLifted) {
  scroll->touchOff(true);
  EXPECT_TRUE(scroll->isTouchOff());
  EXPECT_FALSE(scroll->menu()->isTouchEnabled());
  drag(kOnItem3, {{180, 190}, {150, 190}});
  tap(kOnItem3);
  wait(0.5);
  EXPECT_NEAR(rowX(), kStart, 1e-3);
  EXPECT_TRUE(host->taps.empty());

  scroll->touchOff(false);
  EXPECT_FALSE(scroll->isTouchOff());
  EXPECT_TRUE(scroll->menu()->isTouchEnabled());
  tap(kOnItem3);
  drag(kOnItem3, {{180, 190}, {150, 190}});
  // Only the tap appears, since the drag after it travels 60 points and is no tap.
  EXPECT_EQ(host->taps, (std::vector<int>{3}));
  EXPECT_NEAR(rowX(), kStart - 60, 1e-3);
}

// Touches switched off while an item is held: that press is lost, later taps work again.
TEST_F(VynScrollTest, TouchOffDuringAPressDropsItAndLaterTapsWork) {
  touchDown(kOnItem3);
  frames(1);
  // The switch falls between press and release, so the menu must forget the held item. Otherwise
  // the release would report a tap, or the leftover press would block the tap at the end of this
  // test.
  scroll->touchOff(true);
  touchUp(kOnItem3);
  scroll->touchOff(false);
  EXPECT_TRUE(host->taps.empty());
  tap(kOnItem3);
  EXPECT_EQ(host->taps, (std::vector<int>{3}));
}

TEST_F(VynScrollTest, OffScrollingStopsDraggingAndReleasesButNotTaps) {
  scroll->offScrolling(true);
  EXPECT_TRUE(scroll->isScrollingOff());
  drag(kOnItem3, {{180, 190}, {150, 190}});
  EXPECT_NEAR(rowX(), kStart, 1e-3);
  // The menu stays enabled, which is the difference from touchOff: items can still be chosen while
  // the row stands still.
  tap(kOnItem3);
  EXPECT_EQ(host->taps, (std::vector<int>{3}));

  // Dragged past the start with scrolling on, released with it off: no spring-back.
  scroll->offScrolling(false);
  touchDown(kOnItem3);
  frames(1);
  touchMove({240, 190});
  scroll->offScrolling(true);
  touchUp({240, 190});
  wait(0.5);
  // The row stays 30 points past its start because the release is ignored, so switching scrolling
  // off in mid-drag can leave it out of bounds.
  EXPECT_NEAR(rowX(), kStart + 30, 1e-3);
}

TEST_F(VynScrollTest, AHiddenStripTakesNoTaps) {
  scroll->applyHidden(true);
  EXPECT_FALSE(scroll->menu()->isVisible());
  tap(kOnItem3);
  EXPECT_TRUE(host->taps.empty());
  scroll->applyHidden(false);
  EXPECT_TRUE(scroll->menu()->isVisible());
  tap(kOnItem3);
  EXPECT_EQ(host->taps, (std::vector<int>{3}));
}

TEST_F(VynScrollTest, PadlocksShowForARangeCountedFromOneAndHideByIndexFromZero) {
  scroll->addLock(2, 3);
  EXPECT_EQ(shownLocks(), (std::vector<bool>{false, true, true, false, false, false, false, false, false, false}));
  // Index 1 is the second item, the one addLock calls 2. Only the third item's padlock stays
  // visible.
  scroll->removeLock(1);
  EXPECT_EQ(shownLocks(), (std::vector<bool>{false, false, true, false, false, false, false, false, false, false}));
  scroll->addLock(1, 10);
  EXPECT_EQ(shownLocks(), std::vector<bool>(10, true));
  scroll->removeLocks();
  EXPECT_EQ(shownLocks(), std::vector<bool>(10, false));
  scroll->addLock(10, 10);
  EXPECT_TRUE(scroll->lockAt(9)->isVisible());
  EXPECT_TRUE(logged.empty());
}

TEST_F(VynScrollTest, AnOutOfRangeLockRequestIsLoggedAndShowsNothing) {
  struct Case {
    int from;
    int to;
    bool logs;
  };
  // Items are numbered 1 to 10, so 0 and 11 are both out of range and one bad end rejects the
  // whole request. The reversed 4 to 3 has valid ends, so it covers no item and logs nothing.
  const Case cases[] = {{0, 3, true}, {-1, 2, true}, {1, 11, true}, {5, 11, true}, {0, 11, true}, {4, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    logged.clear();
    scroll->addLock(c.from, c.to);
    EXPECT_EQ(shownLocks(), std::vector<bool>(10, false));
    EXPECT_EQ(timesLogged("Invalid Number - Please enter valid range"), c.logs ? 1 : 0);
    // Together with the count above, this shows that a rejected request writes that message once
    // and nothing else.
    EXPECT_EQ(logged.size(), c.logs ? 1u : 0u);
  }
}

TEST_F(VynScrollTest, RemovingAPadlockOutsideTheStripIsLoggedAndChangesNothing) {
  scroll->addLock(1, 10);
  // Index 10 is the first past the last item, and 200 the first past the most a strip can hold.
  for (int index : {-1, 10, 200}) {
    SCOPED_TRACE(index);
    logged.clear();
    scroll->removeLock(index);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(shownLocks(), std::vector<bool>(10, true));
  }
}

TEST_F(VynScrollTest, AStripHoldsAtMostTwoHundredItems) {
  logged.clear();
  VynScroll* big = makeRow(201);
  // The item beyond the limit is dropped with a single message, and the strip stays usable with
  // the first 200.
  EXPECT_EQ(big->fetchCount(), 200);
  EXPECT_EQ(big->menu()->childrenCount(), 200u);
  EXPECT_NE(big->lockAt(199), nullptr);
  EXPECT_EQ(big->lockAt(200), nullptr);
  EXPECT_EQ(logged.size(), 1u);
  big->addLock(1, 200);
  EXPECT_TRUE(big->lockAt(199)->isVisible());
}

TEST_F(VynScrollTest, BadItemListsMakeAnEmptyOrShorterStrip) {
  logged.clear();
  VynScroll* empty = VynScroll::create(nullptr, 4, Vec2(100, kRowY), SlideHorizontal);
  // A null list still yields a strip, so callers get an object with no items instead of a null
  // pointer.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->fetchCount(), 0);
  EXPECT_EQ(logged.size(), 1u);

  logged.clear();
  engine::Array* mixed = engine::Array::create();
  mixed->addObject(item(0, engine::Size(120, 100)));
  mixed->addObject(engine::Node::create());
  mixed->addObject(item(1, engine::Size(120, 100)));
  VynScroll* two = VynScroll::create(mixed, 4, Vec2(100, kRowY), SlideHorizontal);
  // The plain node is skipped and logged, and the menu items on either side of it are kept.
  EXPECT_EQ(two->fetchCount(), 2);
  EXPECT_EQ(logged.size(), 1u);

  // An empty strip on stage takes touches without effect.
  host->addChild(empty);
  drag({100, kRowY}, {{50, kRowY}});
  wait(0.2);
}

TEST_F(VynScrollTest, AColumnStartsAtTheTopAndDragsUpAndDown) {
  newScene();
  scroll = makeRow(4, SlideVertical);
  // Four items of 46.875 and four gaps of 4 make 203.5, so the half is 101.75 and the column
  // starts at y = 480 - 101.75 = 378.25 with its top at the window's edge.
  const float halfHeight = (4 * kItemHeight + 4 * 4) * 0.5f;
  EXPECT_NEAR(scroll->halfHeight(), halfHeight, 1e-3);
  VynScrollingMenu* menu = scroll->menu();
  EXPECT_EQ(menu->parent(), scroll);
  EXPECT_EQ(menu->position().x, 100);
  EXPECT_NEAR(menu->position().y, 480 - halfHeight, 1e-3);
  // The band runs half an item width either side of x = 100.
  const Vec2 onItem = menu->convertToWorldSpace(menu->children()[0]->position());
  touchDown(onItem);
  frames(1);
  touchMove(onItem + Vec2(0, -20));
  EXPECT_NEAR(menu->position().y, 480 - halfHeight - 20, 1e-3);
  // The band reaches about 27 points either side of x = 100, so x = 140 is outside it.
  touchMove(onItem + Vec2(40, -40));  // outside the band: no move
  EXPECT_NEAR(menu->position().y, 480 - halfHeight - 20, 1e-3);
  touchUp(onItem + Vec2(0, -20));
  // Above its half height, a released column goes to its far page.
  wait(0.2);
  // The release found the column at 358.25, above 101.75, so it moves down to where its lower edge
  // meets the bottom of the window.
  EXPECT_NEAR(menu->position().y, halfHeight, 1e-3);
  scroll->resetPosition();
  frames(2);
  EXPECT_NEAR(menu->position().y, 480 - halfHeight, 1e-3);
}

TEST_F(VynScrollTest, AnUnknownDirectionMakesAStripThatShowsNothing) {
  logged.clear();
  VynScroll* odd = makeRow(3, static_cast<SlideDirection>(5));
  EXPECT_EQ(odd->fetchCount(), 3);
  ASSERT_NE(odd->menu(), nullptr);
  // The items are still collected and a menu exists, but it is not attached to the strip, so
  // nothing is drawn.
  EXPECT_EQ(odd->menu()->parent(), nullptr);
  EXPECT_EQ(logged.size(), 1u);
  // Nothing is asserted after this point: the test passes if dragging and resetting a strip with
  // an unattached menu do not crash.
  drag(kOnItem3, {{150, 190}});
  odd->resetPosition();
  wait(0.2);
}

}  // namespace
