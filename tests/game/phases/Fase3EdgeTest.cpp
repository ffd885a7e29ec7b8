/*
 * Checks how Fase3 behaves when play strays from the ordinary run: a tool let go early or moved
 * outside its area, a second finger, a cancelled touch, or a scene left in the middle of a step.
 * Much of it is driven by tables, whose rows feed parameterised tests that start a scene, bring it
 * to a chosen step with playUntil and then act out the row. The expectations read the scene's own
 * state, positions, sounds and timers after simulated touches, so the frames and waits spent
 * before a look are part of what is being tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "game/phases/Fase3Fixture.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"

using engine::Vec2;
using namespace fase3;

namespace {

// Shared by the plain tests and the table-driven ones below. Its helpers are public because the
// lambdas and functions in the tables are not members and reach the fixture only through a
// reference.
class Fase3EdgeTest : public Fase3Fixture {
 public:
  // Sends the Cancelled phase straight to the director, which is given pixels here, so the
  // reference point is turned into points by pt and then into pixels by the view's transform.
  void cancel(Vec2 ref, int finger = 0) {
    engine::Director& director = engine::Director::shared();
    director.handleTouch(engine::TouchPhase::Cancelled, finger, director.view().pointsToPixels().apply(pt(ref)));
  }
  // Moves the held syringe in one move so that its needle's middle lies at `needle`.
  void needleTo(Vec2 needle) {
    // A frame passes first so that the move does not share one with the touch before it. The
    // needle rides kNeedleAbove over the finger, so the finger has to go that far below the wanted
    // spot.
    frames(1);
    move(needle - Vec2(0, kNeedleAbove));
  }
};

// --- the edge cases of the steps, each played from the start of its step ----------------------

struct StepCase {
  // Becomes the last part of the test's name through the generator below, so it must be unique in
  // the table and hold only letters, digits and underscores.
  const char* name;
  Fase3Step step;
  // Runs once the scene stands at the start of `step`, with that step's button in the panel and no
  // finger down.
  std::function<void(Fase3EdgeTest&)> play;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

const StepCase kStepCases[] = {
    {"ShowerLetGoEarlyKeepsTheWaterAndGoesOnFromThere", Fase3Step::Shower,
     [](Fase3EdgeTest& t) {
       t.down(kSlot);
       // Twenty moves stay well short of full, since each adds 0.006 of the full level and twenty
       // make only 0.12.
       t.workAt(Fase3Fixture::kOverMouth, 20);
       t.release();
       Fase3* f = t.fase3;
       EXPECT_EQ(f->water.showerstate, 0);
       EXPECT_NEAR(f->water.waterlevel, 20 * layout::refScale(0.006f), 1e-5);
       t.expectAt(f->water.showerbtn, kSlot);
       t.expectAt(f->water.showertool, {1500, 60});
       t.expectAt(f->toolparticles, {-1000, -1000});
       EXPECT_FALSE(t.effectPlaying("Shower.m4a"));
       EXPECT_FALSE(t.frameHidden());
       EXPECT_TRUE(t.randomTimer());
       t.down(kSlot);
       // The twenty moves made before the release are left out of the count, so the step completes
       // here only if the water level survived the put-back.
       t.workAt(Fase3Fixture::kOverMouth, Fase3Fixture::movesToFill() - 20);
       EXPECT_EQ(f->water.showerstate, 2);
       EXPECT_EQ(t.started("Shower.m4a"), 2) << "once for each grab";
     }},
    {"ShowerFollowsOnlyInItsAreaAndFillsOnlyOverTheMouth", Fase3Step::Shower,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       t.down(kSlot);
       // The first point is too far left for the tool to follow and the second too high, so the
       // tool stays at the slot and no sound starts.
       for (Vec2 frozen : {Vec2(295, 300), Vec2(400, 510)}) {
         t.move(frozen);
         t.expectAt(f->water.showertool, kSlot);
       }
       EXPECT_FALSE(t.effectPlaying("Shower.m4a"));
       // Both points are inside the following area but outside the filling one, the first below it
       // and the second to its right. With the filling move to (590, 190) further down, they place
       // its lower edge between 175 and 190 and its right edge between 590 and 605.
       for (Vec2 dry : {Vec2(400, 175), Vec2(605, 300)}) {
         t.move(dry);
         EXPECT_EQ(f->water.showertool->position(), pt(dry));
       }
       EXPECT_TRUE(t.effectPlaying("Shower.m4a")) << "the shower runs wherever it follows";
       EXPECT_EQ(f->water.waterlevel, 0);
       t.move({590, 190});
       EXPECT_GT(f->water.waterlevel, 0);
     }},
    {"TheWaterSwaysUntilTheWaterRemoverIsPicked", Fase3Step::WaterRemover,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       float lowest = 1, highest = 0;
       // The loop has to span a whole sway, because both ends are checked. The scale is sampled
       // once a frame and may miss the exact turning points, hence the wide tolerance of 2e-3.
       for (int i = 0; i < 150; ++i) {
         t.frames(1);
         lowest = std::min(lowest, f->mouthwater->scale());
         highest = std::max(highest, f->mouthwater->scale());
       }
       EXPECT_NEAR(lowest, 0.95f * layout::refScale(1), 2e-3);
       EXPECT_NEAR(highest, layout::refScale(1), 2e-3);
       t.down(kSlot);
       EXPECT_EQ(f->mouthwater->numberOfRunningActions(), 0u);
       t.release();
       // Gives a sway that the put-back might have restarted a full second to show up as a running
       // action.
       t.wait(1.0);
       EXPECT_EQ(f->mouthwater->numberOfRunningActions(), 0u) << "a put-back does not start it again";
     }},
    {"TheWaterRemoverFollowsRightOfItsLineAndDrainsOnlyInItsArea", Fase3Step::WaterRemover,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       const float full = f->water.waterlevel;
       t.down(kSlot);
       // Left of the line the tool must follow from, so it stays at the slot and its sound stays
       // off. The line lies somewhere between x = 330 and x = 400, where the next moves are
       // followed.
       t.move({330, 400});
       t.expectAt(f->water.waterremovertool, kSlot);
       EXPECT_FALSE(t.effectPlaying("Vaccume.m4a"));
       // These points lie below, right of and above the draining area in turn. The tool follows to
       // each of them while the water level stays exactly as it was.
       for (Vec2 dry : {Vec2(400, 320), Vec2(705, 400), Vec2(400, 605)}) {
         t.move(dry);
         EXPECT_EQ(f->water.waterremovertool->position(), pt(dry));
       }
       EXPECT_TRUE(t.effectPlaying("Vaccume.m4a")) << "from its first move right of the line";
       EXPECT_EQ(f->water.waterlevel, full);
       t.move({400, 400});
       EXPECT_LT(f->water.waterlevel, full);
       t.release();
       EXPECT_EQ(f->water.waterremoverstate, 0);
       EXPECT_FALSE(t.effectPlaying("Vaccume.m4a"));
       t.expectAt(f->water.waterremoverbtn, kSlot);
       t.expectAt(f->water.waterremovertool, {1500, 60});
     }},
    {"TheNeedleOnADrainedSwellingDoesNothingAndTheOtherStillWorks", Fase3Step::Syringe,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       // Ends with the syringe back in the slot and the left swelling in state 2, so the grab that
       // follows is a second, fresh one.
       t.drainSwelling(kLeftSwelling);
       t.down(kSlot);
       // The message is attached to every failure from here to the end of the lambda, not just to
       // the two mark checks below it.
       SCOPED_TRACE("no mark on the drained swelling");
       t.expectAt(f->syringe.leftinjectmark, {-200, -300});
       t.expectAt(f->syringe.rightinjectmark, kRightSwelling.mark);
       // The needle goes exactly where it would have entered an undrained swelling. The syringe
       // must stay merely held, state 1, or it would be stuck in a swelling that has nothing left
       // to drain.
       t.needleTo(kLeftSwelling.mark);
       EXPECT_EQ(f->syringe.syringestate, 1);
       EXPECT_EQ(f->syringe.leftswellstate, 2);
       t.needleTo(kRightSwelling.mark);
       EXPECT_EQ(f->syringe.syringestate, 2);
       EXPECT_EQ(f->syringe.rightswellstate, 1);
     }},
    {"OnlyDownwardMovesOnThePlungerDrain", Fase3Step::Syringe,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       t.carrySyringeToMark(kLeftSwelling);
       t.release();
       const engine::Rect box = f->syringe.syringeplunger->boundingBox();
       // Starting 10 points under the middle leaves room for the upward moves: eight of 1.5 points
       // make 12, so the finger ends 2 points above the middle.
       Vec2 at(box.midX(), box.midY() - 10);
       t.frames(1);
       t.touchDown(at);
       for (int i = 0; i < 8; ++i) {
         at.y += 1.5f;
         t.frames(1);
         t.touchMove(at);
       }
       EXPECT_EQ(f->syringe.syringefill, 0);
       EXPECT_EQ(f->leftswelling->opacity(), 255);
       t.frames(1);
       // A single point downward already counts as a whole pull and costs the swelling 13 of its
       // opacity, from 255 to 242.
       t.touchMove(at - Vec2(0, 1));
       EXPECT_GT(f->syringe.syringefill, 0);
       EXPECT_EQ(f->leftswelling->opacity(), 255 - 13);
     }},
    {"ASyringeLetGoBeforeItIsInGoesBackToThePanel", Fase3Step::Syringe,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       t.down(kSlot);
       EXPECT_TRUE(f->syringe.syringebarrel->isVisible());
       t.expectAt(f->syringe.syringeneedle, {384, kNeedleY});
       // Ends away from both marks, so the syringe is still only held when the finger lifts. Once
       // it is in a swelling, a lift leaves it there instead.
       t.slide(kSlot, {384, 200}, 4);
       t.release();
       EXPECT_EQ(f->syringe.syringestate, 0);
       t.expectAt(f->syringe.swellremoverbtn, kSlot);
       for (VynImage* part :
            {f->syringe.syringebarrel, f->syringe.syringeneedle, f->syringe.syringefluid, f->syringe.syringeplunger}) {
         EXPECT_FALSE(part->isVisible());
       }
       t.expectAt(f->syringe.syringebarrel, {kSyringeHiddenX, kBarrelY});
       t.expectAt(f->syringe.leftinjectmark, kLeftSwelling.mark);  // the marks stay
       EXPECT_FALSE(t.frameHidden());
     }},
    {"TheScrubbingSoundPlaysOnlyWhileThePadTouchesDirt", Fase3Step::DirtRemover,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       t.wipeAt(Fase3Fixture::kLeftDirt, 3);
       EXPECT_TRUE(t.effectPlaying("Cotton.m4a"));
       // This spot is off the dirt while the pad is still held. The sound stops and toolsoundon
       // falls back to 0, which lets the next contact start the sound a second time.
       t.move({600, 750});
       EXPECT_FALSE(t.effectPlaying("Cotton.m4a"));
       EXPECT_EQ(f->toolsoundon, 0);
       t.move(Fase3Fixture::kLeftDirt);
       EXPECT_TRUE(t.effectPlaying("Cotton.m4a"));
       EXPECT_EQ(t.started("Cotton.m4a"), 2);
     }},
    {"WipedDirtStaysWipedAcrossThrows", Fase3Step::DirtRemover,
     [](Fase3EdgeTest& t) {
       Fase3* f = t.fase3;
       t.wipeAt(Fase3Fixture::kLeftDirt, 20);
       t.release();
       const float left = f->cottonPad.dirtalpha[0];
       const int shown = f->dirt1->opacity();
       // Outlasts the thrown pad's trip through the dustbin, which is over within 3.7 s, so that
       // the next grab meets a pad at rest.
       t.wait(4.0);
       t.down(kSlot);
       // Keeps the new pad off the dirt; any contact would lower the counters that are compared
       // with their earlier values.
       t.move({600, 750});
       EXPECT_EQ(f->cottonPad.dirtalpha[0], left);
       EXPECT_EQ(f->dirt1->opacity(), shown);
       t.expectAt(f->cottonPad.cottonclean, {600, 750});
       EXPECT_TRUE(f->cottonPad.cottonclean->isVisible());
     }},
};

class Fase3StepTest : public Fase3EdgeTest, public ::testing::WithParamInterface<StepCase> {};

// Each row gets a new scene, so rows do not depend on one another's order or leftovers.
TEST_P(Fase3StepTest, Plays) {
  start(3);
  playUntil(GetParam().step);
  GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(Steps, Fase3StepTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// --- a needle laid on its mark --------------------------------------------------------------

struct NeedleCase {
  const char* name;
  bool left;
  Vec2 offset;  // of the needle's middle from the mark
  // Tells whether this placement should put the syringe in; if not, it stays held and the swelling
  // stays untouched.
  bool inserts;
};

void PrintTo(const NeedleCase& c, std::ostream* out) { *out << c.name; }

// Offsets are in reference units. Seven units off in each direction must still go in and seventy
// must not, so the reach may be tuned between the two without touching this table. The last row
// lands 90 right of the left mark, where neither swelling may take the needle.
const NeedleCase kNeedleCases[] = {
    {"LeftOnTheMark", true, {0, 0}, true},       {"LeftLeftOfTheMark", true, {-7, 0}, true},
    {"LeftRightOfTheMark", true, {7, 0}, true},  {"LeftAboveTheMark", true, {0, 7}, true},
    {"LeftBelowTheMark", true, {0, -7}, true},   {"RightOnTheMark", false, {0, 0}, true},
    {"RightLeftOfTheMark", false, {-7, 0}, true}, {"RightRightOfTheMark", false, {7, 0}, true},
    {"RightAboveTheMark", false, {0, 7}, true},  {"RightBelowTheMark", false, {0, -7}, true},
    {"LeftFarBelow", true, {0, -70}, false},     {"RightFarAbove", false, {0, 70}, false},
    {"BetweenTheSwellings", true, {90, 0}, false},
};

class Fase3NeedleTest : public Fase3EdgeTest, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(Fase3NeedleTest, ANeedleLaidOnItsMarkGoesIn) {
  const NeedleCase& c = GetParam();
  start(4);
  playUntil(Fase3Step::Syringe);
  down(kSlot);
  const SwellingTarget& target = c.left ? kLeftSwelling : kRightSwelling;
  needleTo(target.mark + c.offset);
  // Syringe state 2 means it is in a swelling and 1 that it is only held. The swelling's own state
  // goes from 0 to 1 when it takes the needle.
  EXPECT_EQ(fase3->syringe.syringestate, c.inserts ? 2 : 1);
  EXPECT_EQ(c.left ? fase3->syringe.leftswellstate : fase3->syringe.rightswellstate, c.inserts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Marks, Fase3NeedleTest, ::testing::ValuesIn(kNeedleCases),
                         [](const ::testing::TestParamInfo<NeedleCase>& row) { return std::string(row.param.name); });

// --- mends ------------------------------------------------------------------------------------

TEST_F(Fase3EdgeTest, AFreshPadPickedBeforeTheThrownOneSinksStaysInTheFinger) {
  start(3);
  playUntil(Fase3Step::DirtRemover);
  wipeAt(kLeftDirt, 5);
  release();
  EXPECT_TRUE(scheduled(&Fase3::functionmovetodustbin));
  // Has to stay shorter than the time before a thrown pad starts to sink, which falls between 0.45
  // and 0.6 s, or the pending timer would already have fired before the new grab.
  wait(0.2);
  down(kSlot);
  EXPECT_FALSE(scheduled(&Fase3::functionmovetodustbin));
  // Keeps the pad moving for sixty frames, alternating between x = 600 and 601 so that each move
  // differs from the last. A leftover throw would show as a lower z order, a running action or a
  // pad that has left the finger.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    move(Vec2(600, 750) + Vec2(static_cast<float>(i % 2), 0));
  }
  EXPECT_EQ(fase3->cottonPad.cottonclean->position(), fase3->touchpoint);
  EXPECT_EQ(fase3->cottonPad.cottondirty->position(), fase3->touchpoint);
  EXPECT_EQ(fase3->cottonPad.cottonclean->zOrder(), kPadHeldZ);
  EXPECT_EQ(fase3->cottonPad.cottonclean->numberOfRunningActions(), 0u);
  release();
  wait(0.6);
  EXPECT_EQ(fase3->cottonPad.cottonclean->zOrder(), kPadSinkingZ) << "this pad sinks in its turn";
}

TEST_F(Fase3EdgeTest, ACaptionShowsFullyWhenTheToolIsPickedAgainAtOnce) {
  start(3);
  down(kSlot);
  release();
  // Only three frames separate the put-back from the next grab, so whatever the release started on
  // the caption would overlap with its new showing and could hide it or leave it half faded.
  frames(3);
  down(kSlot);
  wait(1.1);
  EXPECT_TRUE(fase3->water.showercaption->isVisible());
  EXPECT_EQ(fase3->water.showercaption->opacity(), 255);
}

// --- bad input --------------------------------------------------------------------------------

struct EarlyButtonCase {
  const char* name;
  // A function rather than a pointer to the button, because the table is built before any scene
  // exists. The lambdas capture nothing and so convert to plain function pointers.
  VynImage* (*button)(const Fase3& scene);
};

void PrintTo(const EarlyButtonCase& c, std::ostream* out) { *out << c.name; }

const EarlyButtonCase kEarlyButtons[] = {
    {"WaterRemover", [](const Fase3& s) { return s.water.waterremoverbtn; }},
    {"Syringe", [](const Fase3& s) { return s.syringe.swellremoverbtn; }},
    {"DirtRemover", [](const Fase3& s) { return s.cottonPad.dirtremoverbtn; }},
};

class Fase3EarlyButtonTest : public Fase3EdgeTest, public ::testing::WithParamInterface<EarlyButtonCase> {};

TEST_P(Fase3EarlyButtonTest, AButtonBroughtIntoReachBeforeItsStepDoesNothing) {
  start(3);
  VynImage* button = GetParam().button(*fase3);
  // Moves the waiting button by hand to a place the finger can touch, so that only the scene's own
  // check of the current step can refuse it.
  button->setPosition(pt(600, 200));
  const int selects = started("Object Select.m4a");
  down({600, 200});
  frames(1);
  move({400, 400});
  EXPECT_EQ(fase3->water.waterremoverstate, 0);
  EXPECT_EQ(fase3->syringe.syringestate, 0);
  EXPECT_EQ(fase3->cottonPad.dirtremoverstate, 0);
  EXPECT_EQ(started("Object Select.m4a"), selects);
  EXPECT_FALSE(frameHidden());
  release();
}

INSTANTIATE_TEST_SUITE_P(Buttons, Fase3EarlyButtonTest, ::testing::ValuesIn(kEarlyButtons),
                         [](const ::testing::TestParamInfo<EarlyButtonCase>& row) {
                           return std::string(row.param.name);
                         });

TEST_F(Fase3EdgeTest, ASecondFingerNeitherMovesNorDropsTheHeldTool) {
  start(3);
  down(kSlot, 0);
  workAt(kOverMouth, 5);
  // Compared exactly later on: finger 1 presses, moves and lifts without adding any water or
  // moving the tool.
  const float level = fase3->water.waterlevel;
  frames(1);
  down({384, 60}, 1);
  frames(1);
  move({500, 450}, 1);
  frames(1);
  up({500, 450}, 1);
  EXPECT_EQ(fase3->water.showerstate, 1);
  EXPECT_EQ(fase3->water.waterlevel, level);
  EXPECT_EQ(fase3->water.showertool->position(), fase3->touchpoint);
  EXPECT_TRUE(frameHidden());
  // Finger 0 must still own the shower after finger 1 has lifted. The first five moves count
  // towards the total, so the mouth fills on the last of these.
  workAt(kOverMouth, Fase3Fixture::movesToFill() - 5);
  EXPECT_EQ(fase3->water.showerstate, 2);
}

TEST_F(Fase3EdgeTest, AFingerTheSystemTakesAwayPutsTheToolBack) {
  start(3);
  down(kSlot);
  workAt(kOverMouth, 5);
  frames(1);
  cancel(kOverMouth);
  EXPECT_EQ(fase3->water.showerstate, 0);
  EXPECT_FALSE(frameHidden());
  EXPECT_FALSE(effectPlaying("Shower.m4a"));
  // A scene that still remembered the cancelled finger would turn this touch away.
  down(kSlot);
  EXPECT_EQ(fase3->water.showerstate, 1) << "the next finger works again";
}

// --- leaving ---------------------------------------------------------------------------------

enum class Leave { Next, Home, PatientSelection, BackKey };

struct LeaveCase {
  const char* name;
  Fase3Step step;
  std::function<void(Fase3EdgeTest&)> before;  // what is going on when the child leaves
  Leave way;
  // Name of the scene expected on stage, checked soon after leaving and again four seconds later.
  const char* arrivesAt;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

void nothing(Fase3EdgeTest&) {}
// Leaves the finger down and the mouth partly filled, thirty moves being about 0.18 of the full
// level, so the shower is still in use when the scene goes.
void holdShower(Fase3EdgeTest& t) {
  t.down(kSlot);
  t.workAt(Fase3Fixture::kOverMouth, 30);
}
void syringeIn(Fase3EdgeTest& t) {
  t.carrySyringeToMark(kRightSwelling);
  t.release();
  t.pullPlunger(4);
}
// Returns right after the throw, while functionmovetodustbin is still scheduled; the leaving test
// then checks that this timer is dropped.
void padThrown(Fase3EdgeTest& t) {
  t.wipeAt(Fase3Fixture::kLeftDirt, 8);
  t.release();
}
void padHeld(Fase3EdgeTest& t) { t.wipeAt(Fase3Fixture::kRightDirt, 8); }

// Pairs each way out with something that could outlive the scene: a held tool, the water's sway,
// an inserted syringe or a pad on its way to the dustbin.
const LeaveCase kLeaveCases[] = {
    {"ShowerArrivingByNext", Fase3Step::Shower, nothing, Leave::Next, "LumafenPhase5"},
    {"ShowerHeldByBackKey", Fase3Step::Shower, holdShower, Leave::BackKey, "HomeScreen"},
    {"WaterSwayingByHome", Fase3Step::WaterRemover, nothing, Leave::Home, "HomeScreen"},
    {"SyringeInByBackKey", Fase3Step::Syringe, syringeIn, Leave::BackKey, "HomeScreen"},
    {"PadSinkingByNext", Fase3Step::DirtRemover, padThrown, Leave::Next, "LumafenPhase5"},
    {"PadHeldByBackKey", Fase3Step::DirtRemover, padHeld, Leave::BackKey, "HomeScreen"},
    {"AllDoneByPatientSelection", Fase3Step::Done, nothing, Leave::PatientSelection, "CharSelectionScreen"},
};

class Fase3LeaveTest : public Fase3EdgeTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  // Home and patient selection sit in a panel that needs time to open, so their positions are read
  // after the wait. Those positions are already in points, unlike the reference coordinates that
  // go through pt.
  void leave(Leave way) {
    switch (way) {
      case Leave::Next: tap(pt(640, 860)); return;
      case Leave::BackKey: engine::Director::shared().handleBackKey(); return;
      case Leave::Home:
      case Leave::PatientSelection:
        tap(pt(135, 907));  // the gear opens the panel
        wait(1.1);
        tap(way == Leave::Home ? fase3->homemenu->position() : fase3->charselmenu->position());
        return;
    }
  }
};

// Whether `node` or anything under it still runs an action.
bool anyRunning(const engine::Node* node) {
  if (node->numberOfRunningActions() > 0) return true;
  for (const engine::Node* child : node->children()) {
    if (anyRunning(child)) return true;
  }
  return false;
}

TEST_P(Fase3LeaveTest, LeavingDropsTheScenesTimersAndActions) {
  const LeaveCase& c = GetParam();
  start(4);
  playUntil(c.step);
  c.before(*this);
  engine::RefPtr<Fase3> left(fase3);  // kept to look at after it is gone from the stage
  leave(c.way);
  // Gives the change of scene time to finish before the stage, the timers and the old tree are
  // examined.
  wait(1.5);
  EXPECT_EQ(sceneName(), c.arrivesAt);
  EXPECT_FALSE(randomTimer());
  EXPECT_FALSE(scheduled(&Fase3::functionmovetodustbin));
  EXPECT_FALSE(scheduled(&Fase3::Frame::go_next_page));
  EXPECT_FALSE(anyRunning(left.get()));
  wait(4.0);  // nothing of the old scene fires later
  EXPECT_EQ(sceneName(), c.arrivesAt);
}

INSTANTIATE_TEST_SUITE_P(Ways, Fase3LeaveTest, ::testing::ValuesIn(kLeaveCases),
                         [](const ::testing::TestParamInfo<LeaveCase>& row) { return std::string(row.param.name); });

}  // namespace
