/*
 * Runs the same sound switch checks against four treatment scenes, one table row each. withFrame
 * hands the scene to a generic lambda, which is instantiated for that scene's own type, so each
 * scene needs members named settingimage and sounditem. The tests that depend on a starting flag
 * or volume set it before withFrame, because the scene acts on the flag as it starts. The results
 * are read from soundflag, the switch picture and the shared AudioEngine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/phases/PhaseFrameFixture.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace {

struct SoundCase {
  FrameCase frame;
  bool pressEffect;                     // the sound button also gets the press effect
  // Empty means that the scene start leaves both volumes as they were, with the flag at 0 as well
  // as at 1.
  std::optional<Volumes> startVolumes;  // what the scene sets for sound on when it starts
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.frame.name; }

const SoundCase kSoundCases[] = {
    {kHelloWorldFrame, true, std::nullopt},
    {kFase2Frame, true, std::nullopt},
    {kFase3Frame, false, Volumes{0.7f, 0.8f}},
    {kFase4Frame, false, std::nullopt},
};

std::string pictureOf(const VynButtonImage* item) {
  return static_cast<const engine::Sprite*>(item->normalImage())->textureName();
}

class PhaseSoundTest : public PhaseFrameFixture, public ::testing::WithParamInterface<SoundCase> {
 protected:
  static float music() { return engine::AudioEngine::shared().backgroundMusicVolume(); }
  static float effects() { return engine::AudioEngine::shared().effectsVolume(); }
  template <class Scene>
  void openPanel(Scene* scene) {
    touchOn(scene->settingimage);
    wait(1.5);
  }
};

TEST_P(PhaseSoundTest, SwitchTurnsTheSoundOffAndOnWithTheTreatmentVolumes) {
  withFrame(GetParam().frame, [&](auto* scene) {
    openPanel(scene);
    press(scene->sounditem);
    EXPECT_EQ(soundflag, 0);
    EXPECT_EQ(pictureOf(scene->sounditem), "sound_off.png");
    EXPECT_FLOAT_EQ(music(), 0);
    EXPECT_FLOAT_EQ(effects(), 0);
    EXPECT_EQ(scene->sounditem->numberOfRunningActions(), GetParam().pressEffect ? 1u : 0u);
    wait(1.0);
    press(scene->sounditem);
    EXPECT_EQ(soundflag, 1);
    EXPECT_EQ(pictureOf(scene->sounditem), "sound_on.png");
    // The third scene starts at 0.7 and 0.8 yet comes back at 0.5 and 1.0: switching on sets fixed
    // volumes and does not restore the muted ones.
    EXPECT_FLOAT_EQ(music(), 0.5f);
    EXPECT_FLOAT_EQ(effects(), 1.0f);
    // The select sound plays on each press, even the one that mutes.
    EXPECT_EQ(effectFiles(),
              (std::vector<std::string>{"Medical Box.m4a", "Object Select.m4a", "Object Select.m4a"}));
  });
}

TEST_P(PhaseSoundTest, SwitchLeavesAnUnknownSoundFlagAlone) {
  soundflag = 2;
  // 0.3 and 0.4 differ from each volume that a scene start or the switch sets, so a stray write
  // would show.
  VynSound::applyMusicVolume(0.3f);
  VynSound::applyEffectsVolume(0.4f);
  withFrame(GetParam().frame, [&](auto* scene) {
    EXPECT_EQ(pictureOf(scene->sounditem), "sound_on.png");
    openPanel(scene);
    press(scene->sounditem);
    EXPECT_EQ(soundflag, 2);
    EXPECT_EQ(pictureOf(scene->sounditem), "sound_on.png");
    EXPECT_FLOAT_EQ(music(), 0.3f);
    EXPECT_FLOAT_EQ(effects(), 0.4f);
  });
}

TEST_P(PhaseSoundTest, SceneStartShowsTheSwitchThatMatchesTheFlag) {
  struct Start {
    int flag;
    const char* picture;
  };
  for (const Start start : {Start{1, "sound_on.png"}, Start{0, "sound_off.png"}}) {
    SCOPED_TRACE(start.flag);
    soundflag = start.flag;
    VynSound::applyMusicVolume(0.3f);
    VynSound::applyEffectsVolume(0.4f);
    withFrame(GetParam().frame, [&](auto* scene) { EXPECT_EQ(pictureOf(scene->sounditem), start.picture); });
    Volumes expected{0.3f, 0.4f};
    // With the flag at 0 the third scene must mute both volumes, while the other scenes keep 0.3
    // and 0.4 although their switch shows off.
    if (GetParam().startVolumes) expected = start.flag == 1 ? *GetParam().startVolumes : Volumes{0, 0};
    EXPECT_FLOAT_EQ(music(), expected.music);
    EXPECT_FLOAT_EQ(effects(), expected.effects);
  }
}

INSTANTIATE_TEST_SUITE_P(TreatmentScenes, PhaseSoundTest, ::testing::ValuesIn(kSoundCases), CaseName());

}  // namespace
