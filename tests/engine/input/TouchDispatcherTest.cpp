/*
 * Checks which delegates hear of a touch and in what order, and how a view maps pixels to design
 * points. Probes write their calls into one journal, so comparing it with a list of strings tests
 * order, receivers and missing calls together. Targeted delegates are asked first and may claim a
 * touch; a claim decides who gets its later phases and, if it swallows, hides the touch from those
 * behind. The dispatcher tests drive a dispatcher of their own with a single touch object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchPhase;
using engine::TouchSet;

namespace {

// Records what reaches it into a shared journal.
class Probe : public engine::TouchDelegate {
 public:
  // The journal is held by reference and shared between probes, so it must outlive them; the
  // fixture owns it.
  Probe(std::string name, std::vector<std::string>& journal, bool claims = true)
      : name_(std::move(name)), journal_(journal), claims_(claims) {}
  bool touchBegan(Touch*) override {
    journal_.push_back(name_ + ".began");
    // Runs after the entry is written and before the answer is returned, so a test can change the
    // registrations in the middle of a dispatch.
    if (onBegan) onBegan();
    return claims_;
  }
  void touchMoved(Touch*) override { journal_.push_back(name_ + ".moved"); }
  void touchEnded(Touch*) override { journal_.push_back(name_ + ".ended"); }
  void touchesBegan(const TouchSet& t) override { journal_.push_back(name_ + ".all-began:" + std::to_string(t.size())); }
  void touchesEnded(const TouchSet& t) override { journal_.push_back(name_ + ".all-ended:" + std::to_string(t.size())); }
  std::function<void()> onBegan;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  bool claims_;
};

class TouchDispatcherTest : public ::testing::Test {
 protected:
  // The fixture keeps the reference from creation until TearDown(), so the same object can go
  // through several phases in one test.
  void SetUp() override { touch_ = new Touch(0); touch_->moveTo(engine::Vec2(10, 10)); }
  void TearDown() override { touch_->release(); }
  void press() {
    dispatcher_.dispatch(TouchPhase::Began, {touch_});
    dispatcher_.dispatch(TouchPhase::Ended, {touch_});
  }
  TouchDispatcher dispatcher_;
  Touch* touch_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(TouchDispatcherTest, TargetedByPriorityThenRegistrationThenStandard) {
  // These three refuse the touch, so it travels past them and the journal shows the complete
  // order.
  Probe standard("std", journal_), late("late", journal_, false), early("early", journal_, false),
      menu("menu", journal_, false);
  dispatcher_.addStandardDelegate(&standard, -500);  // standard ones always come after targeted ones
  // Equal priorities keep the order of registration: "late" is added before "early" and is asked
  // before it.
  dispatcher_.addTargetedDelegate(&late, 0, true);
  dispatcher_.addTargetedDelegate(&early, 0, true);
  dispatcher_.addTargetedDelegate(&menu, TouchDispatcher::kMenuPriority, true);
  dispatcher_.dispatch(TouchPhase::Began, {touch_});
  EXPECT_EQ(journal_, (std::vector<std::string>{"menu.began", "late.began", "early.began", "std.all-began:1"}));
}

TEST_F(TouchDispatcherTest, ASwallowingClaimHidesTheTouchFromLaterHandlers) {
  Probe menu("menu", journal_), panel("panel", journal_), layer("layer", journal_);
  // The last argument says whether a claim swallows the touch. The menu both claims and swallows,
  // so panel and layer see neither its beginning nor its end.
  dispatcher_.addTargetedDelegate(&menu, TouchDispatcher::kMenuPriority, true);
  dispatcher_.addTargetedDelegate(&panel, 0, false);
  dispatcher_.addStandardDelegate(&layer, 0);
  press();
  EXPECT_EQ(journal_, (std::vector<std::string>{"menu.began", "menu.ended"}));
}

TEST_F(TouchDispatcherTest, ANonSwallowingClaimLetsTheTouchGoOn) {
  Probe panel("panel", journal_), layer("layer", journal_);
  // The claim still counts without swallowing: the panel gets the end of the touch, and the layer
  // behind it hears both phases too.
  dispatcher_.addTargetedDelegate(&panel, 0, false);
  dispatcher_.addStandardDelegate(&layer, 0);
  press();
  EXPECT_EQ(journal_, (std::vector<std::string>{"panel.began", "layer.all-began:1", "panel.ended", "layer.all-ended:1"}));
}

TEST_F(TouchDispatcherTest, OnlyTheClaimingHandlerGetsMovesAndEnds) {
  Probe refuses("refuses", journal_, false), claims("claims", journal_, true);
  // Registered as swallowing, but it refuses. Swallowing takes effect only together with a claim,
  // so the next handler is still asked.
  dispatcher_.addTargetedDelegate(&refuses, -10, true);
  dispatcher_.addTargetedDelegate(&claims, 0, true);
  dispatcher_.dispatch(TouchPhase::Began, {touch_});
  dispatcher_.dispatch(TouchPhase::Moved, {touch_});
  dispatcher_.dispatch(TouchPhase::Ended, {touch_});
  EXPECT_EQ(journal_, (std::vector<std::string>{"refuses.began", "claims.began", "claims.moved", "claims.ended"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringDispatchApplyAfterwardsAndRemovalIsImmediate) {
  Probe first("first", journal_, false), second("second", journal_, false), added("added", journal_, false);
  first.onBegan = [&] {
    // "second" is next in line in this very dispatch and must not be called any more. "added"
    // would sort ahead of both, but it has to wait for the next dispatch.
    dispatcher_.removeDelegate(&second);
    dispatcher_.addTargetedDelegate(&added, -100, false);
  };
  dispatcher_.addTargetedDelegate(&first, 0, false);
  dispatcher_.addTargetedDelegate(&second, 1, false);
  dispatcher_.dispatch(TouchPhase::Began, {touch_});
  EXPECT_EQ(journal_, (std::vector<std::string>{"first.began"}));
  journal_.clear();
  // Without this the second dispatch would register "added" again.
  first.onBegan = nullptr;
  dispatcher_.dispatch(TouchPhase::Began, {touch_});
  EXPECT_EQ(journal_, (std::vector<std::string>{"added.began", "first.began"}));
}

TEST_F(TouchDispatcherTest, NothingIsDispatchedWhileSwitchedOff) {
  Probe layer("layer", journal_);
  dispatcher_.addStandardDelegate(&layer, 0);
  dispatcher_.setDispatchEvents(false);
  press();
  EXPECT_TRUE(journal_.empty());
}

// A touch claimed before a transition and lifted during it (dispatch off) is gone: its claim
// must go with it, or a later touch that the Director happens to allocate at the same address
// would reach the old handler as if it were still that finger (here the same object stands in
// for the new allocation).
TEST_F(TouchDispatcherTest, ATouchThatEndsWhileSwitchedOffIsNoLongerClaimed) {
  Probe menu("menu", journal_);
  dispatcher_.addTargetedDelegate(&menu, TouchDispatcher::kMenuPriority, true);
  // Lifting and cancelling must both end the claim. The second round also shows that the menu can
  // claim the same object afresh.
  for (const TouchPhase lifted : {TouchPhase::Ended, TouchPhase::Cancelled}) {
    journal_.clear();
    dispatcher_.dispatch(TouchPhase::Began, {touch_});
    dispatcher_.setDispatchEvents(false);
    dispatcher_.dispatch(lifted, {touch_});
    dispatcher_.setDispatchEvents(true);
    // With dispatch on again, a claim left over would add a moved and an ended entry to the
    // journal.
    dispatcher_.dispatch(TouchPhase::Moved, {touch_});
    dispatcher_.dispatch(TouchPhase::Ended, {touch_});
    EXPECT_EQ(journal_, (std::vector<std::string>{"menu.began"}));
  }
}

// The scale is the larger of the width and height ratios, and y turns from down to up. For 640 x
// 960 the scale is 2, so pixel (320, 480) becomes x = 160 and y = (960 - 480) / 2 = 240. For 1080
// x 1920 the left edge is 100 pixels into the scaled area, which gives x = 100 / 4 = 25.
TEST(ViewTest, NoBorderPolicyCoversTheFrameAndCentresTheDesignArea) {
  struct Case {
    engine::Size frame;
    engine::Vec2 viewPixel;
    engine::Vec2 expectedPoint;
  };
  const Case cases[] = {
      {{320, 480}, {0, 480}, {0, 0}},
      {{640, 960}, {320, 480}, {160, 240}},
      // 1080 × 1920: scale 4 (height wins), 1280 × 1920 design area, 100 px cut on each side.
      {{1080, 1920}, {540, 960}, {160, 240}},
      {{1080, 1920}, {0, 1920}, {25, 0}},
      // 1080 × 1620 is exactly 2:3: scale 3.375.
      {{1080, 1620}, {1080, 0}, {320, 480}},
  };
  for (const Case& c : cases) {
    engine::View view;
    view.setFrameSize(c.frame);
    view.setDesignResolution(engine::Size(320, 480));
    const engine::Vec2 point = view.convertToGL(c.viewPixel);
    EXPECT_NEAR(point.x, c.expectedPoint.x, 1e-3) << c.frame.width << "x" << c.frame.height;
    EXPECT_NEAR(point.y, c.expectedPoint.y, 1e-3) << c.frame.width << "x" << c.frame.height;
    // The way back must undo the way in. It is measured in pixels, where an error in points grows
    // by the scale, hence the wider tolerance.
    const engine::Vec2 back = view.pointsToPixels().apply(point);
    EXPECT_NEAR(back.x, c.viewPixel.x, 1e-2);
    EXPECT_NEAR(back.y, c.viewPixel.y, 1e-2);
  }
}

}  // namespace
