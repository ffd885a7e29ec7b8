/*
 * Plays Fase4 with simulated touches through its six steps, from the germs to the freshener, and
 * checks tool states, foam, sounds and faces on the way. Each helper of the fixture carries one
 * step to its end and waits for the next tool's button to slide in, so a test gets to a later step
 * by calling them in the order of play. Other tests bring a button into reach too early or leave
 * the scene at a chosen step. Two units meet here: pt() turns reference units into window points,
 * while node centres are points already.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/phases/FramedFaceFixture.h"
#include "game/phases/PatientProbe.h"
#include "game/phases/RefPoint.h"
#include "kit/VynImage.h"
#include "phases/Fase4.h"

using engine::Vec2;
using namespace fase4;

namespace {

// Fase4 as a framed face scene, played with real touches, one move a frame. Positions are
// reference units unless a name says points.
class Fase4Play : public FramedFaceFixture {
 public:  // the tables' cases play through it
  // The fixed seed goes to the engine's random source before each test, so that its draws repeat
  // from run to run.
  Fase4Play() : FramedFaceFixture(20241226) {}

  void start(int patient) {
    fase4 = startScene<Fase4>(patient);
    ASSERT_NE(fase4, nullptr);
  }
  // A held finger moved to `point` (window points), nudged by half a point every other move so
  // that each move is a move.
  void moveAt(Vec2 point, int i = 0) {
    // The frame runs before the move, so that two moves do not fall into the same frame. For i =
    // 0, 1, 2 the finger is at x, x + 0.5 and x again.
    frames(1);
    touchMove(point + Vec2(static_cast<float>(i % 2) * 0.5f, 0));
  }
  Vec2 centre(const engine::Node* node) const {
    const engine::Rect box = node->boundingBox();
    return Vec2(box.midX(), box.midY());
  }
  int particleSystems() const {
    int count = 0;
    // Looks at direct children only. The result of the comparison is a bool, which adds 1 for a
    // particle system and 0 for another node.
    for (engine::Node* child : fase4->children()) count += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
    return count;
  }
  int fullBubbles() const {
    return static_cast<int>(std::count_if(std::begin(fase4->foam.foam), std::end(fase4->foam.foam),
                                          [](float f) { return f >= kFoamFull; }));
  }

  // Also finishes a step that is partly played: a germ already killed is tapped again, which
  // counts nothing. The wait at the end lets the tongue cleaner's button reach its slot.
  void tapAllGerms() {
    for (VynImage* germ : fase4->germs.germs) {
      tap(centre(germ));
      frames(2);
    }
    wait(1.1);
  }
  void cleanTongue() {
    touchDown(pt(kTongueCleanerSlot));
    // The step takes kTongueDirtStart + 1 moves, 255 on the dirt and a final one, so the bound
    // leaves one to spare. The state check normally stops the loop; the bound keeps a step that
    // does not end from looping forever.
    for (int i = 0; i < kTongueDirtStart + 2 && fase4->tongueCleaner.tonguestate == 1; ++i)
      moveAt(centre(fase4->tonguedirt), i);
    release();
    wait(1.1);
  }
  // The brush head held on each bubble in turn until it is full, until the step ends.
  void brushTeeth() {
    touchDown(pt(kTongueCleanerSlot));
    // The finger is held beside the bubble so that the brush head, not the finger, lies on it. The
    // offset is scaled to points because the centre it is added to is in points.
    const Vec2 offset(kBrushHeadLeft * layout::refScaleX(1), 0);
    for (int b = 0; b < kBubbleCount && fase4->toothBrush.brushstate == 1; ++b) {
      // A bubble gets at most 60 moves before the next one has its turn. Both loops look at
      // brushstate, since the step can end on a move in the middle of either.
      for (int i = 0; i < 60 && fase4->foam.foam[b] < kFoamFull && fase4->toothBrush.brushstate == 1; ++i) {
        moveAt(centre(fase4->foam.bubbles[b]) + offset, i);
      }
    }
    release();
    wait(1.6);  // the shower's button comes after 0.5 s and slides for a second
  }
  // Where the stream falls as seen from the finger, in points. The caller subtracts it from a
  // bubble's centre to find where the finger must be for the stream to land on that bubble.
  Vec2 streamOffset() const { return Vec2(-90 * layout::refScaleX(1), 60 * layout::refScaleY(1)); }
  // The stream held on each foamy bubble it can reach until the step ends.
  void washFoam() {
    touchDown(pt(kSlot));
    // A bubble that is not clean after 12 moves is left for the next of three rounds, so one that
    // the stream cannot reach does not hold up the others.
    for (int round = 0; round < 3 && fase4->water.showerstate == 1; ++round) {
      for (int b = 0; b < kBubbleCount && fase4->water.showerstate == 1; ++b) {
        for (int i = 0; i < 12 && fase4->foam.foam[b] > kFoamClean && fase4->water.showerstate == 1; ++i) {
          moveAt(centre(fase4->foam.bubbles[b]) - streamOffset(), i);
        }
      }
    }
    release();
    wait(1.6);
  }
  void drainWater() {
    touchDown(pt(kSlot));
    // The point (400, 400) lies inside the area where the remover works. The 400 moves are an
    // upper bound; the loop normally stops when the state changes.
    for (int i = 0; i < 400 && fase4->water.waterremoverstate == 1; ++i) moveAt(pt(400, 400), i);
    release();
    wait(1.1);
  }

  Fase4* fase4 = nullptr;
};

class Fase4Test : public Fase4Play, public ::testing::WithParamInterface<int> {};

TEST_P(Fase4Test, StartsWithPulsingGermsTransparentFoamAndNoToolInThePage) {
  start(GetParam());
  EXPECT_EQ(fase4->patient(), GetParam());
  EXPECT_TRUE(fase4->germs.germscaption->isVisible());
  for (int k = 0; k < kGermCount; ++k) {
    EXPECT_GT(fase4->germs.germs[k]->numberOfRunningActions(), 0u) << "germ " << k + 1 << " pulses";
  }
  for (VynImage* button : {fase4->tongueCleaner.tonguecleanerbtn, fase4->toothBrush.toothbrushbtn,
                           fase4->water.showerbtn, fase4->water.waterremoverbtn, fase4->freshener.freshenerbtn}) {
    EXPECT_GT(button->boundingBox().minX(), 320) << "outside the page";
  }
  for (int i = 0; i < kBubbleCount; ++i) {
    EXPECT_EQ(fase4->foam.bubbles[i]->opacity(), 0);
    EXPECT_EQ(fase4->foam.foam[i], 0);
    // Dividing by the layout's scale gives the size in reference units, and the 1e-4 below allows
    // for float rounding.
    const float size = fase4->foam.bubbles[i]->scale() / layout::refScale(1);
    EXPECT_GE(size, 1.3f - 1e-4f);
    EXPECT_LE(size, 1.5f + 1e-4f);
  }
  EXPECT_FALSE(randomTimer()) << "the first tool event starts it";
  // The second germ reaches its low in 5 / 2 = 2 whole seconds, the first in 5.
  wait(2.0);
  EXPECT_NEAR(fase4->germs.germs[1]->scaleX(), layout::refScaleX(0.8f), 1e-3);
  EXPECT_NEAR(fase4->germs.germs[1]->scaleY(), layout::refScaleY(0.9f), 1e-3);
  // The first germ needs 5 seconds to reach its low, so after 2 it must still be clearly wider,
  // which shows that the two pulse at different speeds.
  EXPECT_GT(fase4->germs.germs[0]->scaleX(), layout::refScaleX(0.8f) + 0.01f);
}

TEST_P(Fase4Test, PlaysTheSixStepsOneAfterAnother) {
  start(GetParam());

  // 1. Germs: each tap kills one; a second tap on a killed one counts nothing.
  const Vec2 first = centre(fase4->germs.germs[0]);
  tap(first);
  EXPECT_EQ(fase4->germs.germcount, 1);
  EXPECT_EQ(fase4->germs.germs[0]->scale(), 0);
  EXPECT_EQ(started("killing_germs.m4a"), 1);
  EXPECT_TRUE(randomTimer());
  frames(8);
  EXPECT_EQ(face(), "happy");
  // Counted while the first blast is still in the scene. The second tap adds no blast, so exactly
  // one system fewer after the wait means that the spent one was removed.
  const int systems = particleSystems();
  frames(6);
  tap(first);
  EXPECT_EQ(fase4->germs.germcount, 1);
  wait(1.6);
  EXPECT_EQ(particleSystems(), systems - 1) << "a spent blast leaves the scene";
  tapAllGerms();
  EXPECT_EQ(fase4->germs.germcount, 6);
  EXPECT_EQ(started("killing_germs.m4a"), 5);
  EXPECT_EQ(fase4->tongueCleaner.tonguecleanerbtn->position(), pt(kTongueCleanerSlot));

  // 2. Tongue cleaner: 255 moves over the dirt and a final one.
  touchDown(pt(kTongueCleanerSlot));
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 1);
  EXPECT_TRUE(frameHidden());
  for (int i = 0; i < kTongueDirtStart; ++i) moveAt(centre(fase4->tonguedirt), i);
  // After 255 moves the dirt is still faintly there at opacity 1 and the step goes on. The move
  // off the tongue does not end it; the next one on the tongue does.
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 1);
  EXPECT_EQ(fase4->tonguedirt->opacity(), 1);
  EXPECT_EQ(started("Tongue Cleaner.m4a"), 1);
  moveAt(pt(700, 800));
  EXPECT_TRUE(patient_probe::effectPlaying("Tongue Cleaner.m4a")) << "off the tongue it plays on";
  moveAt(centre(fase4->tonguedirt));
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 2);
  EXPECT_FALSE(patient_probe::effectPlaying("Tongue Cleaner.m4a"));
  EXPECT_FALSE(frameHidden());
  release();
  wait(1.1);
  EXPECT_EQ(fase4->toothBrush.toothbrushbtn->position(), pt(kTongueCleanerSlot));

  // 3. Tooth brush: the step ends on the move that fills the 36th bubble, once.
  brushTeeth();
  EXPECT_EQ(fase4->toothBrush.brushstate, 2);
  // One bubble more than kBubblesToBrush has to be full: the count must pass that number, not just
  // reach it.
  EXPECT_EQ(fullBubbles(), kBubblesToBrush + 1);
  EXPECT_EQ(started("Brushing.m4a"), 1);
  EXPECT_GT(fase4->foam.bubbles[0]->numberOfRunningActions(), 0u) << "the foam swells";
  EXPECT_EQ(fase4->water.showerbtn->position(), pt(kSlot));
  EXPECT_FALSE(frameHidden());

  // 4. Shower: the water grows to full size and stops there; washing the foam ends the step.
  washFoam();
  EXPECT_EQ(fase4->water.showerstate, 2);
  // The level may miss full size by 0.015 in reference scale, while the water as drawn may exceed
  // it by no more than rounding.
  EXPECT_NEAR(fase4->water.waterlevel, layout::refScale(1), layout::refScale(0.015f) + 1e-5f);
  EXPECT_LE(fase4->mouthwater->scale(), layout::refScale(1) + 1e-5f);
  for (VynImage* bubble : fase4->foam.bubbles) EXPECT_EQ(bubble->opacity(), 0);
  EXPECT_EQ(fase4->mouthwater->numberOfRunningActions(), 0u) << "no sway here";
  EXPECT_EQ(fase4->water.waterremoverbtn->position(), pt(kSlot));

  // 5. Water remover: its sound and face start again whenever it comes back into its area.
  touchDown(pt(kSlot));
  moveAt(pt(400, 400));
  EXPECT_EQ(started("Vaccume.m4a"), 1);
  frames(8);
  EXPECT_EQ(face(), "weired");
  // At y 700 the remover is outside its area and its sound stops. Coming back to y 400 starts it
  // afresh, so the count goes from 1 to 2.
  moveAt(pt(400, 700));
  EXPECT_FALSE(patient_probe::effectPlaying("Vaccume.m4a"));
  moveAt(pt(400, 400));
  EXPECT_EQ(started("Vaccume.m4a"), 2);
  // The tool is let go first because drainWater() picks it up again with a touch of its own at the
  // same slot.
  release();
  drainWater();
  EXPECT_EQ(fase4->water.waterremoverstate, 2);
  EXPECT_EQ(fase4->freshener.freshenerbtn->position(), pt(kFreshenerSlot));

  // 6. Freshener: sprays on every move over the teeth for as long as the child likes; the scene
  // does not grow.
  touchDown(pt(kFreshenerSlot));
  EXPECT_EQ(fase4->freshener.freshenerstate, 1);
  moveAt(centre(fase4->dent));
  EXPECT_EQ(started("Mouth freshner.m4a"), 1);
  // The baseline is taken after the first spray. If sprays stayed in the scene, the 1200 moves
  // that follow would add far more children than the 32 allowed.
  const size_t children = fase4->children().size();
  for (int i = 0; i < 1200; ++i) moveAt(centre(fase4->dent), i);
  EXPECT_LE(fase4->children().size(), children + 32) << "only the sprays of the last half second";
  EXPECT_EQ(started("Mouth freshner.m4a"), 1);
  release();
  // Letting go gives state 0, not the 2 of a finished tool, because this step has no end and the
  // freshener can be picked again.
  EXPECT_EQ(fase4->freshener.freshenerstate, 0);
  wait(0.6);
  EXPECT_LE(fase4->children().size(), children);
  touchDown(pt(kFreshenerSlot));
  EXPECT_EQ(fase4->freshener.freshenerstate, 1) << "it can be picked again";
  release();
}

TEST_P(Fase4Test, BrushingKeepsItsFoamWhenLetGoAndTheSpongeShowsOnlyOnFoam) {
  start(GetParam());
  tapAllGerms();
  cleanTongue();
  touchDown(pt(kTongueCleanerSlot));
  const Vec2 offset(kBrushHeadLeft * layout::refScaleX(1), 0);
  for (int i = 0; i < 10; ++i) moveAt(centre(fase4->foam.bubbles[0]) + offset, i);
  const float foam = fase4->foam.foam[0];
  EXPECT_GE(foam, 10 * kFoamPerPass);
  EXPECT_NEAR(fase4->toothBrush.spongeparticles->position().x, fase4->injectmark->position().x, 0.01f);
  moveAt(pt(700, 900));
  EXPECT_EQ(fase4->toothBrush.spongeparticles->position(), pt(kSpongeAway)) << "parked off the foam";
  release();
  EXPECT_EQ(fase4->toothBrush.brushstate, 0);
  EXPECT_EQ(fase4->foam.foam[0], foam);
  // The brush was first picked at kTongueCleanerSlot but goes back to kSlot when let go, so the
  // second pick has to touch kSlot. For the same reason brushTeeth() suits only a brush that has
  // not been picked before.
  EXPECT_EQ(fase4->toothBrush.toothbrushbtn->position(), pt(kSlot));
  touchDown(pt(kSlot));
  moveAt(centre(fase4->foam.bubbles[0]) + offset);
  EXPECT_GT(fase4->foam.foam[0], foam) << "picked again, it goes on";
  release();
}

TEST_P(Fase4Test, ASecondFingerTapsGermsButNeitherPicksNorDropsTheHeldTool) {
  start(GetParam());
  // Starts at 1 so that germ 0 is left for the second finger.
  for (int k = 1; k < kGermCount; ++k) {
    tap(centre(fase4->germs.germs[k]));
    frames(2);
  }
  // The last argument is the finger: finger 0 stays down on the face while finger 1 taps the germ.
  touchDown(pt(560, 720), 0);
  frames(1);
  touchDown(centre(fase4->germs.germs[0]), 1);
  EXPECT_EQ(fase4->germs.germcount, 6) << "the last germ, tapped by a second finger";
  frames(1);
  touchUp(centre(fase4->germs.germs[0]), 1);
  touchUp(pt(560, 720), 0);
  wait(1.1);
  ASSERT_EQ(fase4->tongueCleaner.tonguecleanerbtn->position(), pt(kTongueCleanerSlot));
  touchDown(pt(kTongueCleanerSlot), 0);
  ASSERT_EQ(fase4->tongueCleaner.tonguestate, 1);
  frames(1);
  touchDown(pt(kSlot), 1);
  frames(1);
  touchUp(pt(kSlot), 1);
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 1) << "the second finger's lift does not drop the tool";
  moveAt(centre(fase4->tonguedirt));
  // One move by the first finger still takes one off the dirt, so the cleaner is still held and
  // working.
  EXPECT_EQ(fase4->tongueCleaner.tonguedirtcount, kTongueDirtStart - 1);
  release();
  // Here 0 means put down with the step unfinished; a finished step would show 2.
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 0);
}

TEST_P(Fase4Test, ADoubleTapPullsTheWeiredFaceForASecond) {
  start(GetParam());
  expectADoubleTapToPullTheWeiredFaceForASecond();
}

INSTANTIATE_TEST_SUITE_P(Patients, Fase4Test, ::testing::ValuesIn(kPatients), PatientName());

// --- buttons before their step, leaving at any step ------------------------------------------

struct EarlyCase {
  const char* name;
  // The table is built before there is a scene, so a case holds a function that finds its button
  // later. The lambdas capture nothing, which lets them convert to a plain function pointer.
  VynImage* (*button)(const Fase4& scene);
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const EarlyCase& c, std::ostream* out) { *out << c.name; }

const EarlyCase kEarlyCases[] = {
    {"TongueCleaner", [](const Fase4& s) { return s.tongueCleaner.tonguecleanerbtn; }},
    {"ToothBrush", [](const Fase4& s) { return s.toothBrush.toothbrushbtn; }},
    {"Freshener", [](const Fase4& s) { return s.freshener.freshenerbtn; }},
};

class Fase4EarlyButtonTest : public Fase4Play, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(Fase4EarlyButtonTest, AButtonBroughtIntoReachBeforeItsStepDoesNothing) {
  start(3);
  VynImage* button = GetParam().button(*fase4);
  // The button is moved by hand while the germs are still alive, and the touch lands on the same
  // point. Only the check of the step can then keep the tool from being picked.
  button->setPosition(pt(600, 250));
  touchDown(pt(600, 250));
  EXPECT_EQ(fase4->tongueCleaner.tonguestate, 0);
  EXPECT_EQ(fase4->toothBrush.brushstate, 0);
  EXPECT_EQ(fase4->freshener.freshenerstate, 0);
  EXPECT_FALSE(frameHidden());
  release();
}

INSTANTIATE_TEST_SUITE_P(Buttons, Fase4EarlyButtonTest, ::testing::ValuesIn(kEarlyCases),
                         [](const ::testing::TestParamInfo<EarlyCase>& row) { return std::string(row.param.name); });

// The order is the order of play, and reach() and holdAndWork() compare steps with > and <=. A
// step put in the wrong place would change which helpers run and which slot is touched.
enum class Fase4Step { Germs, TongueCleaner, Brush, Shower, WaterRemover, Freshener };

struct LeaveCase {
  const char* name;
  Fase4Step reach;
  bool holdTool;  // the step's tool held (and worked a little) when the child leaves
  bool byNext;    // else the back key
  const char* arrivesAt;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

const LeaveCase kLeaveCases[] = {
    {"GermsByNext", Fase4Step::Germs, false, true, "Design"},
    {"TongueCleanerHeldByBackKey", Fase4Step::TongueCleaner, true, false, "HomeScreen"},
    {"BrushHeldByBackKey", Fase4Step::Brush, true, false, "HomeScreen"},
    {"ShowerComingByNext", Fase4Step::Shower, false, true, "Design"},
    {"ShowerHeldByBackKey", Fase4Step::Shower, true, false, "HomeScreen"},
    {"WaterRemoverHeldByBackKey", Fase4Step::WaterRemover, true, false, "HomeScreen"},
    {"FreshenerSprayingByBackKey", Fase4Step::Freshener, true, false, "HomeScreen"},
    {"FreshenerWaitingByNext", Fase4Step::Freshener, false, true, "Design"},
};

// Each case saves into a new temporary directory, so a picture found there comes from that case
// alone.
class Fase4LeaveTest : public Fase4Play, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void SetUp() override {
    Fase4Play::SetUp();
    previousWritable_ = engine::FileUtils::shared().writablePath();
    // mkdtemp replaces the six X's in place, so the pattern must be a writable array and not a
    // string literal. It returns null when it fails.
    char pattern[] = "/tmp/pelliwig-fase4-XXXXXX";
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    writableDir_ = std::string(made) + "/";
    ASSERT_TRUE(engine::FileUtils::shared().setWritablePath(writableDir_));
  }
  void TearDown() override {
    // The harness is torn down while the temporary directory still exists; then the old path is
    // put back, and last the directory is removed. The error_code overload keeps a failed removal
    // from throwing.
    Fase4Play::TearDown();
    engine::FileUtils::shared().setWritablePath(previousWritable_);
    std::error_code ignored;
    std::filesystem::remove_all(writableDir_, ignored);
  }
  // Finishes the steps before the given one and stops there. For Shower it kills the germs, cleans
  // the tongue and brushes the teeth, but leaves the foam unwashed.
  void reach(Fase4Step step) {
    if (step > Fase4Step::Germs) tapAllGerms();
    if (step > Fase4Step::TongueCleaner) cleanTongue();
    if (step > Fase4Step::Brush) brushTeeth();
    if (step > Fase4Step::Shower) washFoam();
    if (step > Fase4Step::WaterRemover) drainWater();
  }
  // Picks the tool at the slot where its button first arrives and leaves the finger down, because
  // the case goes on to leave the scene with the tool in use.
  void holdAndWork(Fase4Step step) {
    const Vec2 slot = step == Fase4Step::Freshener ? kFreshenerSlot
                      : step <= Fase4Step::Brush  ? kTongueCleanerSlot
                                                  : kSlot;
    touchDown(pt(slot));
    const Vec2 spot = step == Fase4Step::TongueCleaner ? centre(fase4->tonguedirt)
                      : step == Fase4Step::Freshener   ? centre(fase4->dent)
                                                       : pt(400, 400);
    for (int i = 0; i < 20; ++i) moveAt(spot, i);
  }

  std::string writableDir_;
  std::string previousWritable_;
};

// Searches the node and its descendants depth first and stops at the first running action.
bool anyRunning(const engine::Node* node) {
  if (node->numberOfRunningActions() > 0) return true;
  for (const engine::Node* child : node->children()) {
    if (anyRunning(child)) return true;
  }
  return false;
}

TEST_P(Fase4LeaveTest, LeavingDropsTheScenesTimersAndActionsAndTheNextButtonSavesThePicture) {
  const LeaveCase& c = GetParam();
  start(3);
  reach(c.reach);
  if (c.holdTool) holdAndWork(c.reach);
  // This reference keeps the old scene alive once the director has let it go. Without it the
  // checks below would read a freed node tree.
  engine::RefPtr<Fase4> left(fase4);
  if (c.byNext) {
    tap(pt(640, 860));
  } else {
    engine::Director::shared().handleBackKey();
  }
  // Longer than the one-second cross-fade that the next button starts, so the new scene has taken
  // over.
  wait(1.5);
  EXPECT_EQ(sceneName(), c.arrivesAt);
  EXPECT_FALSE(randomTimer());
  EXPECT_FALSE(scheduled(&Fase4::functioncreateshower));
  EXPECT_FALSE(scheduled(&Fase4::functioncreatewaterremover));
  EXPECT_FALSE(anyRunning(left.get()));
  EXPECT_EQ(std::filesystem::exists(writableDir_ + "Image_Save.png"), c.byNext);
  // Gives a timer left behind by the old scene time to fire; if it changed the scene again, the
  // name would differ.
  wait(4.0);
  EXPECT_EQ(sceneName(), c.arrivesAt);
}

INSTANTIATE_TEST_SUITE_P(Ways, Fase4LeaveTest, ::testing::ValuesIn(kLeaveCases),
                         [](const ::testing::TestParamInfo<LeaveCase>& row) { return std::string(row.param.name); });

}  // namespace
