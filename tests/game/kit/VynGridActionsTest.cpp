/*
 * Runs the grid-effect wrappers through one table of cases and checks that each returns the right
 * engine action with its arguments in the right places. A WrapperCase pairs a closure that makes
 * the action with one that inspects it; the parameterised test resets the shared director, calls
 * the first closure and hands the result to the second. The inspecting closures go through kindOf,
 * which verifies class, duration and grid size, and then compare whatever further settings that
 * effect has. A new wrapper therefore needs only a new table entry.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/support/CaseName.h"
#include "kit/VynGridActions.h"

namespace {

using engine::Size;
using engine::Vec2;

// The table is built when the suite is instantiated, so both steps are stored as closures. No
// action exists until the test body calls make, by which time SetUp has reset the director.
struct WrapperCase {
  // Passed to the suite's name generator. GoogleTest accepts only letters, digits and underscores
  // in parameter names and requires them to be unique within the suite, so two cases for one
  // wrapper need different names.
  std::string name;
  std::function<engine::Action*()> make;
  // Checks the kind of action made and the arguments it was given.
  std::function<void(engine::Action*)> check;
};

// The action as a T, checked to exist, with the duration and grid size it was given.
template <class T>
T* kindOf(engine::Action* action, float duration, Size grid) {
  // A null action gives null here as well, so the one check below covers both a missing action and
  // one of the wrong class. The cast also accepts a class derived from T, so a match does not
  // prove the exact class.
  auto* made = dynamic_cast<T*>(action);
  // The non-fatal EXPECT is needed because ASSERT macros return without a value and do not compile
  // in a function that returns a pointer. The explicit return below does the stopping instead.
  EXPECT_NE(made, nullptr);
  // Callers wrap their further checks in an if on this result, so a wrong class is reported as one
  // failure and the getters are not called through a null pointer.
  if (!made) return nullptr;
  // Compares within a few units of float rounding, which suits durations such as 1.1f or 0.6f that
  // have no exact binary form.
  EXPECT_FLOAT_EQ(made->duration(), duration);
  EXPECT_EQ(made->gridSize(), grid);
  return made;
}

class GridWrappers : public ::testing::TestWithParam<WrapperCase> {
 protected:
  // The director is shared by the whole process, so it is reset before each case and again
  // afterwards. A case then does not depend on which tests ran before it, and leaves no director
  // state to those that follow.
  void SetUp() override { engine::Director::shared().reset(); }
  void TearDown() override { engine::Director::shared().reset(); }
};

TEST_P(GridWrappers, MakeTheirKindWithTheirArgumentsInOrder) {
  engine::Action* action = GetParam().make();
  // Ends the test on null, since check would only report the same failure again through kindOf.
  ASSERT_NE(action, nullptr);
  GetParam().check(action);
}

// Every argument differs from the others, so a swapped pair shows.
INSTANTIATE_TEST_SUITE_P(
    Kit, GridWrappers,
    ::testing::Values(
        WrapperCase{"Shaky3D", [] { return VynShaky3D::applyShaky3D(1.5f, 5, 7, 3, true); },
                    [](engine::Action* a) {
                      // Columns come before rows: the arguments 5, 7 must arrive as a grid 5 wide
                      // and 7 high. Swapped, they would give Size(7, 5) and fail inside kindOf.
                      if (auto* m = kindOf<engine::Shaky3D>(a, 1.5f, Size(5, 7))) {
                        EXPECT_EQ(m->range(), 3);
                        EXPECT_TRUE(m->shakeZ());
                      }
                    }},
        WrapperCase{"Waves3D", [] { return VynWaves3D::applyWaves3D(2, 6, 9, 4, 12.5f); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Waves3D>(a, 2, Size(6, 9))) {
                        // The count is compared as unsigned, hence the u suffix, which avoids a
                        // signed and unsigned comparison inside the macro.
                        EXPECT_EQ(m->waves(), 4u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 12.5f);
                      }
                    }},
        WrapperCase{"FlipX3D", [] { return VynFlipX3D::applyFlipX3D(0.75f); },
                    [](engine::Action* a) {
                      // The wrapper takes nothing but a duration, so the 16 by 24 grid is not
                      // something the caller passed. The test fixes it as part of the result.
                      if (auto* m = kindOf<engine::FlipX3D>(a, 0.75f, Size(16, 24))) {
                        // The X flip turns about the vertical axis (0, 1) and the Y flip about the
                        // horizontal one (1, 0), so the axis looks opposite to the name. This
                        // check tells the two flips apart if their wrappers are mixed up.
                        EXPECT_EQ(m->axis(), Vec2(0, 1));
                      }
                    }},
        WrapperCase{"FlipY3D", [] { return VynFlipY3D::applyFlipY3D(0.25f); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::FlipY3D>(a, 0.25f, Size(16, 24))) {
                        EXPECT_EQ(m->axis(), Vec2(1, 0));
                      }
                    }},
        WrapperCase{"Ripple3D", [] { return VynRipple3D::applyRipple3D(3, 8, 10, 100, 200, 90, 2, 40); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Ripple3D>(a, 3, Size(8, 10))) {
                        // Eight numbers go in, so order matters most here: 3 is the duration, 8
                        // and 10 the grid, 100 and 200 the centre, 90 the radius, 2 the waves and
                        // 40 the amplitude.
                        EXPECT_EQ(m->centre(), Vec2(100, 200));
                        EXPECT_FLOAT_EQ(m->radius(), 90);
                        EXPECT_EQ(m->waves(), 2u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 40);
                      }
                    }},
        WrapperCase{"Liquid", [] { return VynLiquid::applyLiquid(1.25f, 11, 13, 3, 7); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Liquid>(a, 1.25f, Size(11, 13))) {
                        EXPECT_EQ(m->waves(), 3u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 7);
                      }
                    }},
        WrapperCase{"WavesHorizontal", [] { return VynWaves::applyWaves(2.5f, 4, 6, 5, 9, true, false); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Waves>(a, 2.5f, Size(4, 6))) {
                        EXPECT_EQ(m->waves(), 5u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 9);
                        // The two direction flags are neighbouring bools that the compiler cannot
                        // tell apart. This case passes true, false and the next passes false,
                        // true, so neither a swap nor a hard-coded pair passes both.
                        EXPECT_TRUE(m->horizontal());
                        EXPECT_FALSE(m->vertical());
                      }
                    }},
        WrapperCase{"WavesVertical", [] { return VynWaves::applyWaves(2.5f, 4, 6, 5, 9, false, true); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Waves>(a, 2.5f, Size(4, 6))) {
                        EXPECT_FALSE(m->horizontal());
                        EXPECT_TRUE(m->vertical());
                      }
                    }},
        WrapperCase{"Twirl", [] { return VynTwirl::applyTwirl(4, 12, 14, 150, 250, 3, 1.5f); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Twirl>(a, 4, Size(12, 14))) {
                        EXPECT_EQ(m->centre(), Vec2(150, 250));
                        EXPECT_EQ(m->twirls(), 3u);
                        // The amplitude of 1.5 is fractional, so a wrapper that took it as an
                        // integer would deliver 1 and fail here.
                        EXPECT_FLOAT_EQ(m->amplitude(), 1.5f);
                      }
                    }},
        WrapperCase{"ShakyTiles3D", [] { return VynShakyTiles3D::applyShakyTiles3D(0.5f, 9, 3, 6, false); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::ShakyTiles3D>(a, 0.5f, Size(9, 3))) {
                        EXPECT_EQ(m->range(), 6);
                        EXPECT_FALSE(m->shakeZ());
                      }
                    }},
        WrapperCase{"ShatteredTiles3D", [] { return VynShatteredTiles3D::applyShatteredTiles3D(0.6f, 2, 8, 4, true); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::ShatteredTiles3D>(a, 0.6f, Size(2, 8))) {
                        EXPECT_EQ(m->range(), 4);
                        EXPECT_TRUE(m->shatterZ());
                      }
                    }},
        WrapperCase{"ShuffleTiles", [] { return VynShuffleTiles::applyShuffleTiles(1.75f, 7, 5, 25); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::ShuffleTiles>(a, 1.75f, Size(7, 5))) {
                        EXPECT_EQ(m->seed(), 25u);
                      }
                    }},
        WrapperCase{"FadeOutTRTiles", [] { return VynFadeOutTRTiles::applyFadeOutTRTiles(1.1f, 16, 12); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::FadeOutTRTiles>(a, 1.1f, Size(16, 12))) {
                        // The four fade-outs take the same arguments, so only the class and this
                        // sweep direction separate them. The sweep is checked as well because the
                        // cast in kindOf would let a derived class through.
                        EXPECT_EQ(m->sweep(), engine::TileSweep::TowardsTopRight);
                      }
                    }},
        WrapperCase{"FadeOutBLTiles", [] { return VynFadeOutBLTiles::applyFadeOutBLTiles(1.2f, 15, 11); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::FadeOutBLTiles>(a, 1.2f, Size(15, 11))) {
                        EXPECT_EQ(m->sweep(), engine::TileSweep::TowardsBottomLeft);
                      }
                    }},
        WrapperCase{"FadeOutUpTiles", [] { return VynFadeOutUpTiles::applyFadeOutUpTiles(1.3f, 14, 10); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::FadeOutUpTiles>(a, 1.3f, Size(14, 10))) {
                        EXPECT_EQ(m->sweep(), engine::TileSweep::Upwards);
                      }
                    }},
        WrapperCase{"FadeOutDownTiles", [] { return VynFadeOutDownTiles::applyFadeOutDownTiles(1.4f, 13, 9); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::FadeOutDownTiles>(a, 1.4f, Size(13, 9))) {
                        EXPECT_EQ(m->sweep(), engine::TileSweep::Downwards);
                      }
                    }},
        WrapperCase{"TurnOffTiles", [] { return VynTurnOffTiles::applyTurnOffTiles(0.9f, 10, 15); },
                    [](engine::Action* a) { kindOf<engine::TurnOffTiles>(a, 0.9f, Size(10, 15)); }},
        WrapperCase{"WavesTiles3D", [] { return VynWavesTiles3D::applyWavesTiles3D(2.2f, 3, 4, 6, 30); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::WavesTiles3D>(a, 2.2f, Size(3, 4))) {
                        EXPECT_EQ(m->waves(), 6u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 30);
                      }
                    }},
        WrapperCase{"JumpTiles3D", [] { return VynJumpTiles3D::applyJumpTiles3D(2.4f, 5, 2, 7, 35); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::JumpTiles3D>(a, 2.4f, Size(5, 2))) {
                        // The count is read through jumps() here, where the wave effects use
                        // waves(). Its value 7 differs from the grid's 5 and 2 and from the
                        // amplitude 35, so a misplaced argument shows.
                        EXPECT_EQ(m->jumps(), 7u);
                        EXPECT_FLOAT_EQ(m->amplitude(), 35);
                      }
                    }},
        WrapperCase{"SplitRows", [] { return VynSplitRows::applySplitRows(0.8f, 6); },
                    [](engine::Action* a) { kindOf<engine::SplitRows>(a, 0.8f, Size(1, 6)); }},
        WrapperCase{"SplitCols", [] { return VynSplitCols::applySplitCols(0.7f, 5); },
                    [](engine::Action* a) { kindOf<engine::SplitCols>(a, 0.7f, Size(5, 1)); }},
        WrapperCase{"Lens3D", [] { return VynLens3D::applyLens3D(3.5f, 20, 30, 120, 220, 80); },
                    [](engine::Action* a) {
                      if (auto* m = kindOf<engine::Lens3D>(a, 3.5f, Size(20, 30))) {
                        // The single-count splits above expect that count on one grid side and 1
                        // on the other, while the lens takes a full grid followed by a centre and
                        // a radius.
                        EXPECT_EQ(m->centre(), Vec2(120, 220));
                        EXPECT_FLOAT_EQ(m->radius(), 80);
                      }
                    }}),
    engine::testing::caseName<WrapperCase>);

}  // namespace
