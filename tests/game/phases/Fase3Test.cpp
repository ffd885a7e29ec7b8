/*
 * Plays Fase3 from its opening to the end for each patient and checks what the scene shows, hears
 * and schedules along the way. The long test takes the steps in order on one scene, so later
 * expectations build on earlier ones, above all the running counts of started sounds. Shorter
 * tests cover the opening state and the double tap. Exact move counts come from the fixture, which
 * lets the test stop one move short of a change and then cause it.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "game/phases/Fase3Fixture.h"
#include "kit/VynImage.h"
#include "phases/CompletionBurst.h"

using engine::Vec2;
using namespace fase3;

namespace {

// The parameter is the patient number handed to start.
class Fase3Test : public Fase3Fixture, public ::testing::WithParamInterface<int> {
 protected:
  // Visible completion bursts on the scene.
  int burstsShowing() const {
    int count = 0;
    for (engine::Node* child : fase3->children()) {
      // The shower's spray is a particle system as well, so it is ruled out by pointer. Children
      // of other types give a null cast and are passed over.
      if (dynamic_cast<engine::ParticleSystem*>(child) && child != fase3->toolparticles && child->isVisible()) {
        ++count;
      }
    }
    return count;
  }
  // Takes 0 to 5. Wiping at kLeftDirt reaches patches 0 and 1, and wiping at kRightDirt reaches 2
  // to 5.
  VynImage* patch(int i) const {
    VynImage* const patches[] = {fase3->dirt1, fase3->dirt2, fase3->dirt3, fase3->dirt4, fase3->dirt5, fase3->dirt6};
    return patches[i];
  }
  // Scale of a piece of art at its normal size, and also the water level at which the mouth is
  // full.
  float s() const { return layout::refScale(1); }
};

TEST_P(Fase3Test, StartsWithTheDirtyMouthOpenTheShowerArrivingAndARandomFaceArmedOnce) {
  start(GetParam());
  EXPECT_EQ(fase3->patient(), GetParam());
  expectAt(fase3->water.showerbtn, kSlot);
  for (VynImage* waiting : {fase3->water.waterremoverbtn, fase3->syringe.swellremoverbtn})
    expectAt(waiting, {1000, 60});
  expectAt(fase3->cottonPad.dirtremoverbtn, {900, 120});
  expectAt(fase3->cottonPad.dirtremovercaption, {870, 200});
  EXPECT_FALSE(fase3->cottonPad.dirtremovercaption->isVisible()) << "it would peek in at the page's edge";
  EXPECT_EQ(fase3->syringe.syringefluid->scaleY(), 0) << "no fluid until the plunger is pulled";
  EXPECT_NEAR(fase3->syringe.syringefluid->scaleX(), layout::refScaleX(1), 1e-6);
  EXPECT_EQ(fase3->mouthwater->scale(), 0);
  EXPECT_TRUE(fase3->tongue->isVisible()) << "the mouth is open";
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(patch(i)->isVisible());
    EXPECT_EQ(patch(i)->opacity(), 255);
    EXPECT_EQ(fase3->cottonPad.dirtalpha[i], 255);
  }
  EXPECT_NEAR(fase3->leftswelling->scale(), s(), 1e-6);
  EXPECT_EQ(started("Sheet Filling.m4a"), 1);
  EXPECT_TRUE(randomTimer());
  // With the 1.1 s spent in start this makes 5.9 s, just before the random face is due; the next
  // 0.3 s carry the clock past it to 6.2 s.
  wait(4.8);  // 5.9 s after the start
  EXPECT_EQ(fase3->normalface, 1);
  wait(0.3);
  EXPECT_EQ(fase3->normalface, 0) << "the random face, once";
  EXPECT_FALSE(randomTimer());
}

TEST_P(Fase3Test, PlaysTheFourStepsOneAfterAnother) {
  start(GetParam());

  // 1. Shower.
  down(kSlot);
  EXPECT_EQ(fase3->water.showerstate, 1);
  EXPECT_TRUE(frameHidden());
  EXPECT_FALSE(randomTimer());
  EXPECT_EQ(started("Object Select.m4a"), 1);
  expectAt(fase3->water.showertool, kSlot);
  expectAt(fase3->water.showerbtn, {1000, 60});
  EXPECT_TRUE(fase3->water.showercaption->isVisible());
  EXPECT_TRUE(fase3->mouthwater->isVisible());
  frames(8);
  EXPECT_EQ(face(), "blinkingEye");
  workAt(kOverMouth, 1);
  EXPECT_TRUE(effectPlaying("Shower.m4a"));
  // The spray leaves from the shower's head, so it sits left of and above the finger by an offset
  // that is scaled separately in width and height.
  EXPECT_EQ(fase3->toolparticles->position(), pt(kOverMouth) + Vec2(-95 * layout::refScaleX(1), 65 * layout::refScaleY(1)));
  EXPECT_NEAR(fase3->water.waterlevel, 0.006f * s(), 1e-6);
  // One move is already done, so taking two off the total leaves exactly one to go.
  workAt(kOverMouth, movesToFill() - 2);
  EXPECT_EQ(fase3->water.showerstate, 1) << "one move short of full";
  EXPECT_EQ(face(), "normal") << "0.5 s after the pick";
  workAt(kOverMouth, 1);
  EXPECT_EQ(fase3->water.showerstate, 2);
  EXPECT_EQ(started("Shower.m4a"), 1) << "once per grab";
  EXPECT_FALSE(effectPlaying("Shower.m4a"));
  EXPECT_TRUE(effectPlaying("Sheet Filling.m4a")) << "the water remover's arrival is heard";
  EXPECT_EQ(fase3->toolparticles->parent(), nullptr);
  // The step completes under a finger that is still down, and the tool is parked off the page at
  // once without waiting for the release.
  expectAt(fase3->water.showertool, {-300, -300});
  EXPECT_EQ(burstsShowing(), 1);
  EXPECT_FALSE(frameHidden());
  EXPECT_TRUE(randomTimer());
  release();
  wait(1.1);
  expectAt(fase3->water.waterremoverbtn, kSlot);
  EXPECT_EQ(burstsShowing(), 0);
  EXPECT_GT(fase3->mouthwater->numberOfRunningActions(), 0u) << "the water sways";
  EXPECT_LT(fase3->mouthwater->scale(), s());
  EXPECT_GE(fase3->mouthwater->scale(), 0.95f * s() - 1e-6f);

  // 2. Water remover.
  const int selects = started("Object Select.m4a");
  down(kSlot);
  EXPECT_EQ(fase3->water.waterremoverstate, 1);
  EXPECT_EQ(started("Object Select.m4a"), selects + 1);
  EXPECT_EQ(fase3->mouthwater->numberOfRunningActions(), 0u) << "the swaying ends";
  expectAt(fase3->water.waterremovertool, kSlot);
  frames(8);
  EXPECT_EQ(face(), "weired");
  // The level has overshot the full scale slightly, so the real value is kept for comparison.
  const float full = fase3->water.waterlevel;
  workAt(kInDrainArea, 1);
  EXPECT_TRUE(effectPlaying("Vaccume.m4a"));
  EXPECT_NEAR(fase3->mouthwater->scale(), full, 1e-6) << "set before the level drops";
  workAt(kInDrainArea, movesToDrain() - 1);
  EXPECT_EQ(fase3->water.waterremoverstate, 2);
  EXPECT_LE(fase3->water.waterlevel, 0);
  EXPECT_EQ(started("Vaccume.m4a"), 1);
  EXPECT_FALSE(effectPlaying("Vaccume.m4a"));
  // The first was the shower's arrival and the second the water remover's.
  EXPECT_EQ(started("Sheet Filling.m4a"), 2) << "no arrival sound for the syringe";
  expectAt(fase3->water.waterremovertool, {-300, -300});
  EXPECT_FALSE(frameHidden());
  release();
  wait(1.1);
  expectAt(fase3->syringe.swellremoverbtn, kSlot);

  // 3. Syringe, left swelling first.
  carrySyringeToMark(kLeftSwelling);
  EXPECT_EQ(fase3->syringe.syringestate, 2);
  EXPECT_EQ(fase3->syringe.leftswellstate, 1);
  // Once in, the three parts snap to the places set for this swelling and no longer hang from the
  // finger.
  expectAt(fase3->syringe.syringebarrel, kLeftSwelling.barrel);
  expectAt(fase3->syringe.syringeneedle, kLeftSwelling.needle);
  expectAt(fase3->syringe.syringeplunger, kLeftSwelling.plunger);
  EXPECT_EQ(fase3->syringe.leftinjectmark->position(), kMarkAwayPoints);
  release();
  EXPECT_EQ(fase3->syringe.syringestate, 2) << "the syringe stays in when the finger lifts";
  pullPlunger(3);
  // After three pulls the column shows only two, because it is drawn before the fill grows. The
  // swelling's scale trails in the same way, while its opacity has dropped three times, to 216.
  EXPECT_NEAR(fase3->syringe.syringefluid->scaleY(), 2 * kFillPerPull * layout::refScaleY(1), 1e-6);
  EXPECT_EQ(fase3->leftswelling->opacity(), 255 - 3 * 13);
  EXPECT_NEAR(fase3->leftswelling->scale(), (1 - 2 * 0.04f * s()) * s(), 1e-5);
  // Together with the three pulls above, this makes the syringe exactly full; draining takes one
  // more.
  pullPlunger(pullsToFill() - 3);
  EXPECT_EQ(fase3->syringe.leftswellstate, 1) << "full, not yet drained";
  pullPlunger(1);
  EXPECT_EQ(fase3->syringe.leftswellstate, 2);
  EXPECT_FALSE(fase3->leftswelling->isVisible());
  EXPECT_EQ(fase3->syringe.syringestate, 0);
  EXPECT_EQ(fase3->syringe.syringefluid->scaleY(), 0);
  EXPECT_EQ(fase3->syringe.syringefill, 0);
  EXPECT_EQ(started("injection.m4a"), 1);
  EXPECT_EQ(started("ouch_soundspeed.mp3"), 1);
  expectAt(fase3->syringe.swellremoverbtn, kSlot);
  EXPECT_TRUE(frameHidden()) << "tool-hold mode lasts until the other swelling is drained";
  EXPECT_FALSE(randomTimer());
  frames(8);
  EXPECT_EQ(face(), "rightEyeClose");
  wait(1.1);
  EXPECT_EQ(face(), "normal");

  drainSwelling(kRightSwelling);
  EXPECT_EQ(fase3->syringe.rightswellstate, 2);
  EXPECT_FALSE(fase3->rightswelling->isVisible());
  EXPECT_EQ(started("injection.m4a"), 2);
  // The dirt remover's arrival is heard, which makes the third after those of the shower and the
  // water remover.
  EXPECT_EQ(started("Sheet Filling.m4a"), 3);
  EXPECT_FALSE(frameHidden());
  EXPECT_TRUE(randomTimer());
  expectAt(fase3->syringe.swellremoverbtn, {-500, -500});
  expectAt(fase3->cottonPad.dirtremoverbtn, kDirtRemoverSlot);

  // 4. Dirt remover: the left patches, a throw into the dustbin, the right patches.
  wipeAt(kLeftDirt, 1);
  EXPECT_EQ(fase3->cottonPad.dirtremoverstate, 1);
  EXPECT_TRUE(frameHidden());
  expectAt(fase3->cottonPad.dirtremovercaption, kCaption);
  EXPECT_EQ(fase3->cottonPad.cottonclean->position(), pt(kLeftDirt));
  EXPECT_EQ(fase3->cottonPad.cottonclean->zOrder(), kPadHeldZ);
  EXPECT_EQ(fase3->cottonPad.cottondirty->zOrder(), kPadHeldZ + 1);
  EXPECT_TRUE(effectPlaying("Cotton.m4a"));
  EXPECT_EQ(patch(0)->opacity(), 255) << "set before the counter drops";
  EXPECT_EQ(fase3->cottonPad.cottondirty->opacity(), 5) << "soiled once for each of the two patches: 0, then 5.1";
  workAt(kLeftDirt, 10);
  float counter = kDirtStart;
  // Ten drops for eleven moves, since the eleventh sets the opacity before it lowers the counter.
  for (int i = 0; i < 10; ++i) counter -= kWipePerMove;
  EXPECT_EQ(patch(0)->opacity(), static_cast<int>(counter));
  // Eleven moves over two patches soil the pad 22 times, and the last one shows 21 times 5.1,
  // about 107. Soiling once a move would show only about 51.
  EXPECT_GT(fase3->cottonPad.cottondirty->opacity(), 90) << "two patches soil the pad twice a move";
  // Eleven moves are already spent, so these bring both left patches to their residue.
  workAt(kLeftDirt, movesToWipe() - 11);
  EXPECT_EQ(patch(0)->opacity(), residue());
  EXPECT_EQ(patch(1)->opacity(), residue());
  EXPECT_EQ(patch(2)->opacity(), 255);
  EXPECT_EQ(started("Cotton.m4a"), 1);
  EXPECT_GE(fase3->cottonPad.cottondirty->opacity(), 245) << "the pad is soiled";
  release();
  EXPECT_TRUE(effectPlaying("Dustbin.m4a"));
  EXPECT_FALSE(effectPlaying("Cotton.m4a"));
  EXPECT_EQ(fase3->cottonPad.cottondirt, 0);
  EXPECT_FALSE(frameHidden());
  // This wait and the next bracket the change of z order, which must come between 0.45 and 0.6 s
  // after the throw.
  wait(0.45);
  EXPECT_EQ(fase3->cottonPad.cottonclean->zOrder(), kPadHeldZ) << "still on its way to the dustbin";
  wait(0.15);
  EXPECT_EQ(fase3->cottonPad.cottonclean->zOrder(), kPadSinkingZ) << "between the dustbin's halves";
  EXPECT_EQ(fase3->cottonPad.cottondirty->zOrder(), kPadSinkingZ);
  EXPECT_NEAR(fase3->cottonPad.cottonclean->position().x, pt(kPadThrown).x, 0.01f);
  EXPECT_LT(fase3->cottonPad.cottonclean->position().y, pt(kPadThrown).y) << "sinking";
  // The pad's sinking order only hides it properly if the bin's lower half is drawn before its
  // upper half.
  EXPECT_LT(fase3->dustbinbottom->zOrder(), fase3->dustbintop->zOrder());
  wait(3.1);
  expectAt(fase3->cottonPad.cottonclean, kPadSunk);
  expectAt(fase3->cottonPad.cottondirty, kPadSunk);

  down(kSlot);
  EXPECT_EQ(fase3->cottonPad.cottondirty->opacity(), 0) << "a fresh pad";
  // The left patches kept their wiped state through the throw, so clearing the right four is
  // enough to finish the step.
  workAt(kRightDirt, movesToWipe());
  EXPECT_EQ(fase3->cottonPad.dirtremoverstate, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(patch(i)->opacity(), residue()) << "patch " << i + 1;
  EXPECT_FALSE(fase3->cottonPad.cottonclean->isVisible());
  EXPECT_FALSE(fase3->cottonPad.cottondirty->isVisible());
  EXPECT_FALSE(effectPlaying("Cotton.m4a"));
  EXPECT_EQ(burstsShowing(), 1);
  EXPECT_FALSE(frameHidden());
  EXPECT_EQ(face(), "normal");
  release();
  // Lets the button slide away; with the next second it makes 1.6 s, just past the life of the
  // burst.
  wait(0.6);
  expectAt(fase3->cottonPad.dirtremoverbtn, kDirtRemoverGone);
  wait(1.0);
  EXPECT_EQ(burstsShowing(), 0) << "the dirt burst shows for 1.5 s";
  EXPECT_EQ(fase3->cottonPad.dirtremoverstate, 2) << "nothing left to pick";
}

TEST_P(Fase3Test, ADoubleTapPullsTheWeiredFaceForASecond) {
  start(GetParam());
  expectADoubleTapToPullTheWeiredFaceForASecond();
}

// Runs every test of this class once for each patient, with the patient's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Patients, Fase3Test, ::testing::ValuesIn(kPatients), PatientName());

}  // namespace
