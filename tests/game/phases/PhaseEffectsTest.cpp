/*
 * Starts the scale, shake, particle and exit effects of the treatment scenes and compares the
 * nodes with fixed values at chosen frames. Each test stages a probe through withFrame, calls one
 * effect, then advances with actionTime and frames. actionTime runs one frame extra because an
 * action counts its first frame as elapsed 0, so the frames calls after it continue from an exact
 * time. The first suite runs per row of kEffectCases; the tests after it use one fixed scene each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"

using layout::refPoint;

namespace {

struct EffectCase {
  FrameCase frame;
  PhaseScale pressSquash;   // the press effect after 0.2 s
  float shake;              // how far it shakes left, in points
  PhaseScale pressStretch;  // after 0.6 s
  std::optional<engine::Vec2> burstAt;  // reference units; none: the scene always names the point
  PhaseScale burstScale;
  int burstZ;
  float burstWait;
};

void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.frame.name; }

// 7 * 320 / 768 is about 2.92 points: the Fase2 row scales its shake from reference units, while
// the other rows shake a plain 7 points.
const float kSevenUnits = 7.0f * 320 / 768;

const EffectCase kEffectCases[] = {
    {kHelloWorldFrame, PhaseScale::reference(0.8f), 7, PhaseScale::axis(1, 0.8f), engine::Vec2(384, 380),
     PhaseScale::reference(0.7f), 15, 0.5f},
    {kFase2Frame, PhaseScale::reference(0.8f), kSevenUnits, PhaseScale::axis(1, 0.8f), engine::Vec2(384, 350),
     PhaseScale::axis(0.5f, 0.5f), 30, 1.0f},
    {kFase3Frame, PhaseScale::reference(0.8f), 7, PhaseScale::raw(1, 0.8f), std::nullopt, PhaseScale::reference(0.7f),
     15, 0.5f},
    {kFase4Frame, PhaseScale::raw(0.8f, 0.8f), 7, PhaseScale::axis(1, 0.8f), std::nullopt, PhaseScale::reference(1), 15,
     0.5f},
};

class PhaseEffectsTest : public PhaseFrameFixture, public ::testing::WithParamInterface<EffectCase> {
 protected:
  const EffectCase& expected() const { return GetParam(); }
};

// At 60 frames a second the squash is done at 0.2 s, the shake at 0.4 s, the stretch at 0.6 s and
// the settling at 0.8 s. The last step runs 13 frames, not 12, so that the finished action has
// also left the item.
TEST_P(PhaseEffectsTest, PressEffectSquashesShakesStretchesAndSettlesAtAxisScaleOne) {
  withFrame(expected().frame, [&](auto* scene) {
    VynButtonImage* item = scene->nextitem;
    const float startX = item->position().x;
    scene->functionbuttoneffect(item);
    actionTime(0.2);
    expectScale(item, expected().pressSquash, 1e-3f);
    float leftmost = startX;
    // The position is sampled on each frame because the shake ends where it began; a single
    // reading at the end would miss the swing.
    for (int frame = 0; frame < 12; ++frame) {
      frames(1);
      leftmost = std::min(leftmost, item->position().x);
      expectScale(item, expected().pressSquash, 1e-3f);  // the scale holds while it shakes
    }
    EXPECT_NEAR(leftmost, startX - expected().shake, 1e-3);
    EXPECT_NEAR(item->position().x, startX, 1e-3);
    frames(12);  // 0.6 s
    expectScale(item, expected().pressStretch, 1e-3f);
    frames(13);
    expectScale(item, PhaseScale::axis(1, 1));
    EXPECT_EQ(item->numberOfRunningActions(), 0u);
    EXPECT_NEAR(item->position().x, startX, 1e-3);
  });
}

// The pulse has three steps of 0.3 s, or 18 frames, and one extra frame lets the node drop the
// finished action. Only the first step uses the reference form.
TEST_P(PhaseEffectsTest, PicturePulseSquashesAndSettlesAtAxisScaleOne) {
  withFrame(expected().frame, [&](auto* scene) {
    VynImage* picture = scene->settingimage;
    scene->functionimageeffect(picture);
    actionTime(0.3);
    expectScale(picture, PhaseScale::reference(0.8f), 1e-3f);
    frames(18);
    expectScale(picture, PhaseScale::axis(1, 0.8f), 1e-3f);
    frames(18);
    expectScale(picture, PhaseScale::axis(1, 1), 1e-3f);
    frames(1);
    EXPECT_EQ(picture->numberOfRunningActions(), 0u);
  });
}

TEST_P(PhaseEffectsTest, CompletionBurstShowsForItsWaitAndStaysInTheLayerHidden) {
  withFrame(expected().frame, [&](auto* scene) {
    const size_t before = scene->childrenCount();
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one must be back before this body
    // returns. Swapping it around the single call also keeps other log lines out of the count.
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    scene->functioncreateparticals(0);
    engine::setLogSink(previous);

    std::vector<engine::Node*> bursts;
    if (expected().burstAt) {
      EXPECT_TRUE(lines.empty());
      ASSERT_EQ(scene->childrenCount(), before + 1);
      engine::Node* burst = scene->children().back();
      expectAt(burst, *expected().burstAt, 1e-3f);
      bursts.push_back(burst);
    } else {
      EXPECT_EQ(scene->childrenCount(), before);  // these scenes always name the point
      EXPECT_EQ(lines.size(), 1u);
    }
    const engine::Vec2 point(100, 150);
    engine::Node* named = scene->completionburst(point, expected().burstWait);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->position(), point);
    bursts.push_back(named);
    for (engine::Node* burst : bursts) {
      EXPECT_EQ(burst->parent(), scene);
      expectScale(burst, expected().burstScale);
      EXPECT_EQ(burst->zOrder(), expected().burstZ);
      EXPECT_TRUE(burst->isVisible());
      auto* system = dynamic_cast<engine::ParticleSystem*>(burst);
      ASSERT_NE(system, nullptr);
      EXPECT_EQ(system->plistFile(), "Parttical_complete.plist");
      EXPECT_TRUE(system->isActive());
    }
    frames(5);
    for (engine::Node* burst : bursts) EXPECT_GT(static_cast<engine::ParticleSystem*>(burst)->particleCount(), 0u);
    // The five frames already run are taken off: a wait of 0.5 s gives 30 - 5 = 25, and 1.0 s
    // gives 60 - 5 = 55. The burst still shows on that frame and is hidden on the next, since the
    // first frame counts as elapsed 0.
    const int showFrames = static_cast<int>(expected().burstWait * 60 + 0.5) - 5;
    frames(showFrames);
    for (engine::Node* burst : bursts) EXPECT_TRUE(burst->isVisible());
    frames(1);
    for (engine::Node* burst : bursts) {
      EXPECT_FALSE(burst->isVisible());
      EXPECT_EQ(burst->parent(), scene);
    }
    // Each completion adds one more node.
    scene->completionburst(point, expected().burstWait);
    scene->completionburst(point, expected().burstWait);
    EXPECT_EQ(scene->childrenCount(), before + bursts.size() + 2);
    // Three seconds outlast the longest wait of 1.0 s, so an unchanged count shows that hiding
    // does not remove the nodes.
    wait(3);
    EXPECT_EQ(scene->childrenCount(), before + bursts.size() + 2);
  });
}

INSTANTIATE_TEST_SUITE_P(TreatmentScenes, PhaseEffectsTest, ::testing::ValuesIn(kEffectCases), CaseName());

// The patient-selection button's squash, the two exit actions: one form each.
using PhaseToolEffectsTest = PhaseFrameFixture;

TEST_F(PhaseToolEffectsTest, PatientSelectionSquashStepsThroughItsThreeScales) {
  // Only the first step takes the form passed in; the other two are in axis form for both runs.
  // The steps are 0.15 s, or 9 frames, apart.
  for (const ScaleForm first : {ScaleForm::Axis, ScaleForm::Raw}) {
    withFrame(kFase3Frame, [&](auto* scene) {
      VynButtonImage* item = scene->charselitem;
      item->runAction(PhaseEffects::charselSquash(first));
      actionTime(0.15);
      expectScale(item, PhaseScale::axis(0.9f, 0.8f).as(first), 1e-3f);
      frames(9);
      expectScale(item, PhaseScale::axis(0.8f, 0.9f), 1e-3f);
      frames(9);
      expectScale(item, PhaseScale::axis(1, 1), 1e-3f);
    });
  }
}

// At 0.5 s the tool is swollen and still opaque, and at 1.0 s it has shrunk to nothing and faded
// where it stood. The move off screen comes only after that, so it is not seen.
TEST_F(PhaseToolEffectsTest, ExitActionSwellsShrinksAwayFadingAndLeaves) {
  withFrame(kHelloWorldFrame, [&](auto* scene) {
    VynImage* tool = VynImage::imageAdd(scene, "Drill.png", 160, 200);
    tool->applyScale(layout::refScale(1));
    scene->functionexitaction(tool);
    actionTime(0.5);
    expectScale(tool, PhaseScale::reference(1.1f), 1e-3f);
    EXPECT_EQ(tool->opacity(), 255);
    frames(30);
    expectScale(tool, PhaseScale::raw(0, 0), 1e-4f);
    EXPECT_EQ(tool->opacity(), 0);
    EXPECT_EQ(tool->position(), engine::Vec2(160, 200));
    frames(60);
    EXPECT_EQ(tool->position(), refPoint(-300, -300));
    EXPECT_EQ(tool->numberOfRunningActions(), 0u);
    EXPECT_TRUE(effectFiles().empty());
  });
}

// The delay holds back the motion but not the sound, which is checked before actionTime runs. At
// 1.95 s nothing has moved; three frames reach 2.0 s, 30 more give half the spin, 900 degrees, and
// the last 30 end at 5 * 360 = 1800.
TEST_F(PhaseToolEffectsTest, ToolExitSpinsFiveTurnsToTheToothAfterItsDelayWithTheSoundAtOnce) {
  withFrame(kFase2Frame, [&](auto* scene) {
    VynImage* tool = VynImage::imageAdd(scene, "blood_remover.png", 160, 200);
    tool->applyScale(layout::refScale(1));
    scene->function_tool_exit_action(tool, 2.0f);
    EXPECT_EQ(effectFiles(), (std::vector<std::string>{"Sheet Filling.m4a"}));
    actionTime(1.95);
    EXPECT_EQ(tool->position(), engine::Vec2(160, 200));
    EXPECT_FLOAT_EQ(tool->rotation(), 0);
    frames(3);
    frames(30);
    EXPECT_NEAR(tool->rotation(), 900, 1e-2);
    frames(30);
    EXPECT_NEAR(tool->rotation(), 1800, 1e-2);
    expectScale(tool, PhaseScale::raw(0, 0), 1e-4f);
    EXPECT_EQ(tool->position(), refPoint(384, 350));
    EXPECT_EQ(effectFiles().size(), 1u);
  });
}

}  // namespace
