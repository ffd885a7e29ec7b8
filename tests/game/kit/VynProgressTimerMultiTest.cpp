/*
 * Checks a progress timer that swaps its picture according to the percentage, and the helper that
 * builds a ready-made bar from it. Each added state has a percentage range, a picture and an
 * opacity, and is stored under a key counted from zero. Setting a percentage outside the shown
 * range searches the states for a new one. The fixture puts two blank pictures of different sizes
 * into the shared texture cache, so that the name and content size reveal which one is shown.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/support/StageFixture.h"
#include "kit/VynProgressBar.h"
#include "kit/VynProgressTimerMulti.h"

namespace {

class ProgressStatesTest : public engine::testing::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    addPicture("state_low.png", 40, 20);
    addPicture("state_high.png", 60, 30);
  }
  void TearDown() override {
    engine::TextureCache::shared().removeTextureForKey("state_low.png");
    engine::TextureCache::shared().removeTextureForKey("state_high.png");
    StageFixture::TearDown();
  }
  static void addPicture(const char* name, int width, int height) {
    // Registers a blank image under the name a state will ask for, so the tests need no picture
    // files on disk.
    engine::TextureCache::shared().addImage(name, engine::Image(width, height));
  }
  // The file of the picture the timer shows.
  static std::string shown(const VynProgressTimerMulti* timer) {
    // Before the first state is added the timer has no sprite, and this gives an empty string
    // instead of dereferencing null.
    return timer->sprite() ? timer->sprite()->textureName() : std::string();
  }
};

TEST_F(ProgressStatesTest, TheFirstStateIsShownWithASeparateSprite) {
  VynProgressTimerMulti* timer = VynProgressTimerMulti::create();
  EXPECT_EQ(timer->currentKey(), -1);
  EXPECT_EQ(timer->currentLow(), -1);
  EXPECT_EQ(timer->currentHigh(), -1);
  EXPECT_EQ(timer->sprite(), nullptr);
  timer->setPercentage(30);
  EXPECT_EQ(timer->currentKey(), -1) << "no state to switch to";

  // Adding the first state shows it at once, without another setPercentage call. Its opacity of
  // 100 goes to the state's own sprite, while the separate sprite shown first stays at 255.
  timer->addState(0, 50, "state_low.png", 100);
  timer->addState(50, 100, "state_high.png");
  ASSERT_EQ(timer->states().size(), 2u);
  EXPECT_EQ(timer->states().begin()->first, 0);
  EXPECT_EQ(timer->states().rbegin()->first, 1);
  EXPECT_EQ(timer->currentKey(), 0);
  EXPECT_EQ(timer->currentLow(), 0);
  EXPECT_EQ(timer->currentHigh(), 50);

  const ProgressStates& low = timer->states().at(0);
  const ProgressStates& high = timer->states().at(1);
  // Leaving out the opacity, as the second state does, gives 255.
  EXPECT_EQ(low.low, 0);
  EXPECT_EQ(high.high, 100);
  EXPECT_EQ(low.sprite->opacity(), 100);
  EXPECT_EQ(high.sprite->opacity(), 255);
  EXPECT_GE(low.sprite->retainCount(), 1u) << "each state keeps its sprite";
  ASSERT_NE(timer->sprite(), nullptr);
  EXPECT_NE(timer->sprite(), low.sprite.get()) << "the first picture comes from a sprite of its own";
  EXPECT_EQ(shown(timer), "state_low.png");
  EXPECT_EQ(timer->sprite()->opacity(), 255);
  EXPECT_EQ(timer->contentSize(), engine::Size(40, 20));
}

TEST_F(ProgressStatesTest, APercentageOutsideTheShownRangeSwitchesState) {
  VynProgressTimerMulti* timer = VynProgressTimerMulti::create();
  timer->addState(0, 50, "state_low.png");
  timer->addState(50, 100, "state_high.png");

  timer->setPercentage(75);
  EXPECT_EQ(timer->currentKey(), 1);
  // After a switch the timer shows the state's own sprite, unlike the separate one it starts with.
  // Code that compares sprite pointers must allow for both.
  EXPECT_EQ(timer->sprite(), timer->states().at(1).sprite.get());
  EXPECT_EQ(shown(timer), "state_high.png");
  EXPECT_EQ(timer->contentSize(), engine::Size(60, 30));
  EXPECT_EQ(timer->percentage(), 75);

  timer->setPercentage(50);
  // Both ranges include 50, since their ends are inclusive. The shown state is tested first, so
  // coming down from 75 the bar does not flip back to state 0 at the shared boundary.
  EXPECT_EQ(timer->currentKey(), 1) << "50 lies inside the shown range";
  EXPECT_EQ(shown(timer), "state_high.png");
  EXPECT_EQ(timer->percentage(), 50);

  timer->setPercentage(20);
  EXPECT_EQ(timer->currentKey(), 0);
  EXPECT_EQ(timer->currentLow(), 0);
  EXPECT_EQ(timer->currentHigh(), 50);
  EXPECT_EQ(timer->sprite(), timer->states().at(0).sprite.get());
  EXPECT_EQ(shown(timer), "state_low.png");
}

TEST_F(ProgressStatesTest, TheLastMatchingStateWinsAndNoMatchKeepsTheShownOne) {
  VynProgressTimerMulti* timer = VynProgressTimerMulti::create();
  timer->addState(0, 10, "state_low.png");
  timer->addState(20, 80, "state_high.png");
  timer->addState(40, 60, "state_low.png", 50);

  timer->setPercentage(50);
  EXPECT_EQ(timer->currentKey(), 2) << "two states hold 50; the later one is shown";
  // The opacity is that of state 2, so the switch brings the state's own settings along with its
  // picture.
  EXPECT_EQ(timer->sprite()->opacity(), 50);

  timer->setPercentage(15);
  EXPECT_EQ(timer->currentKey(), 2) << "no state holds 15";
  EXPECT_EQ(timer->currentLow(), 40);
  // The percentage is stored even when no state matches, so it can lie outside the range reported
  // by currentLow and currentHigh, here 15 against 40 to 60.
  EXPECT_EQ(timer->percentage(), 15);
}

TEST_F(ProgressStatesTest, AProgressBarIsAnUnattachedTurnedBarAtTheLayoutScale) {
  VynProgressTimerMulti* bar = VynProgressBar::addProgressBar("state_low.png", 0, 100, 40, engine::Vec2(120, 300));
  ASSERT_NE(bar, nullptr);
  // The helper leaves attaching to the caller, who must add the bar to a node before the
  // autorelease pool lets go of it.
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_EQ(bar->type(), engine::ProgressTimer::Type::Bar);
  EXPECT_FLOAT_EQ(bar->rotation(), 90);
  // The bar changes only along its own x axis, which the quarter turn above makes vertical on
  // screen.
  EXPECT_EQ(bar->barChangeRate(), engine::Vec2(1, 0));
  EXPECT_EQ(bar->midpoint(), engine::Vec2(1, 1));
  EXPECT_FLOAT_EQ(bar->percentage(), 40);
  EXPECT_FLOAT_EQ(bar->scaleX(), 85.0f / 192);
  EXPECT_FLOAT_EQ(bar->scaleY(), 85.0f / 192);
  EXPECT_EQ(bar->position(), engine::Vec2(120, 300));
  ASSERT_EQ(bar->states().size(), 1u);
  EXPECT_EQ(bar->states().at(0).low, 0);
  EXPECT_EQ(bar->states().at(0).high, 100);
  EXPECT_EQ(bar->states().at(0).sprite->opacity(), 255);
  EXPECT_EQ(shown(bar), "state_low.png");
  EXPECT_FALSE(bar->isReverseDirection());
}

}  // namespace
