/*
 * Pins down the transition factory: which number builds which class, what a built transition knows
 * about its scenes and duration, and what comes back for unusable arguments. The expected numbers
 * and class names are written out in a table of literals, so reordering the enumeration makes the
 * tests fail instead of changing the expectation along with it. Apart from the fixture's running
 * scene, nothing is played here: the transitions are created and inspected but not handed to the
 * director.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/transitions/PageTurnTransition.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/support/TransitionFixture.h"

namespace transition_test {
namespace {

using engine::TransitionKind;

struct KindCase {
  int value;
  const char* typeName;
};

const KindCase kKinds[] = {
    {0, "CrossFadeTransition"},           {1, "FadeTransition"},
    {2, "TileFadeBottomLeftTransition"},  {3, "TileFadeDownTransition"},
    {4, "TileFadeTopRightTransition"},    {5, "TileFadeUpTransition"},
    {6, "FlipAngularTransition"},         {7, "FlipXTransition"},
    {8, "FlipYTransition"},               {9, "JumpZoomTransition"},
    {10, "MoveInBottomTransition"},       {11, "MoveInLeftTransition"},
    {12, "MoveInRightTransition"},        {13, "MoveInTopTransition"},
    {14, "PageTurnTransition"},           {15, "ProgressTransition"},
    {16, "ProgressHorizontalTransition"}, {17, "ProgressInOutTransition"},
    {18, "ProgressOutInTransition"},      {19, "ProgressRadialCCWTransition"},
    {20, "ProgressRadialCWTransition"},   {21, "ProgressVerticalTransition"},
    {22, "RotoZoomTransition"},           {23, "ShrinkGrowTransition"},
    {24, "SlideInBottomTransition"},      {25, "SlideInLeftTransition"},
    {26, "SlideInRightTransition"},       {27, "SlideInTopTransition"},
    {28, "SplitColumnsTransition"},       {29, "SplitRowsTransition"},
    {30, "TurnOffTilesTransition"},       {31, "ZoomFlipAngularTransition"},
    {32, "ZoomFlipXTransition"},          {33, "ZoomFlipYTransition"},
};

class TransitionKindTest : public TransitionFixture {};

TEST_F(TransitionKindTest, EveryValueBuildsItsOwnClassAroundTheIncomingScene) {
  // Comes first because the loop below visits just the rows of the table: a kind added to the
  // enumeration without a row here would otherwise go unnoticed.
  ASSERT_EQ(std::size(kKinds), static_cast<size_t>(engine::kTransitionKindCount));
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.value);
    engine::TransitionScene* transition = engine::createTransition(static_cast<TransitionKind>(kind.value), 0.75f, in_);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->typeName(), kind.typeName);
    EXPECT_EQ(transition->incoming(), in_);
    // The factory is not told about out_; it is expected to be found as the scene the fixture set
    // running.
    EXPECT_EQ(transition->outgoing(), out_);
    EXPECT_FLOAT_EQ(transition->duration(), 0.75f);
  }
}

TEST_F(TransitionKindTest, ThePageTurnFromTheFactoryTurnsForwards) {
  auto* turn = dynamic_cast<engine::PageTurnTransition*>(engine::createTransition(TransitionKind::PageTurn, 1, in_));
  ASSERT_NE(turn, nullptr);
  EXPECT_FALSE(turn->isBackwards());
}

TEST_F(TransitionKindTest, ValuesOutsideTheTableGiveNothingAndSayWhy) {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  // 34 is the first value past the table, whose last row is 33, and -1 lies just below its start,
  // so both edges are covered.
  for (int value : {34, 35, 1000, -1}) {
    SCOPED_TRACE(value);
    // Emptied for each value, so that the size check below means one message per call and not a
    // running total.
    lines.clear();
    EXPECT_EQ(engine::createTransition(static_cast<TransitionKind>(value), 1, in_), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::to_string(value)), std::string::npos) << lines[0];
  }
  engine::setLogSink(previous);
}

TEST_F(TransitionKindTest, NoIncomingSceneGivesNothing) {
  // This sink drops what it gets, which keeps an expected message out of the test output; the
  // result alone is checked.
  engine::LogSink previous = engine::setLogSink([](const std::string&) {});
  EXPECT_EQ(engine::createTransition(TransitionKind::CrossFade, 1, nullptr), nullptr);
  engine::setLogSink(previous);
}

TEST_F(TransitionKindTest, NamesFollowTheEnumeration) {
  // The first, a middle and the last kind are enough to show a name table that has slipped by an
  // entry, and 34 asks for the name one past its end.
  EXPECT_STREQ(engine::transitionKindName(TransitionKind::CrossFade), "CrossFade");
  EXPECT_STREQ(engine::transitionKindName(TransitionKind::PageTurn), "PageTurn");
  EXPECT_STREQ(engine::transitionKindName(TransitionKind::ZoomFlipY), "ZoomFlipY");
  EXPECT_STREQ(engine::transitionKindName(static_cast<TransitionKind>(34)), "unknown");
}

}  // namespace
}  // namespace transition_test
