/*
 * Drives the patient choice screen through its timeline: the patients fly in, touches come on
 * after 2.5 s, and a choice leads to the first treatment scene one second later. SetUp launches
 * the game and then replaces the title with this screen, so the times in the tests count from
 * there. Outcomes are read from char_selected, the list of played effects and the director. During
 * a transition the director's running scene differs from its destination scene, and sceneName()
 * already names the destination.
 */
#include <gtest/gtest.h>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/OpenUrl.h"
#include "kit/VynImage.h"
#include "screens/CharSelectionScreen.h"
#include "support/GameHarness.h"

using layout::refPoint;

namespace {

// Midway between the horizontal factor 5/12 and the vertical factor 15/32: 80/192 and 90/192
// average to 85/192, about 0.443.
constexpr float kStd = 85.0f / 192.0f;

class CharSelectionScreenTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    launch();
    engine::Director::shared().replaceScene(CharSelectionScreen::scene());
    frames(1);
    screen = layerAs<CharSelectionScreen>();
    ASSERT_NE(screen, nullptr);
  }
  // Touches are on from 2.5 s; the patients have landed by 4 s.
  void untilSettled() { wait(4.0); }
  // Finds the burst by its type among the direct children of the screen. It gives null as long as
  // no patient has been chosen.
  engine::ParticleSystem* burst() const {
    for (engine::Node* child : screen->children()) {
      if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) return system;
    }
    return nullptr;
  }
  CharSelectionScreen* screen = nullptr;
};

TEST_F(CharSelectionScreenTest, StartsWithTheAdTextAndThePatientsOutsideTheWindow) {
  // The list covers the launch as well, so exactly one URL has been opened by the first frame.
  EXPECT_EQ(engine::openedUrls(), (std::vector<std::string>{"admobb7f2d94e6c8a0f3"}));
  struct Case {
    const char* name;
    engine::Node* node;
    engine::Vec2 ref;
    int z;
  };
  // Positions are in reference points, which the layout scales by 5/12 across and 15/32 up. The
  // girl's 1500, 1400 becomes 625, 656.25, well outside the 320 by 480 window.
  const Case cases[] = {
      {"doctor's bag", screen->doctorsbag, {668, 100}, 2}, {"home icon", screen->homeicon, {130, 193}, 3},
      {"board", screen->board, {379, 478}, 1},             {"girl", screen->firstpatient, {1500, 1400}, 2},
      {"boy", screen->secondpatient, {2000, 1400}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.node->position(), refPoint(c.ref.x, c.ref.y));
    EXPECT_FLOAT_EQ(c.node->scale(), kStd);
    EXPECT_EQ(c.node->zOrder(), c.z);
  }
  EXPECT_EQ(screen->background->position(), engine::Vec2(160, 240));
  EXPECT_FALSE(screen->isTouchEnabled());
}

TEST_F(CharSelectionScreenTest, PatientsFlyInAndStartTheirIdleAnimations) {
  wait(1.0);
  EXPECT_EQ(screen->firstpatient->position(), refPoint(1500, 1400));
  // At 4.1 s both patients have landed. The idle loops began at about 2.5 s, so they were already
  // running during the last part of the flight.
  wait(3.1);
  EXPECT_EQ(screen->firstpatient->position(), refPoint(266, 508));
  EXPECT_EQ(screen->secondpatient->position(), refPoint(545, 528));
  EXPECT_TRUE(screen->isTouchEnabled());
  // 1.6 s into the idle loops: the girl's fourth 0.5-s frame, the boy's third 0.6-s frame.
  EXPECT_EQ(screen->firstpatient->textureName(), "c3_2angela.png");
  EXPECT_EQ(screen->secondpatient->textureName(), "c4_2sam.png");
  wait(1.0);  // the girl's loop of 2.5 s has come round to its first picture again
  EXPECT_EQ(screen->firstpatient->textureName(), "c3angela.png");
}

TEST_F(CharSelectionScreenTest, TouchesInTheFirstSecondsAreIgnored) {
  wait(2.4);
  tap(screen->homeicon->position());
  touchDown(refPoint(266, 508));
  touchUp(refPoint(266, 508));
  // Goes on to 3.9 s, past the moment when touches come on, so a touch that was merely delayed
  // would show up. The girl stores 4, which is also the value at launch, so the scene name and the
  // empty effect list are what show that she was not chosen.
  wait(1.5);
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
  EXPECT_EQ(char_selected, 4);
  EXPECT_TRUE(effectFiles().empty());
}

TEST_F(CharSelectionScreenTest, TouchingAPatientStoresItsNumberAndStartsTheFirstScene) {
  const struct {
    const char* name;
    engine::Vec2 ref;
    int stored;
    const char* voice;
  } cases[] = {{"the girl", {266, 508}, 4, "Girl_2.m4a"}, {"the boy", {545, 528}, 3, "Boy_2.mp3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 0 is neither patient's number, so the moment of storing can be seen.
    char_selected = 0;
    engine::Director::shared().replaceScene(CharSelectionScreen::scene());
    frames(1);
    screen = layerAs<CharSelectionScreen>();
    // Clears the effects recorded so far, so each pass compares a list that starts with its own
    // scene.
    engine::AudioEngine::shared().reset();
    untilSettled();
    touchDown(refPoint(c.ref.x, c.ref.y));
    touchUp(refPoint(c.ref.x, c.ref.y));
    ASSERT_NE(burst(), nullptr);
    EXPECT_EQ(burst()->zOrder(), 14);
    EXPECT_FLOAT_EQ(burst()->scaleX(), 5.0f / 12 * 0.5f);
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Object Select.m4a"}));
    // Brackets the one-second delay: nothing is stored at 0.95 s, and at 1.05 s the number, the
    // voice and the scene change have all come.
    wait(0.95);
    EXPECT_EQ(sceneName(), "CharSelectionScreen");
    EXPECT_EQ(char_selected, 0);
    wait(0.1);
    EXPECT_EQ(char_selected, c.stored);
    // The first scene starts with its first tool sliding into the panel.
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Object Select.m4a", c.voice, "Sheet Filling.m4a"}));
    EXPECT_EQ(sceneName(), "HelloWorld");
    wait(1.1);
    EXPECT_EQ(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
  }
}

TEST_F(CharSelectionScreenTest, TheBurstHidesAfterOneSecondAndASecondChoiceIsIgnored) {
  untilSettled();
  touchDown(refPoint(266, 508));
  touchUp(refPoint(266, 508));
  engine::ParticleSystem* sparkles = burst();
  ASSERT_NE(sparkles, nullptr);
  frames(18);  // 0.3 s: the burst is in full swing
  EXPECT_GT(sparkles->particleCount(), 0u);
  touchDown(refPoint(545, 528));
  touchUp(refPoint(545, 528));
  wait(1.0);
  // The boy would have stored 3. The time is now 1.3 s after the first touch, so the number has
  // been written and the burst's second is over.
  EXPECT_EQ(char_selected, 4);
  EXPECT_FALSE(sparkles->isVisible());
}

TEST_F(CharSelectionScreenTest, TheHomeIconLeadsBackToTheTitle) {
  untilSettled();
  tap(screen->homeicon->position());
  EXPECT_EQ(sceneName(), "HomeScreen");
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Object Select.m4a"}));
  // The transition is still under way after 1.0 s and has ended by 1.6 s.
  wait(1.0);
  EXPECT_NE(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
  wait(0.6);
  EXPECT_EQ(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
}

TEST_F(CharSelectionScreenTest, OnceAPatientIsChosenTheHomeIconDoesNothingAndTheTreatmentStarts) {
  untilSettled();
  tap(refPoint(266, 508));
  wait(0.3);
  tap(screen->homeicon->position());
  EXPECT_EQ(sceneName(), "CharSelectionScreen");
  wait(3.0);
  EXPECT_EQ(sceneName(), "HelloWorld");
  EXPECT_EQ(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
  EXPECT_EQ(char_selected, 4);
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Object Select.m4a", "Girl_2.m4a", "Sheet Filling.m4a"}));
}

TEST_F(CharSelectionScreenTest, TheBackKeyGoesHomeAtOnceEvenDuringTheWaitAfterAChoice) {
  untilSettled();
  touchDown(refPoint(266, 508));
  touchUp(refPoint(266, 508));
  wait(0.5);
  engine::Director::shared().handleBackKey();
  frames(1);
  EXPECT_EQ(sceneName(), "HomeScreen");
  // Unlike the home icon, the back key changes scene without a transition, so the running scene is
  // the destination after one frame.
  EXPECT_EQ(engine::Director::shared().runningScene(), engine::Director::shared().destinationScene());
  // Carries on to 1.5 s after the choice, past the point where it would have led to the treatment.
  wait(1.0);
  EXPECT_EQ(sceneName(), "HomeScreen");  // the pending step left with its scene
}

}  // namespace
