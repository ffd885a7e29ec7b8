/*
 * Tries the five tools one at a time under less tidy play: letting go early, laying a tool on its
 * outline at various moments, a second finger, touches before a tool has arrived, and leaving in
 * the middle of a script. The parameterized tests first bring their tool into the panel with
 * playUntil(), which plays all the tools before it, so a fault in an early tool also fails the
 * cases of the later ones. Sounds, frame state and picture positions serve as evidence that an
 * ignored touch changed nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "game/phases/Fase2Fixture.h"
#include "kit/VynButton.h"

using engine::Vec2;
using namespace fase2;

namespace {

using Strings = std::vector<std::string>;

// In order of play. The leaving test also uses the index into this list to match each button with
// its saved position.
constexpr Fase2::Tool kAllTools[] = {Fase2::Tool::BloodRemover, Fase2::Tool::CreamFiller, Fase2::Tool::CreamRemover,
                                     Fase2::Tool::Dropper, Fase2::Tool::Melter};

// These strings become parts of test names, so they have to stay unique and free of spaces and
// punctuation, as GoogleTest requires.
const char* nameOf(Fase2::Tool tool) {
  switch (tool) {
    case Fase2::Tool::BloodRemover: return "BloodRemover";
    case Fase2::Tool::CreamFiller: return "CreamFiller";
    case Fase2::Tool::CreamRemover: return "CreamRemover";
    case Fase2::Tool::Dropper: return "Dropper";
    case Fase2::Tool::Melter: return "Melter";
  }
  return "?";
}

class Fase2ToolsTest : public Fase2Fixture {};

// --- give-backs ---------------------------------------------------------------------------------

struct ReleaseCase {
  Fase2::Tool tool;
  Vec2 shortOfTarget;  // where the finger lets go, away from the target
  // Whether the button has an action running right after the give-back; false for the cream
  // remover alone.
  bool buttonPulses;
  Vec2 nextButton;  // where the next button waits after the give-back
};

// GoogleTest calls this to describe the parameter, which would otherwise be printed as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << nameOf(c.tool); }

const ReleaseCase kReleaseCases[] = {
    {Fase2::Tool::BloodRemover, {250, 150}, true, {640, 860}},
    // Given back, the cream filler leaves the next button a little right of its place.
    {Fase2::Tool::CreamFiller, {250, 150}, true, {682, 860}},
    {Fase2::Tool::CreamRemover, {600, 150}, false, {640, 860}},
    {Fase2::Tool::Dropper, {250, 150}, true, {640, 860}},
    {Fase2::Tool::Melter, {250, 150}, true, {640, 860}},
};

class Fase2ReleaseTest : public Fase2Fixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Fase2ReleaseTest, AToolReleasedShortOfItsTargetGoesBackToThePanelAndCanBePickedAgain) {
  const ReleaseCase& c = GetParam();
  start();
  playUntil(c.tool);
  // Three rounds, because a give-back has to restore everything the next pick relies on; a
  // leftover from one round would show in the next.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    down(slot(c.tool));
    ASSERT_EQ(state(c.tool), 1);
    EXPECT_TRUE(frameHidden());
    EXPECT_TRUE(outline(c.tool)->isVisible());
    slide(slot(c.tool), c.shortOfTarget, 6, c.tool);
    ASSERT_EQ(state(c.tool), 1) << "still short of the target";
    // By now the actions started by the pick have run out, so any action found on the button after
    // the release comes from the give-back itself.
    wait(1.0);  // the pulses are over
    release();
    EXPECT_EQ(state(c.tool), 0);
    expectAt(button(c.tool), slot(c.tool));
    expectAt(toolPicture(c.tool), kToolAway);
    EXPECT_FALSE(outline(c.tool)->isVisible());
    EXPECT_EQ(button(c.tool)->numberOfRunningActions() > 0, c.buttonPulses);
    // An exact comparison, repeated each round, so the menu may not drift further from its place
    // with every give-back.
    EXPECT_EQ(fase2->nextmenu->position(), pt(c.nextButton));
    EXPECT_EQ(fase2->settingimage->position(), pt(135, 907));
    EXPECT_TRUE(fase2->homemenu->isVisible());
    if (c.tool == Tool::Dropper) expectAt(fase2->droppedpiece, kDroppedGivenBack);
    // Just past the one-second fade, so the next round starts with the caption fully gone.
    wait(1.05);
    EXPECT_EQ(caption(c.tool)->opacity(), 0) << "the name fades in a second";
  }
  down(slot(c.tool));
  EXPECT_EQ(state(c.tool), 1) << "picked once more";
  EXPECT_TRUE(carryOntoOutline(c.tool)) << "and it still works";
}

INSTANTIATE_TEST_SUITE_P(Tools, Fase2ReleaseTest, ::testing::ValuesIn(kReleaseCases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& row) { return std::string(nameOf(row.param.tool)); });

// --- outlines and targets -----------------------------------------------------------------------

// A child who lays a tool on its dark outline has it applied, whenever in the pick's pulse the
// finger gets there.
struct OutlineCase {
  Fase2::Tool tool;
  double afterPick;  // seconds between the pick and the move onto the outline
};

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << nameOf(c.tool) << " after " << c.afterPick << " s"; }

std::vector<OutlineCase> outlineCases() {
  std::vector<OutlineCase> cases;
  for (Fase2::Tool tool : kAllTools) {
    // Five delays for each of the five tools give 25 cases.
    for (double after : {0.02, 0.3, 0.45, 0.75, 1.0}) cases.push_back({tool, after});
  }
  return cases;
}

class Fase2OutlineTest : public Fase2Fixture, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(Fase2OutlineTest, AToolLaidOnItsOutlineIsApplied) {
  const OutlineCase& c = GetParam();
  start();
  playUntil(c.tool);
  down(slot(c.tool));
  ASSERT_EQ(state(c.tool), 1);
  wait(c.afterPick);
  // A single jump from the slot straight onto the outline: this one move has to apply the tool,
  // with no nearer positions on the way to help.
  move(onOutline(c.tool));
  EXPECT_EQ(state(c.tool), 2);
  // Where it lies, the tool covers its outline.
  const engine::Rect lies = toolPicture(c.tool)->boundingBox();
  const engine::Rect mark = outline(c.tool)->boundingBox();
  // Centres of the boxes are compared, not positions, because the cream remover's picture is
  // anchored near its left end while its outline is anchored in the middle.
  EXPECT_NEAR(lies.midX(), mark.midX(), 0.5f);
  EXPECT_NEAR(lies.midY(), mark.midY(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Tools, Fase2OutlineTest, ::testing::ValuesIn(outlineCases()),
                         [](const ::testing::TestParamInfo<OutlineCase>& row) {
                           // Test names can't hold a decimal point, so the delay is written in
                           // hundredths of a second: 0.45 becomes "After45cs".
                           return std::string(nameOf(row.param.tool)) + "After" +
                                  std::to_string(static_cast<int>(row.param.afterPick * 100)) + "cs";
                         });

TEST_F(Fase2ToolsTest, AToolHeldAwayFromItsTargetIsNotApplied) {
  start();
  down(kSlot);
  // The points include one level with the outline but far to its left, (100, 500), and one
  // straight below it, (384, 400), so being right on one axis must not be enough.
  for (Vec2 at : {Vec2(384, 300), Vec2(100, 500), Vec2(700, 200), Vec2(384, 400)}) {
    frames(1);
    move(at);
    EXPECT_EQ(state(Tool::BloodRemover), 1) << at.x << ", " << at.y;
  }
  frames(1);
  // Five units below the outline's centre at (384, 500): the finger need not hit the spot exactly.
  move({384, 495});
  EXPECT_EQ(state(Tool::BloodRemover), 2) << "near its outline its top reaches the working spot";
}

// --- the cream remover's line and the dropped piece ---------------------------------------------

TEST_F(Fase2ToolsTest, TheCreamRemoverIgnoresMovesLeftOfItsLine) {
  start();
  playUntil(Tool::CreamRemover);
  down(kCreamRemoverSlot);
  const Vec2 picked = toolPicture(Tool::CreamRemover)->position();
  EXPECT_EQ(picked, Vec2(layout::refX(429), pt(kCreamRemoverSlot).y));
  // Left of x = 428 it neither follows nor reaches the target, though the finger is on it.
  for (Vec2 at : {Vec2(428, 300), Vec2(400, 600), Vec2(382, 605), Vec2(200, 600)}) {
    // x 428 itself is among the ignored points, so the tool begins to follow only to the right of
    // it.
    frames(1);
    move(at);
    EXPECT_EQ(toolPicture(Tool::CreamRemover)->position(), picked) << at.x;
    EXPECT_EQ(state(Tool::CreamRemover), 1);
  }
  frames(1);
  move({440, 300});
  EXPECT_EQ(toolPicture(Tool::CreamRemover)->position(), pt(440, 300)) << "right of it, it follows";
  frames(1);
  // Once the tool has followed, a move back across the line leaves it at its last valid place,
  // (440, 300), and does not return it to where it was picked.
  move({300, 600});
  EXPECT_EQ(toolPicture(Tool::CreamRemover)->position(), pt(440, 300));
  frames(1);
  move(kCreamRemoverAt);
  EXPECT_EQ(state(Tool::CreamRemover), 2);
}

TEST_F(Fase2ToolsTest, TheDroppedPieceHangsAtTheDroppersTip) {
  start();
  playUntil(Tool::Dropper);
  down(kSlot);
  // Checked after each move, as the piece has to keep its offset during the carry and not only at
  // the pick.
  for (Vec2 at : {Vec2(384, 150), Vec2(500, 250), Vec2(650, 300)}) {
    frames(1);
    move(at);
    EXPECT_EQ(toolPicture(Tool::Dropper)->position(), pt(at));
    EXPECT_EQ(fase2->droppedpiece->position(), pt(at) - pt(170, 0));
  }
}

// --- bad input ----------------------------------------------------------------------------------

TEST_F(Fase2ToolsTest, ATouchOnTheSlotBeforeTheNextToolArrivesDoesNothing) {
  start();
  apply(Tool::BloodRemover);
  while (state(Tool::BloodRemover) != 3) frames(1);
  // The blood is gone but the cream filler has not arrived yet, so the panel is empty during the
  // taps below.
  const size_t mark = effectFiles().size();
  // The slot, where the buttons wait off the page (a touch the script runner can send), the tooth.
  for (Vec2 at : {kSlot, Vec2(1250, 60), Vec2(1250, 50), Vec2(384, 500)}) {
    tap(pt(at));
    for (Tool tool : {Tool::CreamFiller, Tool::CreamRemover, Tool::Dropper, Tool::Melter}) EXPECT_EQ(state(tool), 0);
    EXPECT_FALSE(frameHidden());
  }
  EXPECT_EQ(effectsSince(mark), Strings{});
  // Applied, a tool's button never comes back to be picked again.
  wait(4);
  // The wait before this covers the 2 s until the cream filler sets off and its slide of 1 s, so
  // the tool is in its slot.
  apply(Tool::CreamFiller);
  wait(1);
  tap(pt(kSlot));
  EXPECT_EQ(state(Tool::CreamFiller), 2);
  // The cream remover arrives only about 7 s after the filler goes on, so a tap 1 s in must find
  // the slot empty.
  EXPECT_EQ(state(Tool::CreamRemover), 0);
}

TEST_F(Fase2ToolsTest, ASecondFingerNeitherPicksNorDisturbsTheHeldTool) {
  start();
  playUntil(Tool::CreamFiller);
  down(kSlot, 0);
  ASSERT_EQ(state(Tool::CreamFiller), 1);
  frames(1);
  move({300, 200}, 0);
  const size_t mark = effectFiles().size();
  down(kSlot, 1);
  frames(1);
  // The second finger goes to the very spot that would apply the tool, so following the wrong
  // finger would show in the state as well as in the position.
  move(kCreamFillerSpot, 1);
  EXPECT_EQ(toolPicture(Tool::CreamFiller)->position(), pt(300, 200)) << "the tool stays with the first finger";
  EXPECT_EQ(state(Tool::CreamFiller), 1);
  frames(1);
  up(kCreamFillerSpot, 1);
  EXPECT_EQ(state(Tool::CreamFiller), 1) << "the second finger lifted gives nothing back";
  EXPECT_TRUE(frameHidden());
  EXPECT_TRUE(effectsSince(mark).empty());
  frames(1);
  move({310, 210}, 0);
  // The first finger must still be in charge after the second has come and gone.
  EXPECT_EQ(toolPicture(Tool::CreamFiller)->position(), pt(310, 210));
  frames(1);
  up({310, 210}, 0);
  EXPECT_EQ(state(Tool::CreamFiller), 0);
  expectAt(button(Tool::CreamFiller), kSlot);
}

TEST_F(Fase2ToolsTest, AButtonPickedWhileItSlidesInStaysPickedAndComesBackToItsSlot) {
  start();
  apply(Tool::BloodRemover);
  while (state(Tool::BloodRemover) != 3) frames(1);
  wait(kFillerArrives + 0.5);  // half way in
  const Vec2 sliding = button(Tool::CreamFiller)->position();
  ASSERT_LT(sliding.x, layout::refX(1250));
  ASSERT_GT(sliding.x, layout::refX(384));
  // The button's position is already in window points, so touchDown() is called directly and not
  // through down().
  touchDown(sliding);
  ASSERT_EQ(state(Tool::CreamFiller), 1);
  // Longer than the half of the slide that was left, so a slide still running would have carried
  // the button into the panel by now.
  wait(1.0);
  expectAt(button(Tool::CreamFiller), kFillerTakenAway);  // it does not slide on into the panel
  release();
  wait(1.0);
  expectAt(button(Tool::CreamFiller), kSlot);
}

// Leaving the scene while a script is pending drops its timers and actions with it: the scene
// kept alive on purpose does nothing more once it is off the stage.
struct LeaveCase {
  const char* name;
  Fase2::Tool tool;  // applied just before the back key
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

const LeaveCase kLeaveCases[] = {
    {"WhileTheBloodIsSucked", Fase2::Tool::BloodRemover}, {"DuringTheCreamFilling", Fase2::Tool::CreamFiller},
    {"DuringTheCreamRemoval", Fase2::Tool::CreamRemover}, {"WhileThePieceDrops", Fase2::Tool::Dropper},
    {"WhileThePieceMelts", Fase2::Tool::Melter},
};

class Fase2LeaveTest : public Fase2Fixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Fase2LeaveTest, LeavingMidScriptDropsEveryPendingStep) {
  const LeaveCase& c = GetParam();
  start();
  playUntil(c.tool);
  apply(c.tool);
  // Long enough for the script to have begun, with most of its steps still to come.
  wait(0.5);
  // Holds a reference of the test's own, so the layer can still be inspected after the director
  // has let go of its scene.
  engine::RefPtr<Fase2> kept(fase2);
  // Tells most in the blood remover's case, where the level is still falling by 0.9 every 0.05 s;
  // for the later tools it has already settled.
  const float level = fase2->bloodlevel;
  const int burstsBefore = bursts();
  std::vector<Vec2> buttons;
  for (Tool tool : kAllTools) buttons.push_back(button(tool)->position());
  ASSERT_TRUE(engine::Director::shared().handleBackKey());
  frames(2);
  ASSERT_EQ(sceneName(), "HomeScreen");
  // Well past the scripts: the latest step timed in the chain test comes less than 9 s after its
  // tool goes on.
  wait(15);
  EXPECT_EQ(kept->bloodlevel, level) << "the blood step stopped";
  EXPECT_EQ(bursts(), burstsBefore);
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(button(kAllTools[i])->position(), buttons[i]);
  EXPECT_EQ(kept->numberOfRunningActions(), 0u);
  EXPECT_EQ(kept->nextmenu->numberOfRunningActions(), 0u);
  // The fixture's plain pointer is cleared before the last reference held here is dropped, so it
  // does not point at a freed layer.
  fase2 = nullptr;
  kept = nullptr;
  wait(1);  // and nothing calls back into the scene once it is freed
}

INSTANTIATE_TEST_SUITE_P(Scripts, Fase2LeaveTest, ::testing::ValuesIn(kLeaveCases),
                         [](const ::testing::TestParamInfo<LeaveCase>& row) { return std::string(row.param.name); });

}  // namespace
