#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/studio/DesignFixture.h"

using engine::Vec2;
using namespace design;

namespace {

const float kS = layout::refScale(1);

class DesignStickerTest : public DesignFixture {
 protected:
  // Places sticker `i` of a clip-art set with a real tap on its strip item and lets it arrive.
  VynImage* place(int set, int i, bool arrive = true) {
    VynScroll* strip = set == 1 ? Buttons_Button_Panel_Menu : Stickers_Button_Panel_Menu;
    const int category = set == 1 ? FirstSet : SecondSet;
    if (!strip->menu()->isVisible()) tapCategory(category);
    tapItem(strip, i - 1);
    if (arrive) wait(kStickerArrival + 0.1);
    return sticker(studio->stickercount - 1);
  }
  static Vec2 rest() { return layout::refPoint(kStickerRest.x, kStickerRest.y); }
  static void expectNear(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }
};

struct SetCase {
  int set;
  const char* picture;
};

TEST_F(DesignStickerTest, AStickerStartsWhereTheTapEndedAndMovesToItsPlaceInHalfASecond) {
  const SetCase cases[] = {{1, "Category1_Clip_Art_4.png"}, {2, "Category2_Clip_Art_4.png"}};
  int n = 0;
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.picture);
    VynImage* placed = place(c.set, 4, false);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag(), 999999 + n);
    EXPECT_EQ(placed->textureName(), c.picture);
    expectNear(placed->position(), Vec2(getposX, getposY), 3);
    EXPECT_FLOAT_EQ(placed->scaleX(), layout::refScaleX(1));
    EXPECT_FLOAT_EQ(placed->scaleY(), layout::refScaleY(1));
    wait(0.25);
    EXPECT_GT(std::fabs(placed->position().x - rest().x) + std::fabs(placed->position().y - rest().y), 1);
    wait(0.3);
    expectNear(placed->position(), rest());
    ++n;
  }
  EXPECT_EQ(studio->stickercount, 2);
  EXPECT_EQ(paintedPixels(), 0);
}

TEST_F(DesignStickerTest, ATouchPicksTheStickerPlacedLastAndNeverPaints) {
  place(1, 1);
  VynImage* top = place(2, 3);
  touchDown(rest());
  EXPECT_EQ(studio->selectedsticker, top->tag());
  touchMove(rest() + Vec2(40, 30));
  touchMove(rest() + Vec2(-60, -120));  // below y 300: the sticker stays
  touchUp(rest() + Vec2(-60, -120));
  EXPECT_EQ(paintedPixels(), 0);
  expectNear(top->position(), rest() + Vec2(40, 30));
  expectNear(sticker(0)->position(), rest());
  EXPECT_EQ(studio->selectedsticker, 0);
}

TEST_F(DesignStickerTest, ADraggedStickerFollowsTheFingerMirroredWhileItMovesRight) {
  VynImage* held = place(1, 2);
  struct Step {
    Vec2 to;
    bool mirrored;
  };
  const Step steps[] = {{{180, 220}, true}, {{150, 230}, false}, {{150, 260}, false}, {{151, 250}, true},
                        {{151, 240}, false}};
  touchDown(rest());
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.to.x << "," << step.to.y);
    touchMove(step.to);
    expectNear(held->position(), step.to);
    EXPECT_EQ(held->isFlipX(), step.mirrored);
  }
  // Below y 300 (reference) it waits where it was last placed.
  touchMove({100, layout::refY(299)});
  expectNear(held->position(), {151, 240});
  touchUp({100, layout::refY(299)});
}

TEST_F(DesignStickerTest, APinchScalesAboutTheFingersWithinOneAndThreeTimesTheLayoutScale) {
  VynImage* held = place(2, 5);
  const Vec2 a = rest() + Vec2(-10, 0), b = rest() + Vec2(10, 0);
  touchDown(a, 0);
  touchDown(b, 1);
  EXPECT_EQ(studio->dragmode, 2);
  // 20 points apart, then 30: one and a half times; equal scales on both axes from now on.
  const float old = held->scaleX();
  touchMove(b + Vec2(10, 0), 1);
  EXPECT_NEAR(held->scaleX(), std::clamp(old * 1.5f, kS, 3 * kS), 1e-5);
  EXPECT_EQ(held->scaleX(), held->scaleY());
  // Far apart: at most three times s.
  for (float x = 20; x <= 70; x += 10) touchMove(b + Vec2(x, 0), 1);
  EXPECT_NEAR(held->scaleX(), 3 * kS, 1e-5);
  // Close together: no smaller than s.
  for (float x = 67; x > -9; x -= 4) touchMove(b + Vec2(x, 0), 1);
  EXPECT_NEAR(held->scaleX(), kS, 1e-5);
  // Lifting one finger lets go; the other then paints.
  touchUp(b + Vec2(-9, 0), 1);
  EXPECT_EQ(studio->selectedsticker, 0);
  EXPECT_EQ(studio->dragmode, 1);
  touchMove(a + Vec2(-40, 0), 0);
  EXPECT_GT(paintedPixels(), 0);
  touchUp(a + Vec2(-40, 0), 0);
}

TEST_F(DesignStickerTest, APinchGrowsTheStickerAboutTheFingers) {
  VynImage* held = place(1, 6);
  const Vec2 a = rest() + Vec2(-10, 0), b = rest() + Vec2(10, 0);
  touchDown(a, 0);
  touchDown(b, 1);
  const Vec2 before = held->position();
  const float old = held->scaleX();
  const Vec2 c = b + Vec2(6, 4);
  touchMove(c, 1);
  const float grown = held->scaleX();
  const float k = grown / old;
  // q1 = a + (P − a)·k for the unmoved finger, q2 = c + (P − b)·k for the moved one.
  const Vec2 q1 = a + (before - a) * k;
  const Vec2 q2 = c + (before - b) * k;
  expectNear(held->position(), (q1 + q2) * 0.5f, 1e-3f);
  touchUp(c, 1);
  touchUp(a, 0);
}

// Each finger moves in its own event, as the platform reports them: the resting finger counts where
// it stands, so two spreads of 20 → 30 → 40 points give twice the scale, not three times.
TEST_F(DesignStickerTest, APinchWithEachFingerMovingInTurnScalesByTheirDistance) {
  VynImage* held = place(2, 4);
  const Vec2 a = rest() + Vec2(-10, 0), b = rest() + Vec2(10, 0);
  touchDown(a, 0);
  touchDown(b, 1);
  const float old = held->scaleX();
  touchMove(b + Vec2(10, 0), 1);
  touchMove(a + Vec2(-10, 0), 0);
  EXPECT_NEAR(held->scaleX(), old * 2, 1e-5);
  touchMove(a + Vec2(-5, 0), 0);
  EXPECT_NEAR(held->scaleX(), old * 35 / 20, 1e-5);
  touchUp(a + Vec2(-5, 0), 0);
  touchUp(b + Vec2(10, 0), 1);
}

TEST_F(DesignStickerTest, APinchWithBothFingersOnOnePointLeavesScaleAndPlaceFinite) {
  VynImage* held = place(1, 7);
  const Vec2 at = rest();
  touchDown(at, 0);
  touchDown(at, 1);
  touchMove(at, 1);
  touchMove(at + Vec2(5, 0), 1);
  touchMove(at, 1);
  EXPECT_TRUE(std::isfinite(held->scaleX()));
  EXPECT_TRUE(std::isfinite(held->position().x));
  EXPECT_TRUE(std::isfinite(held->position().y));
  EXPECT_GE(held->scaleX(), kS - 1e-5f);
  EXPECT_LE(held->scaleX(), 3 * kS + 1e-5f);
  touchUp(at, 1);
  touchUp(at, 0);
}

TEST_F(DesignStickerTest, AWipeSendsTheStickersAwayAndTheNumberingGoesOn) {
  place(1, 1);
  place(2, 2);
  chooseBrush(2);
  tap({60, 400});
  ASSERT_GT(paintedPixels(), 0);
  // A sticker still on its way is sent away too, and stays away.
  place(1, 3, false);
  tapCategory(Wipe);
  wait(kStickerArrival + 0.1);
  EXPECT_EQ(paintedPixels(), 0);
  for (int n = 0; n < 3; ++n) {
    ASSERT_NE(sticker(n), nullptr);
    EXPECT_EQ(sticker(n)->parent(), studio);
    EXPECT_EQ(sticker(n)->position(), kStickersGonePoints);
  }
  EXPECT_EQ(studio->stickercount, 3);
  VynImage* next = place(2, 9);
  EXPECT_EQ(next->tag(), 999999 + 3);
  // A touch on the empty page paints again.
  tap({60, 300});
  EXPECT_GT(paintedPixels(), 0);
}

TEST_F(DesignStickerTest, HundredsOfStickersStayPickableAndTheLastIsTakenFirst) {
  tapCategory(FirstSet);
  engine::MenuItem* item = bringIntoView(Buttons_Button_Panel_Menu, 0);
  for (int i = 0; i < 300; ++i) tap(centreOf(item));
  wait(kStickerArrival + 0.1);
  EXPECT_EQ(studio->stickercount, 300);
  touchDown(rest());
  EXPECT_EQ(studio->selectedsticker, 999999 + 299);
  touchMove(rest() + Vec2(20, 20));
  touchUp(rest() + Vec2(20, 20));
  expectNear(sticker(299)->position(), rest() + Vec2(20, 20));
  expectNear(sticker(298)->position(), rest());
}

}  // namespace
