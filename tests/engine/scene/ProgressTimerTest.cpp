/*
 * Checks a progress display by drawing it and reading the pixels back. A test builds a picture,
 * wraps its sprite in a timer at the middle of the canvas, sets shape and percentage, then renders
 * the stage in software and compares lit areas and single points with the expected shape. Bars and
 * radial sweeps are driven by tables of cases; the remaining tests cover texture mapping, range
 * limits, a missing sprite and the actions that move the percentage over time.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ProgressActions.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/support/CaseName.h"
#include "engine/support/LogCapture.h"
#include "engine/support/StageFixture.h"

namespace {

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;
using engine::testing_support::Rgba;

// A 100 x 100 timer centred on a 200 x 200 canvas: its lower-left corner is at (50, 50).
constexpr float kSide = 100;
constexpr float kOffset = 50;
constexpr int kCanvas = 200;

// The helpers work in the timer's own points, measured from its lower-left corner, so that the
// tables need no canvas coordinates.
class ProgressTimerTest : public engine::testing::StageFixture {
 protected:
  // A timer over a picture given by a colour per texture pixel (x right, y down).
  ProgressTimer* makeTimer(int width, int height, const std::function<Rgba(int x, int y)>& paint,
                           const Rect* rect = nullptr) {
    // Pixels are gathered row by row from the top, so index y * width + x belongs to paint(x, y).
    std::vector<Rgba> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(paint(x, y));
    }
    // The fixture holds its own reference to the texture, so it outlasts this call and stays until
    // another picture is made or the test ends.
    texture_ = engine::testing_support::makeTexture(width, height, pixels, false);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture_.get());
    if (rect) sprite->setTextureRect(*rect);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setPosition(kCanvas / 2, kCanvas / 2);
    return addNode(timer);
  }
  ProgressTimer* whiteTimer() {
    return makeTimer(100, 100, [](int, int) { return Rgba{255, 255, 255, 255}; });
  }
  // Each call draws the whole stage onto a new black canvas, so nothing is left from an earlier
  // drawing, and a test can change the timer and draw again.
  engine::Image draw() const {
    engine::SoftwareRenderer renderer;
    engine::Canvas canvas = engine::Canvas::forPoints(kCanvas, kCanvas);
    renderer.pushTarget(canvas);
    renderer.clear(engine::Color4F{0, 0, 0, 1});
    scene()->visit(renderer, engine::AffineTransform::identity());
    renderer.popTarget();
    return canvas.image;
  }
  // The colour at a point of the timer's own box (x right, y up from its lower-left corner).
  static Rgba at(const engine::Image& image, float x, float y) {
    // The image counts rows from the top and the box counts upwards, hence the flip. Point (25,
    // 75) is at (75, 125) on the canvas and so in column 75, row 200 - 125 - 1 = 74. Without the
    // -1, a point with y = -50 on the canvas's lower edge would ask for row 200, one past the
    // last.
    return engine::testing_support::pixelAt(image, static_cast<int>(kOffset + x),
                                            static_cast<int>(kCanvas - (kOffset + y)) - 1);
  }
  // Looks at the red channel alone, which is enough for a white picture on black but would miss a
  // blue or green one.
  static bool lit(const engine::Image& image, float x, float y) { return at(image, x, y)[0] > 128; }
  // The share of the timer's box that is lit.
  static float litShare(const engine::Image& image) {
    // The count runs over the whole canvas, not just the box, so anything drawn outside the timer
    // raises the share and fails the test.
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) count += engine::testing_support::pixelAt(image, x, y)[0] > 128;
    }
    return static_cast<float>(count) / (kSide * kSide);
  }

  engine::RefPtr<engine::Texture2D> texture_;
};

// --- bars ---------------------------------------------------------------------------------

struct BarCase {
  std::string name;
  // A fraction of the box, with (0, 0) at the lower left: the place the bar grows from.
  Vec2 midpoint;
  // How strongly each axis follows the percentage: at 1 it starts from nothing, at 0 it keeps its
  // full length throughout.
  Vec2 rate;
  float percentage;
  bool reverse;
  Rect shown;  // in the timer's points
};

class ProgressBars : public ProgressTimerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBars, ShowTheRectangleThatGrowsFromTheMidpoint) {
  const BarCase& c = GetParam();
  ProgressTimer* timer = whiteTimer();
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint(c.midpoint);
  timer->setBarChangeRate(c.rate);
  timer->setReverseDirection(c.reverse);
  timer->setPercentage(c.percentage);
  const engine::Image image = draw();
  // The tolerance of 0.005 is 50 of the box's 10,000 pixels, half a row.
  EXPECT_NEAR(litShare(image), c.shown.size.width * c.shown.size.height / (kSide * kSide), 0.005f);
  // Samples lie at 2.5, 7.5 and so on, while the tables' edges are multiples of 5, so no sample
  // falls on an edge where rounding would decide. The 20 x 20 grid checks where the area is, which
  // the share alone cannot tell.
  for (float y = 2.5f; y < kSide; y += 5) {
    for (float x = 2.5f; x < kSide; x += 5) {
      ASSERT_EQ(lit(image, x, y), c.shown.containsPoint(Vec2(x, y))) << x << ", " << y;
    }
  }
}

// With p as a fraction, each side is 1 - rate * (1 - p) of the box, and the rest is split by the
// midpoint. At rate 0.5 and 50 percent that is 1 - 0.5 * 0.5 = 0.75, so 75 points. For a midpoint
// of 0.25 at 40 percent, 60 points are hidden and a quarter of them, 15, lies to the left.
// Reversing mirrors the midpoint, so a bar from the left occupies 70 to 100.
INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressBars,
    ::testing::Values(BarCase{"FromTheLeft", Vec2(0, 0.5f), Vec2(1, 0), 30, false, Rect(0, 0, 30, 100)},
                      BarCase{"FromTheRight", Vec2(1, 0.5f), Vec2(1, 0), 30, false, Rect(70, 0, 30, 100)},
                      BarCase{"ReversedFromTheLeft", Vec2(0, 0.5f), Vec2(1, 0), 30, true, Rect(70, 0, 30, 100)},
                      BarCase{"FromTheMiddleOutwards", Vec2(0.5f, 0.5f), Vec2(1, 1), 50, false, Rect(25, 25, 50, 50)},
                      BarCase{"FromTheBottom", Vec2(0.5f, 0), Vec2(0, 1), 40, false, Rect(0, 0, 100, 40)},
                      BarCase{"FromAQuarterAcross", Vec2(0.25f, 0.5f), Vec2(1, 0), 40, false, Rect(15, 0, 40, 100)},
                      BarCase{"HalfRateAtNothing", Vec2(0, 0.5f), Vec2(0.5f, 0), 0, false, Rect(0, 0, 50, 100)},
                      BarCase{"HalfRateHalfWay", Vec2(0, 0.5f), Vec2(0.5f, 0), 50, false, Rect(0, 0, 75, 100)},
                      BarCase{"Full", Vec2(0.5f, 0.5f), Vec2(1, 1), 100, false, Rect(0, 0, 100, 100)},
                      BarCase{"Empty", Vec2(0, 0), Vec2(1, 1), 0, false, Rect(0, 0, 0, 0)}),
    engine::testing::caseName<BarCase>);

// --- radial -------------------------------------------------------------------------------

struct RadialCase {
  std::string name;
  Vec2 midpoint;
  float percentage;
  bool reverse;
  // The part of the box's area that shows, which equals the part of the turn only for some
  // midpoints and angles.
  float share;
  std::vector<Vec2> shown;   // points of the timer's box that show
  std::vector<Vec2> hidden;  // and that do not
};

class ProgressRadials : public ProgressTimerTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(ProgressRadials, ShowTheSectorSweptClockwiseFromTwelve) {
  const RadialCase& c = GetParam();
  ProgressTimer* timer = whiteTimer();
  // Read before any setter runs, since it is the initial type that is being checked.
  EXPECT_EQ(timer->type(), ProgressTimer::Type::Radial) << "radial by default";
  timer->setMidpoint(c.midpoint);
  timer->setReverseDirection(c.reverse);
  timer->setPercentage(c.percentage);
  const engine::Image image = draw();
  // Looser than for bars: slanted edges cut through pixels, and 0.01 allows 100 of them.
  EXPECT_NEAR(litShare(image), c.share, 0.01f);
  for (Vec2 p : c.shown) EXPECT_TRUE(lit(image, p.x, p.y)) << p.x << ", " << p.y;
  for (Vec2 p : c.hidden) EXPECT_FALSE(lit(image, p.x, p.y)) << p.x << ", " << p.y;
}

// An eighth of a turn is 45 degrees. Around the centre it cuts a triangle of 50 * 50 / 2 = 1250
// points, 0.125 of the box; around the lower-left corner the same angle reaches the diagonal and
// shows half of it. The points (60, 90) and (90, 60) lie on either side of that 45 degree line
// from the centre.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, ProgressRadials,
    ::testing::Values(
        RadialCase{"Nothing", Vec2(0.5f, 0.5f), 0, false, 0, {}, {Vec2(52, 90), Vec2(75, 75)}},
        RadialCase{"AnEighth", Vec2(0.5f, 0.5f), 12.5f, false, 0.125f, {Vec2(60, 90)}, {Vec2(90, 60), Vec2(40, 90)}},
        RadialCase{
            "AQuarter", Vec2(0.5f, 0.5f), 25, false, 0.25f, {Vec2(75, 75)}, {Vec2(25, 75), Vec2(75, 25), Vec2(25, 25)}},
        RadialCase{
            "AHalf", Vec2(0.5f, 0.5f), 50, false, 0.5f, {Vec2(75, 75), Vec2(75, 25)}, {Vec2(25, 75), Vec2(25, 25)}},
        RadialCase{"ThreeQuarters",
                   Vec2(0.5f, 0.5f),
                   75,
                   false,
                   0.75f,
                   {Vec2(75, 75), Vec2(75, 25), Vec2(25, 25)},
                   {Vec2(25, 75)}},
        RadialCase{"All", Vec2(0.5f, 0.5f), 100, false, 1, {Vec2(25, 75), Vec2(75, 25)}, {}},
        RadialCase{"AQuarterReversed",
                   Vec2(0.5f, 0.5f),
                   25,
                   true,
                   0.25f,
                   {Vec2(25, 75)},
                   {Vec2(75, 75), Vec2(75, 25), Vec2(25, 25)}},
        RadialCase{"AnEighthAroundTheLowerLeftCorner", Vec2(0, 0), 12.5f, false, 0.5f, {Vec2(20, 80)}, {Vec2(80, 20)}},
        RadialCase{"AHalfAroundTheTopEdge", Vec2(0.5f, 1), 50, false, 0.5f, {Vec2(75, 50)}, {Vec2(25, 50)}}),
    engine::testing::caseName<RadialCase>);

// --- the picture --------------------------------------------------------------------------

TEST_F(ProgressTimerTest, ShowsTheSpritesPictureInPlaceWithItsRectangleAndFlips) {
  // A 200 x 100 texture: green on the left; the right half is red on its left, blue on its
  // right, and half as bright in its lower half.
  const auto paint = [](int x, int y) {
    const int level = y < 50 ? 255 : 128;
    if (x < 100) return Rgba{0, level, 0, 255};
    return x < 150 ? Rgba{level, 0, 0, 255} : Rgba{0, 0, level, 255};
  };
  // The rectangle leaves out the green half, so green in a result would mean that the sprite's
  // rectangle was ignored.
  const Rect right(100, 0, 100, 100);
  ProgressTimer* timer = makeTimer(200, 100, paint, &right);
  EXPECT_EQ(timer->contentSize(), engine::Size(100, 100));
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint(Vec2(0, 0.5f));
  timer->setBarChangeRate(Vec2(1, 0));
  timer->setPercentage(75);
  engine::Image image = draw();
  // Box column 25 is texture column 125, red; column 60 is 160, blue. A picture squeezed into the
  // 75 visible points would put its colour change at 37.5 instead of 50.
  EXPECT_EQ(at(image, 25, 75), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(image, 25, 25), (Rgba{128, 0, 0, 255})) << "the top of the picture at the top";
  EXPECT_EQ(at(image, 60, 75), (Rgba{0, 0, 255, 255})) << "each part of the picture at its own place";
  EXPECT_EQ(at(image, 90, 50), (Rgba{0, 0, 0, 255}));

  timer->sprite()->setFlipX(true);
  image = draw();
  // Mirrored within the rectangle, column 25 now shows texture column 174 and column 60 shows 139.
  // The bar itself still grows from the left.
  EXPECT_EQ(at(image, 25, 75), (Rgba{0, 0, 255, 255})) << "flipped, the blue part comes first";
  EXPECT_EQ(at(image, 60, 75), (Rgba{255, 0, 0, 255}));
  timer->sprite()->setFlipY(true);
  image = draw();
  EXPECT_EQ(at(image, 25, 75), (Rgba{0, 0, 128, 255})) << "and upside down, the darker half on top";

  timer->setOpacity(128);
  EXPECT_EQ(timer->sprite()->opacity(), 128);
  image = draw();
  // After the vertical flip the bright half is at the bottom, so the blue of 255 at opacity 128
  // over black gives about 128; 2 allows for rounding.
  EXPECT_NEAR(at(image, 25, 25)[2], 128, 2);
}

TEST_F(ProgressTimerTest, ValuesAreKeptInRange) {
  ProgressTimer* timer = whiteTimer();
  timer->setPercentage(150);
  EXPECT_EQ(timer->percentage(), 100);
  timer->setPercentage(-5);
  EXPECT_EQ(timer->percentage(), 0);
  timer->setPercentage(40);
  {
    // The capture is limited to this block, so it counts the line from the NaN alone. A NaN cannot
    // be clamped to either end, so the old value of 40 stays.
    engine::testing::LogCapture log;
    timer->setPercentage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.lines().size(), 1u);
  }
  EXPECT_EQ(timer->percentage(), 40);
  // Each coordinate is clamped to 0 to 1 by itself: -1 becomes 0 and 2 becomes 1.
  timer->setMidpoint(Vec2(-1, 2));
  EXPECT_EQ(timer->midpoint(), Vec2(0, 1));
  timer->setBarChangeRate(Vec2(3, -0.5f));
  EXPECT_EQ(timer->barChangeRate(), Vec2(1, 0));
}

TEST_F(ProgressTimerTest, WithoutASpriteItShowsNothing) {
  // A timer may exist without a sprite, and must then be drawable even at 100 percent.
  ProgressTimer* timer = addNode(ProgressTimer::create(nullptr));
  timer->setPercentage(100);
  EXPECT_TRUE(timer->shownTriangles().empty());
  EXPECT_EQ(litShare(draw()), 0);
  EXPECT_EQ(timer->contentSize(), engine::Size());
}

// --- actions ------------------------------------------------------------------------------

TEST_F(ProgressTimerTest, ProgressActionsRunThePercentage) {
  ProgressTimer* timer = whiteTimer();
  timer->setPercentage(20);
  timer->runAction(engine::ProgressTo::create(1, 80));
  // An action's first step counts as elapsed 0, hence the extra tick. The other 30 frames are half
  // a second, and 20 + 60 * 0.5 = 50.
  tick(1 + 30);
  EXPECT_NEAR(timer->percentage(), 50, 0.01f) << "from where it was";
  tick(30);
  EXPECT_FLOAT_EQ(timer->percentage(), 80);
  EXPECT_EQ(timer->numberOfRunningActions(), 0u);

  timer->runAction(engine::ProgressFromTo::create(1, 10, 60));
  // The first step already sets the start value, dropping the 80 left by the earlier action. A
  // quarter of the way later it is 10 + 50 * 0.25 = 22.5.
  tick(1);
  EXPECT_FLOAT_EQ(timer->percentage(), 10);
  tick(15);
  EXPECT_NEAR(timer->percentage(), 22.5f, 0.01f);
  tick(45);
  EXPECT_FLOAT_EQ(timer->percentage(), 60);
}

TEST_F(ProgressTimerTest, ProgressActionsLeaveOtherNodesAlone) {
  engine::Node* node = addNode();
  engine::testing::LogCapture log;
  node->runAction(engine::ProgressTo::create(0.5f, 80));
  node->runAction(engine::ProgressFromTo::create(0.5f, 0, 80));
  // 40 frames outlast both half-second actions, so a message logged on every step would give far
  // more than two lines.
  tick(40);
  EXPECT_EQ(log.lines().size(), 2u) << "one line for each action";
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
