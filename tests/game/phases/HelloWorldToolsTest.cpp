/*
 * Plays a page of dental tools with simulated touches and checks how a tool is picked, worked
 * with, given back and finished, and when its sound stops. A test opens the scene with start(),
 * reaches a tool's turn with playUntil(), then presses, moves and releases, and reads the outcome
 * from the live scene in hello. Dryer and drill work is measured in moves, and the pick helpers
 * already make one counted move, so the move totals below include it. Two case tables run the same
 * test over several tools: one for giving a tool back, one for leaving with the back key.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "game/phases/HelloWorldFixture.h"
#include "kit/VynButton.h"

using engine::Vec2;

namespace {

class HelloWorldToolsTest : public HelloWorldFixture {
 protected:
  // Picks the dryer from wherever its button waits and brings it over the teeth: one counted move.
  void pickDryerOverTheTeeth() {
    // Reads the button's current position because it differs between grabs: (400, 60) on arrival,
    // (384, 60) after a give-back.
    downAt(hello->dryer.dryerbtn->position());
    frames(1);
    move({470, 380});
  }
  // Ends with one move on the drilled spot, which already adds 0.01 to the progress, so callers
  // count it: this plus workOn(spot, 39) makes 40 moves, or 0.4.
  void pickDrillOnTheSpot() {
    down({384, 60});
    frames(1);
    move({371, 311});
  }
  // `count` further moves that stay where the tool works.
  void workOn(Vec2 spot, int count) {
    for (int i = 0; i < count; ++i) {
      frames(1);
      // The x offset runs 1, 0, 1, 0, so the position changes with every move. It starts at 1
      // because the pick helpers leave the finger exactly on the spot.
      move(spot + Vec2(static_cast<float>((i + 1) % 2), 0));
    }
  }
};

// --- give-backs ---------------------------------------------------------------------------------

// The pieces of a tool that a give-back moves, reached through the scene.
struct ReleasedParts {
  // These are references into the scene, not copies, so a test can bind them once before the pick
  // and still see later changes. They are valid only as long as that scene lives.
  const int& state;
  VynImage* const& button;
  VynImage* const& caption;
};

// One tool's row: where to press, the state expected while held, the state once back in the panel,
// and where the button must land.
struct ReleaseCase {
  const char* name;
  Tool tool;
  Vec2 pick;
  int held;
  int inPanel;
  Vec2 backTo;
  // A function rather than the parts themselves, because the table is built before there is a
  // scene to refer to. The lambdas capture nothing, so they convert to this plain pointer.
  ReleasedParts (*parts)(const HelloWorld& scene);
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

// State numbers are not shared by all tools: the lamp and the injection go from 0 in the panel to
// 1 when held, the others from 1 to 2. A new row needs its own pair.
const ReleaseCase kReleaseCases[] = {
    {"Lamp", Tool::Lamp, {384, 60}, 1, 0, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts { return {s.lamp.lightstate, s.lamp.lightbtn, s.lamp.lightcaption}; }},
    {"SkinWrapper", Tool::SkinWrapper, {384, 60}, 2, 1, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts {
       return {s.skinWrapper.skinwrapperstate, s.skinWrapper.skinwrapperbtn, s.skinWrapper.skinwrappercaption};
     }},
    {"TonguePresser", Tool::TonguePresser, {384, 60}, 2, 1, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts {
       return {s.tonguePresser.tonguepressstate, s.tonguePresser.tonguepressbtn, s.tonguePresser.tonguepresscaption};
     }},
    {"Injection", Tool::Injection, {384, 60}, 1, 0, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts {
       return {s.injection.injectionstate, s.injection.injectionbtn, s.injection.injectioncaption};
     }},
    {"Scanner", Tool::Scanner, {384, 90}, 2, 1, {384, 90},
     [](const HelloWorld& s) -> ReleasedParts {
       return {s.scanner.scannerstate, s.scanner.scannerbtn, s.scanner.scannercaption};
     }},
    {"Braces", Tool::Braces, {384, 60}, 2, 1, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts { return {s.braces.bracesstate, s.braces.bracesbtn, s.braces.bracescaption}; }},
    // The dryer arrives at (400, 60) but comes back to the common slot.
    {"Dryer", Tool::Dryer, {400, 60}, 2, 1, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts { return {s.dryer.dryerstate, s.dryer.dryerbtn, s.dryer.dryercaption}; }},
    {"Drill", Tool::Drill, {384, 60}, 2, 1, {384, 60},
     [](const HelloWorld& s) -> ReleasedParts { return {s.drill.drillstate, s.drill.drillbtn, s.drill.drillcaption}; }},
};

class HelloWorldReleaseTest : public HelloWorldToolsTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(HelloWorldReleaseTest, AToolReleasedShortOfItsTargetGoesBackToThePanelAndCanBePickedAgain) {
  const ReleaseCase& c = GetParam();
  start();
  playUntil(c.tool);
  const ReleasedParts tool = c.parts(*hello);
  down(c.pick);
  // Stops the test here if the press missed, since the later checks mean nothing unless the tool
  // was really held.
  ASSERT_EQ(tool.state, c.held);
  EXPECT_TRUE(frameHidden());
  // Drags only 16 across and 40 up in four moves, enough to leave the panel slot without reaching
  // where the tool works.
  slide(c.pick, c.pick + Vec2(16, 40), 4);
  ASSERT_EQ(tool.state, c.held) << "still short of the target";
  release();
  EXPECT_EQ(tool.state, c.inPanel);
  expectAt(tool.button, c.backTo);
  EXPECT_FALSE(frameHidden());
  EXPECT_EQ(hello->nextmenu->position(), pt(640, 860));
  // The caption is read only after a pause, so it may fade out; the button's place and the frame
  // are checked before it.
  wait(0.25);
  EXPECT_EQ(tool.caption->opacity(), 0);
  EXPECT_EQ(face(), "normal");
  // Presses at backTo, not pick: for the dryer the two differ, and the second grab has to work
  // from the common slot.
  down(c.backTo);
  EXPECT_EQ(tool.state, c.held) << "picked again";
}

INSTANTIATE_TEST_SUITE_P(Tools, HelloWorldReleaseTest, ::testing::ValuesIn(kReleaseCases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& row) { return std::string(row.param.name); });

// Runs through one scene, so the blocks must stay in the order in which the tools take their
// turns. A finish helper picks up the tool just given back and completes it, which brings on the
// next button. The braces are finished without a give-back here; the table above covers theirs.
TEST_F(HelloWorldToolsTest, EachGiveBackPutsItsOwnPiecesAway) {
  start();
  down({384, 60});
  release();
  EXPECT_FALSE(hello->topskin->isVisible()) << "the lamp given back shuts the mouth";
  EXPECT_FALSE(hello->lamp.lightoutline->isVisible());
  expectAt(hello->lamp.lighttool, {-200, -200});

  playUntil(Tool::SkinWrapper);
  down({384, 60});
  release();
  EXPECT_FALSE(hello->skinWrapper.skinwrapperoutline->isVisible());
  expectAt(hello->skinWrapper.skinwrappertool, {-200, -200});

  finishSkinWrapper();
  down({384, 60});
  release();
  EXPECT_FALSE(hello->tonguePresser.tonguepressoutline->isVisible());
  expectAt(hello->tonguePresser.tonguepresstool, {-200, -200});

  finishTonguePresser();
  down({384, 60});
  EXPECT_EQ(hello->injection.injectionbtn->rotation(), -60);
  release();
  expectAt(hello->injectmark, {-351, -265});
  wait(0.15);
  EXPECT_EQ(hello->injection.injectionbtn->rotation(), 0) << "turned back in 0.1 s";

  finishInjection();
  down({384, 90});
  release();
  for (VynImage* part : {hello->scanner.scanner1, hello->scanner.scanner2, hello->scanner.scanner3}) expectAt(part, {-1000, -1000});
  EXPECT_GT(hello->scanner.scannerbtn->numberOfRunningActions(), 0u) << "the button pulses back";

  finishScanner();
  finishBraces();
  pickDryerOverTheTeeth();
  release();
  expectAt(hello->dryer.dryertool, {-300, -300});
  expectAt(hello->toolparticles, {-1000, -1000});
  EXPECT_FALSE(effectPlaying("Dryer.mp3"));

  finishDryer();
  down({384, 60});
  frames(1);
  move({384, 100});
  wait(0.1);
  EXPECT_GT(hello->drill.drilltool->numberOfRunningActions(), 0u) << "the drill flickers";
  release();
  expectAt(hello->drill.drilltool, {-300, -300});
  // Checks the picture as well as the actions: a flicker cut off halfway must not leave another
  // texture on the parked drill.
  EXPECT_EQ(hello->drill.drilltool->textureName(), "Drill.png");
  EXPECT_EQ(hello->drill.drilltool->numberOfRunningActions(), 0u);
  EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
  // Longer than the 2 s delay by itself, so the moment when the pain was due has passed however
  // short the hold was.
  wait(2.5);
  EXPECT_EQ(face(), "normal") << "the pain that was due 2 s after the pick is called off";
}

// --- progress -----------------------------------------------------------------------------------

TEST_F(HelloWorldToolsTest, TheDryerKeepsItsProgressWhenReleasedAndContinuesFromThere) {
  start();
  playUntil(Tool::Dryer);
  pickDryerOverTheTeeth();
  workOn({470, 380}, 49);
  float expected = 0;
  // Adds the step 50 times instead of multiplying, so the rounding builds up as it does in the
  // scene. The 50 moves are one from the pick and 49 from workOn, about 0.25 in all.
  for (int i = 0; i < 50; ++i) expected += 0.005f;
  EXPECT_FLOAT_EQ(hello->dryer.dryerprogress, expected);
  release();
  EXPECT_FLOAT_EQ(hello->dryer.dryerprogress, expected);
  wait(1.0);
  pickDryerOverTheTeeth();
  // 50 moves before the release and one from the second pick make 51, so this brings the total to
  // exactly movesToPass. Progress is then past 0.5 but the state is still 2: the finish comes with
  // the following move.
  workOn({470, 380}, movesToPass(0.005f, 0.5f) - 51);
  EXPECT_EQ(hello->dryer.dryerstate, 2);
  EXPECT_GT(hello->dryer.dryerprogress, 0.5f);
  workOn({470, 380}, 1);
  EXPECT_EQ(hello->dryer.dryerstate, 3);
}

TEST_F(HelloWorldToolsTest, TheDrillKeepsItsProgressAndTheDrilledSpotWhenReleased) {
  start();
  playUntil(Tool::Drill);
  pickDrillOnTheSpot();
  workOn({371, 311}, 39);
  const float progress = hello->drill.drillprogress;
  const float spot = hello->drill.drilledmark->scale();
  EXPECT_NEAR(progress, 0.4f, 1e-4f);
  // The mark trails the progress by one step: after 40 moves progress is 0.40 while the scale
  // stands for 0.39.
  EXPECT_NEAR(spot, layout::refScale(0.39f), 1e-4f);
  release();
  EXPECT_EQ(hello->drill.drillprogress, progress);
  EXPECT_EQ(hello->drill.drilledmark->scale(), spot);
  wait(1.0);
  pickDrillOnTheSpot();
  // 40 moves before the release and one from the second pick are already made, hence 41. As with
  // the dryer, the move that passes the limit does not finish; the next one does.
  workOn({371, 311}, movesToPass(0.01f, 1.0f) - 41);
  EXPECT_EQ(hello->drill.drillstate, 2);
  workOn({371, 311}, 1);
  EXPECT_EQ(hello->drill.drillstate, 3);
}

TEST_F(HelloWorldToolsTest, TheDryerFreezesLeftOfTheLineAndOnlyFinishesRightOfIt) {
  start();
  playUntil(Tool::Dryer);
  pickDryerOverTheTeeth();
  // With the pick's own move this makes exactly movesToPass, so the dryer is one move away from
  // finishing and only the line at x = 400 can hold it back.
  workOn({470, 380}, movesToPass(0.005f, 0.5f) - 1);
  ASSERT_GT(hello->dryer.dryerprogress, 0.5f);
  const Vec2 dryerAt = hello->dryer.dryertool->position();
  const Vec2 airAt = hello->toolparticles->position();
  const float progress = hello->dryer.dryerprogress;
  // Left of x = 400 (reference) the dryer neither follows, counts, nor finishes.
  for (float x : {399.0f, 390.0f, 300.0f, 200.0f}) {
    frames(1);
    move({x, 380});
    EXPECT_EQ(hello->dryer.dryertool->position(), dryerAt);
    EXPECT_EQ(hello->toolparticles->position(), airAt);
  }
  EXPECT_EQ(hello->dryer.dryerprogress, progress);
  EXPECT_EQ(hello->dryer.dryerstate, 2);
  // Right of it, away from the teeth, the next move finishes.
  frames(1);
  move({700, 900});
  EXPECT_EQ(hello->dryer.dryerstate, 3);
}

TEST_F(HelloWorldToolsTest, TheDryerCountsOnlyMovesOverTheTeeth) {
  start();
  playUntil(Tool::Dryer);
  // Presses directly instead of using the pick helper, whose move over the teeth would already
  // count and spoil the check for zero.
  down({400, 60});
  workOn({700, 900}, 30);  // far above and right of the mouth
  EXPECT_EQ(hello->dryer.dryerprogress, 0);
  // The dryer still follows the finger away from the teeth; only the counting stops.
  EXPECT_EQ(hello->dryer.dryertool->position(), hello->touchpoint);
  workOn({470, 380}, 10);
  // Ten moves of 0.005 give 0.05, with nothing added by the 30 moves before them.
  EXPECT_NEAR(hello->dryer.dryerprogress, 0.05f, 1e-5f);
}

TEST_F(HelloWorldToolsTest, TheDrillCountsOnlyOnTheDrilledSpot) {
  start();
  playUntil(Tool::Drill);
  down({384, 60});
  workOn({600, 700}, 30);
  EXPECT_EQ(hello->drill.drillprogress, 0);
  EXPECT_EQ(hello->drill.drilledmark->scale(), 0);
  workOn({371, 311}, 10);
  // Ten moves of 0.01 give 0.1; the 30 moves off the spot added nothing.
  EXPECT_NEAR(hello->drill.drillprogress, 0.1f, 1e-5f);
}

// --- the syringe --------------------------------------------------------------------------------

TEST_F(HelloWorldToolsTest, OnlyLeftAndDownMovesOnThePlungerEmptyTheSyringe) {
  start();
  playUntil(Tool::Injection);
  insertInjection();
  frames(1);
  // Lifts the finger where it is, so the plunger is later pressed with a fresh touch. State 2
  // means the syringe is in and waiting to be emptied.
  upAt(hello->touchpoint);
  ASSERT_EQ(hello->injection.injectionstate, 2);
  const Vec2 plunger = hello->injection.injectionplunger->position();
  const float fluid = hello->injection.injectionfluid->scaleY();
  EXPECT_FLOAT_EQ(fluid, layout::refScaleY(1));
  downAt(onPlunger());
  // None of these steps goes both left and down: (-2, 2) and (-2, 0) lack the downward part, (2,
  // -2) and (0, -2) the leftward one. They add up to zero, so the finger also ends where it began.
  for (Vec2 step : {Vec2(2, 2), Vec2(-2, 2), Vec2(2, -2), Vec2(-2, 0), Vec2(0, -2)}) {
    frames(1);
    moveAt(hello->touchpoint + step);
    EXPECT_EQ(hello->injection.injectionplunger->position(), plunger);
    EXPECT_EQ(hello->injection.injectionfluid->scaleY(), fluid);
  }
  release();
  // Off the plunger even a left-and-down move does nothing.
  downAt(pt(100, 900));
  frames(1);
  moveAt(pt(100, 900) + Vec2(-2, -2.6f));
  EXPECT_EQ(hello->injection.injectionplunger->position(), plunger);
  release();

  EXPECT_EQ(pushesToEmpty(), 7) << "six pushes take the fluid in a 480-point window; the seventh finds it empty";
  downAt(onPlunger());
  pushPlunger();
  EXPECT_EQ(hello->injection.injectionplunger->position(), plunger + Vec2(-2, -2.6f));
  // The scale already on the sprite, less 0.01, goes through refScaleY again, so a push takes much
  // more than 0.01 and a few pushes are enough to empty the syringe.
  EXPECT_FLOAT_EQ(hello->injection.injectionfluid->scaleY(), layout::refScaleY(fluid - 0.01f));
  int pushes = 1;
  // The cap of 50 turns a syringe that never empties into a failed count instead of an endless
  // loop. The count starts at 1 for the push made above.
  while (hello->injection.injectionstate == 2 && pushes < 50) {
    pushPlunger();
    ++pushes;
  }
  EXPECT_EQ(pushes, pushesToEmpty());
  EXPECT_EQ(hello->injection.injectionstate, 3);
}

// --- arrivals and sounds ------------------------------------------------------------------------

TEST_F(HelloWorldToolsTest, OnlyOneButtonIsInTheWindowAtATime) {
  const engine::Rect window(0, 0, 320, 480);
  for (int waiting = 0; waiting < 8; ++waiting) {
    SCOPED_TRACE(waiting);
    start();
    playUntil(static_cast<Tool>(waiting));
    // The order must match the values of Tool, because the round number is used both as the tool
    // to play up to and as the index of the one button expected in view.
    const VynImage* const buttons[] = {
        hello->lamp.lightbtn,      hello->skinWrapper.skinwrapperbtn, hello->tonguePresser.tonguepressbtn,
        hello->injection.injectionbtn, hello->scanner.scannerbtn,     hello->braces.bracesbtn,
        hello->dryer.dryerbtn,     hello->drill.drillbtn};
    for (int b = 0; b < 8; ++b) {
      const VynImage* button = buttons[b];
      // Visibility alone is not enough, since a waiting button may be visible but parked outside
      // the window; its box must also touch the 320 by 480 area.
      const bool shown = button->isVisible() && window.intersectsRect(button->boundingBox());
      EXPECT_EQ(shown, b == waiting) << "button " << b;
    }
  }
}

TEST_F(HelloWorldToolsTest, TheInjectionCannotBePickedBeforeItArrives) {
  start();
  playUntil(Tool::TonguePresser);
  drag({384, 60}, {255, 315}, 20);
  ASSERT_EQ(hello->tonguePresser.tonguepressstate, 3);
  wait(1.0);
  down({384, 60});
  EXPECT_EQ(hello->injection.injectionstate, 0) << "its button still waits off the page";
  release();
  // Together with the 1.0 s above, the second press comes at least 2.6 s after the tongue presser
  // is finished, when the button has arrived.
  wait(1.6);
  down({384, 60});
  EXPECT_EQ(hello->injection.injectionstate, 1);
}

TEST_F(HelloWorldToolsTest, TheLoopingToolSoundsStartOncePerGrab) {
  start();
  playUntil(Tool::Dryer);
  pickDryerOverTheTeeth();
  workOn({470, 380}, 30);
  // started() counts over the whole test, so 1 here shows that the 30 moves did not restart the
  // loop, and 2 after the next grab shows one new start.
  EXPECT_EQ(started("Dryer.mp3"), 1);
  EXPECT_TRUE(effectPlaying("Dryer.mp3"));
  release();
  EXPECT_FALSE(effectPlaying("Dryer.mp3"));
  pickDryerOverTheTeeth();
  EXPECT_EQ(started("Dryer.mp3"), 2);
  EXPECT_TRUE(effectPlaying("Dryer.mp3"));
  // More than enough: 200 moves of 0.005 make 1.0 against a limit of 0.5. The surplus moves leave
  // the state at 3.
  workOn({470, 380}, 200);
  ASSERT_EQ(hello->dryer.dryerstate, 3);
  EXPECT_FALSE(effectPlaying("Dryer.mp3")) << "finishing stops it";
  release();
  wait(0.6);

  pickDrillOnTheSpot();
  // Keeps the id of the first loop, because drillsound takes a new value with the next grab and
  // the old loop must still be shown to have ended.
  const unsigned first = drillsound;
  workOn({371, 311}, 30);
  EXPECT_EQ(started("Drill.m4a"), 1);
  EXPECT_EQ(drillsound, first);
  release();
  EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(first));
  pickDrillOnTheSpot();
  EXPECT_EQ(started("Drill.m4a"), 2);
  EXPECT_NE(drillsound, first);
  EXPECT_TRUE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
  workOn({371, 311}, 200);
  ASSERT_EQ(hello->drill.drillstate, 3);
  EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
}

TEST_F(HelloWorldToolsTest, TheLampIsSwitchedOnOnlyByATapOnItsSpot) {
  start();
  placeLamp();
  ASSERT_EQ(hello->lamp.lightstate, 2);
  tap(pt(200, 700));
  EXPECT_EQ(hello->lamp.lightstate, 2) << "a tap elsewhere leaves it waiting";
  // The frame stays hidden while the placed lamp waits for its tap, although no finger is holding
  // it; switching it on brings the frame back.
  EXPECT_TRUE(frameHidden());
  tap(pt(530, 350));
  EXPECT_EQ(hello->lamp.lightstate, 3);
  EXPECT_FALSE(frameHidden());
}

}  // namespace

namespace {

// --- mends found in play ----------------------------------------------------------------------

TEST_F(HelloWorldToolsTest, ADrillFinishedWithinTwoSecondsOfThePickLeavesTheFaceNormal) {
  start();
  playUntil(Tool::Drill);
  pickDrillOnTheSpot();
  // At 0.01 a move the drill finishes about halfway through. Here finishing has to call off the
  // pending pain face, whereas the give-back test covers the release.
  workOn({371, 311}, 200);
  ASSERT_EQ(hello->drill.drillstate, 3);
  release();
  wait(3.0);  // well past the 2 s after the pick when the pain face was due
  EXPECT_EQ(face(), "normal");
}

TEST_F(HelloWorldToolsTest, AnInjectionPickedAgainRightAfterItsGiveBackIsHeldAtItsAngle) {
  start();
  playUntil(Tool::Injection);
  down({384, 60});
  ASSERT_EQ(hello->injection.injectionstate, 1);
  release();
  frames(2);  // the turn back to 0 degrees is still under way
  down({384, 60});
  ASSERT_EQ(hello->injection.injectionstate, 1);
  // Outlasts the 0.1 s turn back from the first release. If that turn were still running after the
  // second pick, it would carry the button to 0 and the check for -60 would fail.
  wait(0.3);
  EXPECT_FLOAT_EQ(hello->injection.injectionbtn->rotation(), -60);
  release();
  wait(0.3);
  EXPECT_FLOAT_EQ(hello->injection.injectionbtn->rotation(), 0);
}

// The back key leaves with the tool still held and sounding (the frame's buttons are parked
// while a tool is held, and they stop every sound themselves): the loop ends with the scene.
struct LoopCase {
  // Names the row in the test's title; the other fields give the tool, the sound file it loops and
  // the place where its moves count.
  const char* name;
  Tool tool;
  const char* loop;
  Vec2 workSpot;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

const LoopCase kLoopCases[] = {
    {"Dryer", Tool::Dryer, "Dryer.mp3", {470, 380}},
    {"Drill", Tool::Drill, "Drill.m4a", {371, 311}},
};

class HelloWorldLeaveTest : public HelloWorldToolsTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(HelloWorldLeaveTest, TheBackKeyWhileAToolLoopsStopsItsSound) {
  const LoopCase& c = GetParam();
  start();
  playUntil(c.tool);
  if (c.tool == Tool::Dryer) {
    pickDryerOverTheTeeth();
  } else {
    pickDrillOnTheSpot();
  }
  // With the pick's move this makes six, or 0.03 of the dryer's 0.5 and 0.06 of the drill's 1.0,
  // so the tool is far from finished and its loop is still playing.
  workOn(c.workSpot, 5);
  ASSERT_TRUE(effectPlaying(c.loop));
  engine::Director::shared().handleBackKey();
  // Lets a frame pass so the change of scene takes effect before the scene's name is read. From
  // here on the test no longer touches hello, whose scene has been left.
  frames(1);
  EXPECT_EQ(sceneName(), "HomeScreen");
  EXPECT_FALSE(effectPlaying(c.loop));
}

INSTANTIATE_TEST_SUITE_P(Loops, HelloWorldLeaveTest, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& row) { return std::string(row.param.name); });

}  // namespace
