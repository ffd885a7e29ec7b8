#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynNavigation.h"
#include "kit/VynSound.h"
#include "phases/Fase2.h"
#include "phases/Fase3.h"
#include "phases/Fase4.h"
#include "phases/HelloWorld.h"
#include "phases/LumafenPhase5.h"
#include "studio/Design.h"

namespace {

// Where a button leads, and what its item looks like 0.15 s and 0.3 s into its feedback.
struct Leave {
  int transition;
  const char* target;
  PhaseScale at015;
  PhaseScale at030;
};

struct NavigationCase {
  FrameCase frame;
  Leave home;
  Leave charsel;
};

void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.frame.name; }

// The press effect squashes to 0.8 in 0.2 s: 0.85 after 0.15 s, then it shakes at 0.8.
const PhaseScale kPressAt015 = PhaseScale::reference(0.85f);
const PhaseScale kPressAt030 = PhaseScale::reference(0.8f);
const PhaseScale kSquashAt015 = PhaseScale::axis(0.9f, 0.8f);
const PhaseScale kSquashAt030 = PhaseScale::axis(0.8f, 0.9f);

const NavigationCase kNavigationCases[] = {
    {kHelloWorldFrame, {VynTransitionSlideInL, "HomeScreen", kPressAt015, kPressAt030},
     {VynTransitionSlideInL, "CharSelectionScreen", kPressAt015, kPressAt030}},
    {kFase2Frame, {VynTransitionMoveInL, "HomeScreen", kPressAt015, kPressAt030},
     {VynTransitionSlideInL, "CharSelectionScreen", kSquashAt015, kSquashAt030}},
    {kFase3Frame, {VynTransitionMoveInL, "HomeScreen", kPressAt015, kPressAt030},
     {VynTransitionSlideInL, "CharSelectionScreen", kSquashAt015, kSquashAt030}},
    // The last scene squashes by raw factors first and presses with a raw 0.8.
    {kFase4Frame,
     {VynTransitionMoveInL, "HomeScreen", PhaseScale::raw(0.7107f, 0.7107f), PhaseScale::raw(0.8f, 0.8f)},
     {VynTransitionSlideInL, "CharSelectionScreen", PhaseScale::raw(0.9f, 0.8f), kSquashAt030}},
};

class PhaseNavigationTest : public PhaseFrameFixture, public ::testing::WithParamInterface<NavigationCase> {
 protected:
  template <class Scene>
  void openPanel(Scene* scene) {
    touchOn(scene->settingimage);
    wait(1.5);
  }
  // A looping tool sound, as a held tool leaves playing.
  unsigned startToolSound() { return VynSound::playEffect("Dryer.mp3", true); }
  bool playing(unsigned id) const {
    const std::vector<unsigned> ids = engine::AudioEngine::shared().playingEffects();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  void expectLeave(const Leave& leave, const engine::Node* item, unsigned toolSound) {
    EXPECT_FALSE(playing(toolSound)) << "the button stops every effect first";
    EXPECT_EQ(effectFiles().back(), "Object Select.m4a");
    expectSceneChange(leave.transition, 1.0f, leave.target);
    // The feedback runs from the frame after the press, which is the frame that showed the
    // transition: nine more make 0.15 s.
    frames(9);
    expectScale(item, leave.at015, 2e-3f);
    frames(9);
    expectScale(item, leave.at030, 2e-3f);
  }
};

TEST_P(PhaseNavigationTest, HomeButtonStopsTheSoundsAndLeavesForTheTitleScreen) {
  withFrame(GetParam().frame, [&](auto* scene) {
    openPanel(scene);
    const unsigned toolSound = startToolSound();
    press(scene->homeitem);
    expectLeave(GetParam().home, scene->homeitem, toolSound);
  });
}

TEST_P(PhaseNavigationTest, PatientSelectionButtonStopsTheSoundsAndLeavesForThePatientChoice) {
  withFrame(GetParam().frame, [&](auto* scene) {
    openPanel(scene);
    const unsigned toolSound = startToolSound();
    press(scene->charselitem);
    expectLeave(GetParam().charsel, scene->charselitem, toolSound);
  });
}

// Closed, the three buttons sit under the gear, off for touch; their lower edges show below it.
TEST_P(PhaseNavigationTest, ClosedPanelButtonsDoNotAnswer) {
  withFrame(GetParam().frame, [&](auto* scene) {
    for (VynButtonImage* item : {scene->homeitem, scene->charselitem, scene->sounditem}) {
      const engine::Vec2 lowerEdge = item->convertToWorldSpace(engine::Vec2(item->contentSize().width / 2, 4));
      ASSERT_FALSE(scene->settingimage->boundingBox().containsPoint(lowerEdge));
      tap(lowerEdge);
      EXPECT_EQ(transitionOnStage(), nullptr);
    }
    EXPECT_FALSE(scene->settingopen);
    EXPECT_EQ(soundflag, 1);
    EXPECT_TRUE(effectFiles().empty());
  });
}

INSTANTIATE_TEST_SUITE_P(TreatmentScenes, PhaseNavigationTest, ::testing::ValuesIn(kNavigationCases), CaseName());

// The next button of each scene, pressed on the scene itself.
struct NextCase {
  FrameCase frame;
  engine::Scene* (*scene)();
  int transition;
  const char* target;
  bool stopsEffects;  // and gives the item the press effect
  int framesBeforeChange;  // frames between the press and the scene change being asked for
};

void PrintTo(const NextCase& c, std::ostream* out) { *out << c.frame.name; }

const NextCase kNextCases[] = {
    {kFase2Frame, &Fase2::scene, VynTransitionMoveInR, "Fase3", true, 0},
    {kFase3Frame, &Fase3::scene, VynTransitionCrossFade, "LumafenPhase5", true, 0},
    {kLumafenPhase5Frame, &LumafenPhase5::scene, VynTransitionCrossFade, "Fase4", false, 31},  // a 0.5-s wait
    {kFase4Frame, &Fase4::scene, VynTransitionCrossFade, "Design", true, 0},
};

class NextButtonTest : public PhaseFrameFixture, public ::testing::WithParamInterface<NextCase> {
 protected:
  bool playing(unsigned id) const {
    const std::vector<unsigned> ids = engine::AudioEngine::shared().playingEffects();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  void startScene() {
    engine::Director::shared().replaceScene(GetParam().scene());
    wait(0.2);
    ASSERT_EQ(sceneName(), GetParam().frame.name);
  }
};

TEST_P(NextButtonTest, LeadsToTheNextSceneOfTheChain) {
  startScene();
  engine::Node* layer = mainLayer();
  ASSERT_NE(layer, nullptr);
  // Each scene is one of the three frame kinds; all name the button the same.
  VynButtonImage* next = nullptr;
  if (auto* face = dynamic_cast<PhaseScene<FaceScene>*>(layer)) next = face->nextitem;
  if (auto* gesture = dynamic_cast<PhaseScene<XTLayer>*>(layer)) next = gesture->nextitem;
  if (auto* plain = dynamic_cast<PhaseScene<engine::Layer>*>(layer)) next = plain->nextitem;
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->parent()->parent(), layer);

  const unsigned toolSound = VynSound::playEffect("Dryer.mp3", true);
  const size_t before = effectFiles().size();
  press(next);
  // The press's own sound comes first; a next scene built at once may add its arrival sound.
  ASSERT_GT(effectFiles().size(), before);
  EXPECT_EQ(effectFiles()[before], "Object Select.m4a");
  EXPECT_EQ(playing(toolSound), !GetParam().stopsEffects);
  EXPECT_EQ(next->numberOfRunningActions(), GetParam().stopsEffects ? 1u : 0u);
  if (GetParam().framesBeforeChange > 0) {
    frames(GetParam().framesBeforeChange - 1);
    EXPECT_EQ(sceneName(), GetParam().frame.name);
    EXPECT_EQ(engine::Director::shared().runningScene()->mainLayer(), layer);
    frames(1);
    EXPECT_EQ(sceneName(), GetParam().target);
  }
  expectSceneChange(GetParam().transition, 1.0f, GetParam().target);
  wait(1.1);
  EXPECT_EQ(engine::Director::shared().runningScene()->mainLayer()->typeName(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(TreatmentScenes, NextButtonTest, ::testing::ValuesIn(kNextCases), CaseName());

struct BackKeyCase {
  const char* name;
  engine::Scene* (*scene)();
  bool stopsLoops;  // a treatment scene's frame stops its looping sounds when it is left
};

void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.name; }

const BackKeyCase kBackKeyCases[] = {
    {"HelloWorld", &HelloWorld::scene, true},       {"Fase2", &Fase2::scene, true},
    {"Fase3", &Fase3::scene, true},                 {"LumafenPhase5", &LumafenPhase5::scene, true},
    {"Fase4", &Fase4::scene, true},                 {"Design", &Design::scene, false},
};

class BackKeyTest : public PhaseFrameFixture, public ::testing::WithParamInterface<BackKeyCase> {};

// One-shot sounds play on into the title screen; a tool sound still looping stops with the
// treatment scene it belongs to.
TEST_P(BackKeyTest, ReturnsToTheTitleAtOnceLeavingOneShotSoundsPlaying) {
  engine::Director::shared().replaceScene(GetParam().scene());
  wait(0.2);
  ASSERT_EQ(sceneName(), GetParam().name);
  const unsigned toolSound = VynSound::playEffect("Dryer.mp3", true);
  const unsigned oneShot = VynSound::playEffect("Medical Box.m4a");
  engine::Director::shared().handleBackKey();
  frames(1);
  engine::Scene* running = engine::Director::shared().runningScene();
  EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running), nullptr);
  EXPECT_EQ(running->mainLayer()->typeName(), "HomeScreen");
  EXPECT_TRUE(engine::AudioEngine::shared().isEffectPlaying(oneShot));
  EXPECT_EQ(engine::AudioEngine::shared().isEffectPlaying(toolSound), !GetParam().stopsLoops);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackKeyTest, ::testing::ValuesIn(kBackKeyCases),
                         [](const ::testing::TestParamInfo<BackKeyCase>& row) { return std::string(row.param.name); });

using NextButtonRuleTest = PhaseFrameFixture;

TEST_F(NextButtonRuleTest, NextButtonWithoutATargetLogsAndStays) {
  PhaseSceneSettings nowhere = kFase2Frame.settings();
  nowhere.next.target = std::nullopt;
  auto* scene = frame_probe::create<LayerFrameProbe>(nowhere);
  ASSERT_NE(scene, nullptr);
  putOnStage(scene);
  std::vector<std::string> lines;
  engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  press(scene->nextitem);
  engine::setLogSink(previous);
  EXPECT_EQ(transitionOnStage(), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Fase2"), std::string::npos);
}

}  // namespace
