/*
 * Feeds factory functions of grid actions with zero, negative, huge, infinite, NaN and fractional
 * arguments and pins down what is kept of them. A table row pairs the factory call with the number
 * of log lines it must cause and a check of the stored value. The one parameterised test builds
 * the action while the log is captured, checks the grid limits, then plays the action on a
 * window-sized picture. The sprite must have no grid left once the action is over.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "GridStage.h"
#include "engine/grid/DistortEffects.h"
#include "engine/grid/ShakyEffects.h"
#include "engine/grid/TileMotionEffects.h"
#include "engine/grid/WaveEffects.h"
#include "engine/support/CaseName.h"
#include "engine/support/LogCapture.h"

namespace grid_test {
namespace {

using engine::Size;
using engine::Vec2;

// NaN makes every ordered comparison false, so it can slip through a range check built from < and
// >. That is why it has rows of its own beside the infinite and huge values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadCase {
  std::string name;
  std::function<engine::GridAction*()> make;
  // The exact count, so a value that is adjusted quietly needs 0 here: 4.7 x 3.2 cells become 4 x
  // 3 without a line.
  size_t logLines;
  // Checks what the action made of the bad values.
  std::function<void(engine::GridAction&)> check;
};

class GridBadInput : public GridStage, public ::testing::WithParamInterface<BadCase> {};

TEST_P(GridBadInput, IsLoggedOnceAndTakenSafely) {
  const BadCase& c = GetParam();
  // Must exist before make() runs, because the lines counted are those written during creation.
  engine::testing::LogCapture log;
  engine::GridAction* action = c.make();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(log.lines().size(), c.logLines);
  c.check(*action);
  EXPECT_GE(action->cols(), 1);
  EXPECT_LE(action->cols(), engine::GridAction::kMaxCells);
  EXPECT_GE(action->rows(), 1);
  EXPECT_LE(action->rows(), engine::GridAction::kMaxCells);
  // It still runs and draws.
  engine::Sprite* sprite = addPicture([](int x, int y) { return Rgb{x % 256, y % 256, 90}; });
  // Comes after addPicture(), which sets the frame count of tickTo() back to zero.
  sprite->runAction(action);
  tickTo(0.5f);
  frame();
  tickTo(1);
  EXPECT_EQ(sprite->grid(), nullptr);
}

// The checks cast to a concrete class without a test, so a row's check must name the class its
// factory creates. Size(0, -3) has two bad sides and logs twice. A range of -3 loses its sign
// silently, while INT_MIN, whose negation does not fit an int, ends at 1000 with one line.
INSTANTIATE_TEST_SUITE_P(
    Values, GridBadInput,
    ::testing::Values(
        BadCase{"EmptyGrid", [] { return engine::Waves3D::create(1, Size(0, -3), 1, 10); }, 2,
                [](engine::GridAction& a) { EXPECT_EQ(a.gridSize(), Size(1, 1)); }},
        BadCase{"HugeGrid", [] { return engine::Waves3D::create(1, Size(1e6f, 4), 1, 10); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(a.gridSize(), Size(128, 4)); }},
        BadCase{"NotANumberGrid", [] { return engine::Liquid::create(1, Size(kNaN, 4), 1, 10); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(a.gridSize(), Size(1, 4)); }},
        BadCase{"FractionalGrid", [] { return engine::Liquid::create(1, Size(4.7f, 3.2f), 1, 10); }, 0,
                [](engine::GridAction& a) { EXPECT_EQ(a.gridSize(), Size(4, 3)); }},
        BadCase{"NotANumberAmplitude", [] { return engine::Waves3D::create(1, Size(4, 4), 1, kNaN); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(static_cast<engine::Waves3D&>(a).amplitude(), 0); }},
        BadCase{"NegativeRadius", [] { return engine::Ripple3D::create(1, Size(4, 4), Vec2(10, 10), -5, 1, 10); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(static_cast<engine::Ripple3D&>(a).radius(), 0); }},
        BadCase{"InfiniteCentre", [] { return engine::Lens3D::create(1, Size(4, 4), Vec2(kInf, 0), 50); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(static_cast<engine::Lens3D&>(a).centre(), Vec2()); }},
        BadCase{"NegativeRange", [] { return engine::Shaky3D::create(1, Size(4, 4), -3, false); }, 0,
                [](engine::GridAction& a) { EXPECT_EQ(static_cast<engine::Shaky3D&>(a).range(), 3); }},
        BadCase{"HugeRange", [] { return engine::ShakyTiles3D::create(1, Size(4, 4), INT_MIN, false); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(static_cast<engine::ShakyTiles3D&>(a).range(), 1000); }},
        BadCase{"NoRows", [] { return engine::SplitRows::create(1, 0); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(a.gridSize(), Size(1, 1)); }},
        BadCase{"NegativeDuration", [] { return engine::Twirl::create(-2, Size(4, 4), Vec2(), 1, 1); }, 1,
                [](engine::GridAction& a) { EXPECT_EQ(a.duration(), 0); }}),
    engine::testing::caseName<BadCase>);

}  // namespace
}  // namespace grid_test
