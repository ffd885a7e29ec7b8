/*
 * Drives the throat scene with simulated touches and counted frames, then reads back positions,
 * pictures, visibility, sounds and rendered pixels. Expected places are given in page coordinates
 * and converted through layout, while the light's movement is checked directly in window points.
 * Tests call start first; the two that pass false look at the scene before the bag has opened. The
 * light circle and the dark overlay have to move as one, which the steering tests check by
 * position and the parameterized darkness test by pixels at several window sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "game/phases/LumafenFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "phases/DarkOverlay.h"

using engine::Vec2;

namespace {

class LumafenPhase5Test : public LumafenFixture {
 protected:
  // Gives the place in the scene's child list, which is the drawing order here. A node that is not
  // a direct child yields the child count, so a missing node compares as later than every real
  // one.
  int indexOf(const engine::Node* node) const {
    const auto& children = scene->children();
    return static_cast<int>(std::find(children.begin(), children.end(), node) - children.begin());
  }
  // Takes the expected place in page coordinates and converts each axis separately; the tolerance
  // is in window points and absorbs float rounding.
  static void expectAt(const engine::Node* node, Vec2 reference, float tolerance = 0.01f) {
    EXPECT_NEAR(node->position().x, layout::refX(reference.x), tolerance) << "x for " << reference.x;
    EXPECT_NEAR(node->position().y, layout::refY(reference.y), tolerance) << "y for " << reference.y;
  }
};

// --- layout -------------------------------------------------------------------------------------

TEST_F(LumafenPhase5Test, BuildsTheThroatWithTheDefectsUnderTheDarkness) {
  start(false);
  // The pictures at z-order 0 draw in the order they were made (the others have their own z).
  const std::vector<const engine::Node*> order = {
      scene->background,  scene->pimple1,   scene->pimple2,   scene->pimple3,   scene->injury1,  scene->injury2,
      scene->germ1,       scene->germ2,     scene->germ3,     scene->germ4,     scene->dust1,    scene->dust2,
      scene->dust3,       scene->throatLight.darkoverlay,     scene->throatLight.lightcircle,  scene->cottonhint,
      scene->tubehint,    scene->laserhint, scene->drillhint, scene->bagmenu,   scene->cottonbtn, scene->tubebtn,
      scene->laserbtn,    scene->drillbtn,  scene->cottontool, scene->tubetool, scene->laserbeam, scene->lasertool,
      scene->laserpoint,  scene->drilltool, scene->drillpoint, scene->germburst};
  // Strict comparison of neighbours is enough to prove the whole order, because "before" carries
  // over from pair to pair. The message names the second node of the failing pair.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(indexOf(order[i - 1]), indexOf(order[i])) << "node " << i;
  for (const engine::Node* defect : {scene->pimple1, scene->germ4, scene->dust3}) {
    EXPECT_EQ(defect->zOrder(), 0);
    EXPECT_EQ(defect->opacity(), 255);
    EXPECT_TRUE(defect->isVisible());
  }
  expectAt(scene->pimple1, {350, 555});
  expectAt(scene->germ1, {110, 812});
  expectAt(scene->dust3, {365, 281});
  EXPECT_EQ(scene->throatLight.darkoverlay->zOrder(), 0);
  EXPECT_FLOAT_EQ(scene->throatLight.darkoverlay->scaleX(), layout::refScale(1.27f));
  // The overlay's hole only lines up with the ring while both nodes share one position.
  EXPECT_EQ(scene->throatLight.darkoverlay->position(), scene->throatLight.lightcircle->position());
  expectAt(scene->throatLight.lightcircle, {300, 510});
  EXPECT_EQ(scene->bagcovermenu->zOrder(), 20);
  EXPECT_EQ(scene->nextmenu->zOrder(), 12);
  EXPECT_EQ(scene->throatLight.joystickbase->zOrder(), 50);
  EXPECT_EQ(scene->throatLight.joystickknob->zOrder(), 50);
  // Half the unscaled picture width times the page scale gives the radius in window points, the
  // unit in which touches are measured.
  EXPECT_FLOAT_EQ(scene->throatLight.joystickradius,
                  scene->throatLight.joystickbase->contentSize().width / 2 * layout::refScale(1));
  EXPECT_EQ(scene->throatLight.joystickcentre, scene->throatLight.joystickbase->position());
  EXPECT_EQ(scene->throatLight.joystickknob->position(), scene->throatLight.joystickcentre);
  expectAt(scene->throatLight.joystickbase, {595, 825});
  expectAt(scene->nextmenu, {640, 630});
  // bagopen is already 1 though the buttons below are still hidden: it tells where the bag is
  // heading, not how far the movement has come.
  EXPECT_EQ(scene->bagopen, 1);
  for (const engine::Node* hidden : {scene->cottonbtn, scene->drillbtn, scene->cottontool, scene->tubetool,
                                     scene->laserbeam, scene->lasertool, scene->laserpoint, scene->drilltool,
                                     scene->drillpoint}) {
    EXPECT_FALSE(hidden->isVisible());
  }
  EXPECT_TRUE(scene->lasertool->isFlipX());
  EXPECT_TRUE(scene->laserbtn->isFlipX());
  EXPECT_EQ(scene->bagcover->opacity(), 0);
  EXPECT_FALSE(scene->germburst->isActive());
  // The frame is only the next button.
  EXPECT_EQ(scene->settingimage, nullptr);
  EXPECT_EQ(scene->homemenu, nullptr);
}

// --- the bag ------------------------------------------------------------------------------------

TEST_F(LumafenPhase5Test, TheBagOpensByItselfAndShowsItIsBusyOnlyWhileTheButtonsMove) {
  start(false);
  // Just short of the 1 s at which the bag opens, so everything must still be in its packed state.
  wait(0.9);
  EXPECT_EQ(normalPictureOfBag(), "setting_off.png");
  expectAt(scene->bagmenu, {110, 140});
  expectAt(scene->cottonbtn, {110, 100});
  EXPECT_FALSE(scene->cottonbtn->isVisible());
  wait(0.2);  // 1 s in: the buttons come out
  EXPECT_EQ(normalPictureOfBag(), "setting_on.png");
  // The cover menu is parked off the page while the buttons move and comes back to x 110 once they
  // have landed.
  expectAt(scene->bagcovermenu, {-500, 215});
  EXPECT_TRUE(scene->cottonbtn->isVisible());
  // At 1.1 s the drill button is still in its own 0.4 s wait; it is due at about 1.4 s, so the
  // check at 1.55 s finds it.
  EXPECT_FALSE(scene->drillbtn->isVisible());
  wait(0.45);
  EXPECT_TRUE(scene->drillbtn->isVisible());
  wait(0.9);  // 2.3 s in: all landed, the bag at rest
  EXPECT_EQ(normalPictureOfBag(), "setting_off.png");
  expectAt(scene->bagcovermenu, {110, 215});
  expectAt(scene->cottonbtn, {280, 100});
  expectAt(scene->tubebtn, {410, 100});
  expectAt(scene->laserbtn, {540, 98});
  expectAt(scene->drillbtn, {670, 100});
  EXPECT_NEAR(scene->drillbtn->scaleX(), layout::refScale(1), 1e-5f);
}

TEST_F(LumafenPhase5Test, APressClosesTheBagAndAnotherInTheMiddleReversesTheButtonsWhereTheyAre) {
  start();
  // The count before the tap is also the index of the first sound started after it.
  const auto effectsBefore = effectFiles().size();
  tap(scene->bagmenu->position());
  EXPECT_EQ(scene->bagopen, 0);
  EXPECT_EQ(effectFiles().at(effectsBefore), "Medical_Box.m4a");
  frames(1);
  EXPECT_EQ(normalPictureOfBag(), "setting_on.png");
  wait(0.25);  // the buttons are on their way in
  touchDown(scene->bagmenu->position());
  frames(1);
  // Sampled after the last frame before the release, so no movement can slip in between and the
  // later comparisons can be exact.
  const Vec2 cottonMid = scene->cottonbtn->position();
  const Vec2 drillMid = scene->drillbtn->position();
  // Makes sure the button has really left its resting place; otherwise standing still afterwards
  // would prove nothing.
  EXPECT_NE(cottonMid, refPt(280, 100));
  touchUp(scene->bagmenu->position());
  EXPECT_EQ(scene->bagopen, 1);
  // The buttons stop where they are and start back out after their waits (the drill's 0.4 s).
  frames(5);
  // Five frames are about 0.08 s, shorter than the waits, so neither button may have moved at all.
  EXPECT_EQ(scene->cottonbtn->position(), cottonMid);
  EXPECT_EQ(scene->drillbtn->position(), drillMid);
  EXPECT_EQ(normalPictureOfBag(), "setting_on.png");
  wait(1.25);
  EXPECT_EQ(normalPictureOfBag(), "setting_off.png");
  expectAt(scene->cottonbtn, {280, 100});
  expectAt(scene->drillbtn, {670, 100});
  for (VynImage* button : {scene->cottonbtn, scene->tubebtn, scene->laserbtn, scene->drillbtn}) {
    EXPECT_TRUE(button->isVisible());
  }

  // Closed to the end: the buttons go into the bag and hide after 1.5 s.
  tap(scene->bagmenu->position());
  // 1.4 s is still inside the 1.5 s closing time; the further 0.15 s below brings the total to
  // 1.55 s, just past it.
  wait(1.4);
  EXPECT_EQ(normalPictureOfBag(), "setting_on.png");
  EXPECT_TRUE(scene->drillbtn->isVisible());
  wait(0.15);
  EXPECT_EQ(normalPictureOfBag(), "setting_off.png");
  for (VynImage* button : {scene->cottonbtn, scene->tubebtn, scene->laserbtn, scene->drillbtn}) {
    EXPECT_FALSE(button->isVisible());
    // All four end on the same spot at 0.7 of their size, the place from which they come out
    // again.
    expectAt(button, {110, 100});
    EXPECT_NEAR(button->scaleX(), layout::refScale(0.7f), 1e-4f);
  }
  // A button in the bag cannot be taken.
  touchDown(scene->cottonbtn->position());
  frames(1);
  // The touch lies on the spot shared by all the packed buttons, so neither the first nor the last
  // of them may react.
  EXPECT_EQ(scene->cottonstate, 0);
  EXPECT_EQ(scene->drillstate, 0);
  touchUp(scene->cottonbtn->position());
}

// --- the joystick and the light -----------------------------------------------------------------

TEST_F(LumafenPhase5Test, TheKnobFollowsOnlyInsideTheCircleAndTheLightMovesFivePointsAFrame) {
  start();
  const Vec2 light = scene->throatLight.lightcircle->position();
  touchDown(scene->throatLight.joystickcentre);
  EXPECT_TRUE(scene->throatLight.joystickactive);
  EXPECT_TRUE(effectPlaying("Joystick.m4a"));
  frames(1);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light);  // no direction yet
  touchMove(zonePoint(1, 0));
  EXPECT_EQ(scene->throatLight.joystickknob->position(), zonePoint(1, 0));
  // The speed is 5 on each axis and not along the direction, so the diagonal (-5, 5) further down
  // covers more ground per frame than a straight push.
  EXPECT_EQ(scene->throatLight.lightvelocity, Vec2(5, 0));
  frames(10);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light + Vec2(50, 0));
  EXPECT_EQ(scene->throatLight.darkoverlay->position(), scene->throatLight.lightcircle->position());

  // Outside the circle: the knob stays, the light goes on in its last direction.
  const Vec2 outside = scene->throatLight.joystickcentre + Vec2(0, scene->throatLight.joystickradius + 2);
  // The point lies 2 points above the circle. Had it been followed, the velocity would have turned
  // upwards to (0, 5) instead of staying (5, 0).
  touchMove(outside);
  EXPECT_EQ(scene->throatLight.joystickknob->position(), zonePoint(1, 0));
  EXPECT_EQ(scene->throatLight.lightvelocity, Vec2(5, 0));
  frames(2);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light + Vec2(60, 0));

  touchMove(zonePoint(-1, 1));
  EXPECT_EQ(scene->throatLight.lightvelocity, Vec2(-5, 5));
  frames(4);
  // From (60, 0), four frames of (-5, 5) add (-20, 20), which gives (40, 20).
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light + Vec2(40, 20));

  // Letting go has to centre the knob, clear the velocity and stop the looping sound together; the
  // five frames afterwards show that no leftover velocity moves the light.
  touchUp(zonePoint(-1, 1));
  EXPECT_FALSE(scene->throatLight.joystickactive);
  EXPECT_EQ(scene->throatLight.joystickknob->position(), scene->throatLight.joystickcentre);
  EXPECT_EQ(scene->throatLight.lightvelocity, Vec2(0, 0));
  EXPECT_FALSE(effectPlaying("Joystick.m4a"));
  frames(5);
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light + Vec2(40, 20));
}

TEST_F(LumafenPhase5Test, TheLightStopsAtTheWindowsEdgeAndNeverLeavesIt) {
  start();
  touchDown(scene->throatLight.joystickcentre);
  touchMove(zonePoint(-1, -1));
  // 200 frames of 5 points would cover 1000 points on each axis, far more than the window, so the
  // light is sure to meet an edge. Checking after each frame also catches a brief step outside.
  for (int i = 0; i < 200; ++i) {
    frames(1);
    const Vec2 p = scene->throatLight.lightcircle->position();
    ASSERT_GE(p.x, 0);
    ASSERT_GE(p.y, 0);
  }
  // A step that would leave the window is not taken at all: down and left stops at the left edge.
  const Vec2 atLeftEdge = scene->throatLight.lightcircle->position();
  // x ends below 5 because one more step would cross zero. y stays above 5 because the refused
  // step is dropped on both axes, with no sliding along the edge.
  EXPECT_LT(atLeftEdge.x, 5);
  EXPECT_GT(atLeftEdge.y, 5);
  // Straight down has no sideways part, so the left edge no longer blocks the step and y can run
  // on to the bottom.
  touchMove(zonePoint(0, -1));
  frames(200);
  const Vec2 corner = scene->throatLight.lightcircle->position();
  EXPECT_EQ(corner.x, atLeftEdge.x);
  EXPECT_LT(corner.y, 5);
  touchMove(zonePoint(1, 1));
  frames(200);
  const Vec2 far = scene->throatLight.lightcircle->position();
  EXPECT_LE(far.x, 320);
  EXPECT_LE(far.y, 480);
  // Going up and right from the corner, the 320 points of width run out before the 480 of height.
  // Only x is therefore expected within 5 points of its limit.
  EXPECT_GT(far.x, 315);
  EXPECT_EQ(scene->throatLight.darkoverlay->position(), far);
  touchUp(zonePoint(1, 1));
}

// Steering belongs to a touch that began on the joystick; crossing it later must change neither
// the knob, the light, the sounds nor a tool's state.
TEST_F(LumafenPhase5Test, ATouchThatBeginsElsewhereOnlyUpdatesTheTouchPoint) {
  start();
  const Vec2 light = scene->throatLight.lightcircle->position();
  const Vec2 elsewhere = refPt(400, 400);
  const auto effectsBefore = effectFiles().size();
  touchDown(elsewhere);
  EXPECT_EQ(scene->touchpoint, elsewhere);
  touchMove(zonePoint(1, 0));  // a finger that wanders onto the joystick does not steer
  EXPECT_EQ(scene->touchpoint, zonePoint(1, 0));
  frames(10);
  touchUp(zonePoint(1, 0));
  EXPECT_EQ(scene->throatLight.lightcircle->position(), light);
  EXPECT_EQ(scene->throatLight.joystickknob->position(), scene->throatLight.joystickcentre);
  EXPECT_EQ(effectFiles().size(), effectsBefore);
  EXPECT_EQ(scene->cottonstate + scene->tubestate + scene->laserstate + scene->drillstate, 0);
}

// --- the darkness -------------------------------------------------------------------------------

class LumafenDarknessTest : public LumafenPhase5Test, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Calls the harness's SetUp directly, skipping those of the classes between, so that the window
  // is launched here with the width and height of the parameter.
  void SetUp() override {
    GameHarness::SetUp();
    launch(GetParam().first, GetParam().second);
  }
  engine::Image render() {
    // EXPECT is needed here because ASSERT returns without a value and cannot be used in a
    // function that returns an image.
    EXPECT_TRUE(engine::Director::shared().renderFrame());
    return engine::Director::shared().windowPixels();
  }
};

// Inside the light's ring the window shows the throat exactly as it is without the darkness;
// outside it everything is black, wherever the light stands.
TEST_P(LumafenDarknessTest, TheHoleShowsExactlyWhatLiesUnderTheLight) {
  start();
  const engine::AffineTransform toPixels = engine::Director::shared().view().pointsToPixels();
  // The horizontal factor serves for both axes, which holds as long as the view scales evenly and
  // does not rotate.
  const float pixelsPerPoint = std::fabs(toPixels.a);
  // What is drawn over the darkness (the bag, the buttons, the joystick, the next button) is left
  // out of both pictures.
  std::vector<engine::Node*> over;
  for (engine::Node* child : scene->children()) {
    // The overlay comes before the circle in the list, so neither of the two is collected and both
    // remain in the lit picture.
    if (child != scene->throatLight.lightcircle && indexOf(child) > indexOf(scene->throatLight.lightcircle))
      over.push_back(child);
  }
  for (const Vec2 target : {refPt(300, 510), refPt(60, 60), refPt(700, 950), refPt(110, 812)}) {
    steerTo(target);
    for (engine::Node* node : over) node->setVisible(false);
    // The two pictures are taken with the light in the same place and differ only in the overlay
    // and the circle, so a difference inside the ring must come from these.
    const engine::Image lit = render();
    scene->throatLight.darkoverlay->setVisible(false);
    scene->throatLight.lightcircle->setVisible(false);
    const engine::Image bare = render();
    scene->throatLight.darkoverlay->setVisible(true);
    scene->throatLight.lightcircle->setVisible(true);

    // The ring of Round.png lies between 137 and 149 of its pixels from its middle; its edges are
    // softened by about two pixels of anti-aliasing and filtering.
    const Vec2 centre = toPixels.apply(scene->throatLight.lightcircle->position());
    const float pictureToPixels = scene->throatLight.lightcircle->scaleX() * pixelsPerPoint;
    // The limits leave 3 picture pixels inside the ring and 2 outside it; samples in the band
    // between them are not judged.
    const float ringInside = 134 * pictureToPixels;
    const float ringOutside = 151 * pictureToPixels;
    int inside = 0, outside = 0;
    // Looking at every third pixel both ways keeps the comparison short: a 320 by 480 picture
    // still gives 107 * 160 = 17120 samples.
    for (int y = 0; y < lit.height; y += 3) {
      for (int x = 0; x < lit.width; x += 3) {
        // Half a pixel is added to measure from the pixel's middle rather than its corner.
        const float r = Vec2(x + 0.5f, y + 0.5f).distance(centre);
        if (r < ringInside) {
          ASSERT_EQ(0, std::memcmp(lit.pixel(x, y), bare.pixel(x, y), 3)) << x << "," << y << " at r " << r;
          ++inside;
        } else if (r > ringOutside) {
          const uint8_t* px = lit.pixel(x, y);
          // The bytes are added as ints and cannot be negative, so a sum of 0 means that each of
          // the three is 0.
          ASSERT_EQ(px[0] + px[1] + px[2], 0) << x << "," << y << " at r " << r;
          ++outside;
        }
      }
    }
    // A window of another shape crops the page: a light near its top or bottom may lie outside.
    const bool shown = centre.y > 0 && centre.y < lit.height;
    if (shown) {
      EXPECT_GT(inside, 200);
    }
    // The counts guard against an empty check: with a wrong centre or scale the loop could pass
    // without comparing anything.
    EXPECT_GT(outside, 2000);
    // The nodes must be back before the next round steers the light again.
    for (engine::Node* node : over) node->setVisible(true);
  }
}

// The first two sizes share the page shape at different pixel densities; 480x800 is narrower and
// 1024x768 wider, which exercises the cropping.
INSTANTIATE_TEST_SUITE_P(WindowSizes, LumafenDarknessTest,
                         ::testing::Values(std::make_pair(320, 480), std::make_pair(640, 960),
                                           std::make_pair(480, 800), std::make_pair(1024, 768)),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& param) {
                           // Gives names such as "640x960"; GoogleTest accepts only letters,
                           // digits and underscores in them.
                           return std::to_string(param.param.first) + "x" + std::to_string(param.param.second);
                         });

}  // namespace
