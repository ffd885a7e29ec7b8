/*
 * Paints on the studio's canvas with touches and checks the pixels that result: dots, strokes,
 * colours, the eraser, brush shapes and wipes. Stamps cannot be counted in overlapping paint, so
 * the multicolour pen serves as a counter: the tests replay the expected number of stepHue calls
 * and compare the hue. Canvas points have y running up, while window pixels count rows from the
 * top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/studio/DesignFixture.h"
#include "studio/HueCycle.h"

using engine::Vec2;
using namespace design;

namespace {

// Brush 2 is a solid disc: its middle is fully opaque.
constexpr int kSolidDisc = 2;
constexpr int kSmallDisc = 3;

class DesignPaintingTest : public DesignFixture {
 protected:
  // The canvas is premultiplied, so a red of 200 at alpha 128 is expected at about 100; the
  // tolerance of 1 absorbs rounding.
  void expectColourAt(Vec2 point, Rgb colour, int alpha = 255) {
    const uint8_t* p = canvasAt(point);
    EXPECT_EQ(p[3], alpha) << point.x << "," << point.y;
    EXPECT_NEAR(p[0], colour.r * alpha / 255, 1);
    EXPECT_NEAR(p[1], colour.g * alpha / 255, 1);
    EXPECT_NEAR(p[2], colour.b * alpha / 255, 1);
  }
  // The hue after `steps` steps from the start.
  static Rgb hueAfter(int steps) {
    // State 1 with pure red is where a new studio's walk begins, so zero steps must give the
    // studio's first hue.
    int state = 1;
    Rgb c{255, 0, 0};
    for (int i = 0; i < steps; ++i) stepHue(state, c);
    return c;
  }
  void expectHue(Rgb expected) {
    EXPECT_EQ(studio->huecolour.r, expected.r);
    EXPECT_EQ(studio->huecolour.g, expected.g);
    EXPECT_EQ(studio->huecolour.b, expected.b);
  }
};

TEST_F(DesignPaintingTest, AtTheStartTheBrushPaintsRedAndATouchWithoutMovesLeavesOneDot) {
  chooseBrush(kSolidDisc);
  ASSERT_EQ(paintedPixels(), 0);
  const Vec2 at(100, 300);
  touchDown(at);
  touchUp(at);
  expectColourAt(at, {255, 0, 0});
  const int dot = paintedPixels();
  // About the brush's size: 60 × 60 picture pixels at W / 768 × H / 1024.
  EXPECT_GT(dot, 300);
  // The box is about 25 × 28 points, so the bound is near 710 pixels, and the two probes 30 points
  // from the centre fall outside it.
  EXPECT_LT(dot, 60 * 60 * 0.42 * 0.47);
  EXPECT_EQ(canvasAlphaAt({100, 330}), 0);
  EXPECT_EQ(canvasAlphaAt({130, 300}), 0);
}

TEST_F(DesignPaintingTest, ASecondFingerMakesNoDot) {
  touchDown({80, 300}, 0);
  const int one = paintedPixels();
  touchDown({240, 300}, 1);
  EXPECT_EQ(paintedPixels(), one);
  EXPECT_EQ(canvasAlphaAt({240, 300}), 0);
  EXPECT_EQ(studio->dragmode, 2);
  touchUp({240, 300}, 1);
  touchUp({80, 300}, 0);
  EXPECT_EQ(studio->dragmode, 1);
}

// With the multicolour pen every stamp takes one hue step: the steps count the stamps.
struct MoveCase {
  // The stamps are the whole points of distance plus one for the start: (3, 4) is 5 long and takes
  // 6, 10.5 takes 11, and 0.4 takes 1.
  float dx, dy;
  int stamps;
};

TEST_F(DesignPaintingTest, OneStampPerWindowPointOfTravelFromThePreviousLocationToTheCurrentOne) {
  const MoveCase cases[] = {{0, 0, 1}, {10, 0, 11}, {0, -10, 11}, {10.5f, 0, 11}, {0.4f, 0, 1},
                            {3, 4, 6},  {-6, 8, 11}, {300, 0, 301}, {0, 300, 301}};
  choosePaint(kMulticolour);
  int steps = 0;
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Long moves start near the left or lower edge, so 300 points end at x 310 or y 450, still
    // inside the window.
    const Vec2 from(c.dx > 200 ? 10 : 150, c.dy > 200 ? 150 : 250);
    touchDown(from);
    expectHue(hueAfter(steps));  // the dot takes no step
    touchMove(from + Vec2(c.dx, c.dy));
    // The sum is not reset between cases, because the hue carries on from one stroke to the next.
    steps += c.stamps;
    expectHue(hueAfter(steps));
    touchUp(from + Vec2(c.dx, c.dy));
  }
}

TEST_F(DesignPaintingTest, TheJointBetweenTwoMovesIsStampedByBoth) {
  choosePaint(kMulticolour);
  // 11 stamps to x 110, then 6 to x 115; x 110 is stamped twice, which makes 17 instead of the 16
  // points covered.
  stroke({{100, 250}, {110, 250}, {115, 250}});
  expectHue(hueAfter(11 + 6));
}

TEST_F(DesignPaintingTest, TheHueTurnsOnceIn1530StampsAndCarriesOnAcrossStrokesAndColours) {
  choosePaint(kMulticolour);
  // Five strokes of 305 points: 306 stamps each.
  for (int i = 0; i < 5; ++i) {
    stroke({{40.0f + i * 50, 150}, {40.0f + i * 50, 455}});
    if (i == 0) {
      expectHue(hueAfter(306));
      EXPECT_EQ(studio->huestate, 2);
    }
  }
  // 5 × 306 is 1530, so the walk is back at red in state 1.
  expectHue({255, 0, 0});
  EXPECT_EQ(studio->huestate, 1);
  // A pencil in between keeps the walk where it is.
  stroke({{20, 300}, {20, 310}});
  choosePaint(kFirstPencil);
  choosePaint(kMulticolour);
  stroke({{30, 300}, {30, 310}});
  // Two strokes of 10 points give 11 stamps each; choosing a pencil and coming back adds no step.
  expectHue(hueAfter(22));
}

TEST_F(DesignPaintingTest, TheMulticolourPenAndTheEraserBeforeAnyPencilTintTheBrushWithTheLastColour) {
  for (int item : {kMulticolour, kEraser}) {
    SCOPED_TRACE(item);
    choosePaint(item);
    EXPECT_EQ(studio->brush->color(), (engine::Color3B{38, 43, 26}));
  }
}

TEST_F(DesignPaintingTest, EveryPencilPaintsItsPaletteColour) {
  chooseBrush(kSolidDisc);
  for (int k = 0; k < kPaletteSize; ++k) {
    SCOPED_TRACE(k);
    choosePaint(kFirstPencil + k);
    // Dots apart from each other, left of the home image.
    const Vec2 at(30.0f + (k % 5) * 40, 230.0f + (k / 5) * 40);
    tap(at);
    expectColourAt(at, kPalette[k]);
    EXPECT_EQ(studio->multicolour, 0);
  }
}

TEST_F(DesignPaintingTest, TheEraserRevealsTheBackgroundAndAnotherBrushShapePaintsAgain) {
  chooseBrush(kSolidDisc);
  const Vec2 at(160, 300);
  const engine::Image clean = frame();
  choosePaint(kFirstPencil + 2);
  stroke({{120, 300}, {200, 300}});
  expectColourAt(at, kPalette[2]);
  // Row 180 from the top is y 480 - 300. The paint must show here first, or the comparison after
  // erasing would prove nothing.
  ASSERT_NE(frame().pixel(160, 180)[0], clean.pixel(160, 180)[0]);

  choosePaint(kEraser);
  stroke({{140, 300}, {180, 300}});
  EXPECT_EQ(canvasAlphaAt(at), 0);
  const engine::Image erased = frame();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(erased.pixel(160, 180)[c], clean.pixel(160, 180)[c]);
  // The paint beyond the eraser's reach stays.
  expectColourAt({122, 300}, kPalette[2]);

  const engine::Rect rect = studio->brush->textureRect();
  const float scaleX = studio->brush->scaleX();
  chooseBrush(9);
  EXPECT_EQ(studio->brush->textureName(), "Main_Brush_9.png");
  EXPECT_EQ(studio->brush->textureRect(), rect);
  EXPECT_EQ(studio->brush->scaleX(), scaleX);
  // No paint is chosen in between, so the brush change alone must end the erasing and bring the
  // pencil's colour back.
  tap(at);
  expectColourAt(at, kPalette[2]);
}

TEST_F(DesignPaintingTest, TheTwelveBrushShapesStampDifferentShapes) {
  std::set<std::vector<uint8_t>> shapes;
  const Vec2 at(160, 300);
  for (int i = 1; i <= kBrushes; ++i) {
    SCOPED_TRACE(i);
    chooseBrush(i);
    // Wiping first leaves a single dot in the mask; otherwise paint from earlier shapes would mix
    // into it.
    tapCategory(Wipe);
    tap(at);
    std::vector<uint8_t> mask;
    for (int y = -16; y <= 16; ++y) {
      for (int x = -16; x <= 16; ++x) mask.push_back(canvasAlphaAt(at + Vec2(float(x), float(y))) > 64);
    }
    EXPECT_GT(paintedPixels(), 60);
    shapes.insert(mask);
  }
  // A set drops equal masks, so 12 entries mean that no two brushes stamp alike.
  EXPECT_EQ(shapes.size(), 12u);
}

TEST_F(DesignPaintingTest, AStrokeHasNoGapsAtOneAndAtThreeAndAQuarterPixelsPerPoint) {
  for (Vec2 frameSize : {Vec2(320, 480), Vec2(1080, 1620)}) {
    SCOPED_TRACE(frameSize.x);
    engine::Director::shared().view().setFrameSize(engine::Size(frameSize.x, frameSize.y));
    openStudio();
    EXPECT_FLOAT_EQ(studio->canvas->pixelsPerPoint(), frameSize.x / 320);
    EXPECT_EQ(studio->canvas->image().width, static_cast<int>(frameSize.x));
    chooseBrush(kSmallDisc);
    // Fast: edge to edge of the window in one move.
    stroke({{0, 150}, {320, 470}});
    // Probes lie 0.64 points apart on both axes, about 2 pixels at the higher density, and leave
    // out the outer 2% at both ends.
    for (float t = 0.02f; t < 0.98f; t += 0.002f) {
      const Vec2 on(320 * t, 150 + 320 * t);
      ASSERT_EQ(canvasAlphaAt(on), 255) << on.x << "," << on.y;
    }
    expectColourAt({160, 310}, {255, 0, 0});
    const engine::Image window = frame();
    const float density = frameSize.x / 320;
    const uint8_t* shown = window.pixel(static_cast<int>(160 * density), static_cast<int>((480 - 310) * density));
    EXPECT_EQ(shown[0], 255);
    EXPECT_EQ(shown[1], 0);
  }
}

TEST_F(DesignPaintingTest, AWipeMakesTheCanvasTransparentAndKeepsColourPenAndBrush) {
  chooseBrush(kSolidDisc);
  choosePaint(kFirstPencil + 5);
  stroke({{40, 300}, {280, 300}});
  ASSERT_GT(paintedPixels(), 1000);
  tapCategory(Wipe);
  EXPECT_EQ(paintedPixels(), 0);
  EXPECT_EQ(studio->brush->textureName(), "Main_Brush_2.png");
  tap({160, 300});
  expectColourAt({160, 300}, kPalette[5]);
}

TEST_F(DesignPaintingTest, TouchesCancelledMidStrokeEndTheStroke) {
  touchDown({60, 300}, 0);
  touchMove({90, 300}, 0);
  engine::Director& director = engine::Director::shared();
  // handleTouch is given window pixels here, so the point is converted first.
  director.handleTouch(engine::TouchPhase::Cancelled, 0, director.view().pointsToPixels().apply(Vec2(90, 300)));
  // The cancelled finger is gone: the next one is the only finger and paints its dot.
  touchDown({240, 300}, 1);
  EXPECT_GT(canvasAlphaAt({240, 300}), 0);
  EXPECT_EQ(studio->dragmode, 1);
  touchUp({240, 300}, 1);
}

TEST_F(DesignPaintingTest, WildTouchesFarOffThePageStampOnlyWhatCanShow) {
  choosePaint(kMulticolour);
  touchDown({160, 300});
  // At one stamp per point this move alone would take ten million stamps, yet x 300 on its way
  // must still be painted.
  touchMove({1e7f, 300});
  touchMove({-1e7f, -1e9f});
  touchUp({160, 300});
  EXPECT_GT(canvasAlphaAt({300, 300}), 0);
  EXPECT_TRUE(std::isfinite(studio->brush->position().x));
}

}  // namespace
