/*
 * Drives the shared audio engine through a silent output and checks effects, music, volumes and
 * failure handling without a sound device. The fixture writes short tones to a temporary directory
 * and makes it the asset root, so the names passed to the engine resolve there. Two clocks matter:
 * update() advances game time, which decides when a sound ends, while rendering from the mixer
 * yields the samples used to measure loudness. Because the engine, the asset root and the log sink
 * are process-wide, every test starts from a reset and puts the old root and sink back.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/EffectRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/audio/SoundFixtures.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

using engine::AudioEngine;
using engine::PcmBuffer;

constexpr float kFrame = 1.0f / 60.0f;

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two files differ in format, length, rate and channel count, so tests using both cover a
    // mono and a stereo source.
    ASSERT_TRUE(testsupport::writeToneFile(dir_.file("short.m4a"), {0.3, 440.0, 44100, 2}));
    ASSERT_TRUE(testsupport::writeToneFile(dir_.file("short.mp3"), {0.37, 660.0, 22050, 1}));
    // Saved before it is overwritten, for TearDown to restore.
    previousRoot_ = engine::FileUtils::shared().assetRoot();
    engine::FileUtils::shared().setAssetRoot(dir_.path());
    audio().setOutput(std::make_unique<engine::SilentAudioOutput>());
    // The engine is shared by all the tests, so ids, records and volumes of the test before would
    // otherwise leak into this one.
    audio().reset();
    // Captures this, so the sink must be taken out again before the fixture is destroyed.
    previousSink_ = engine::setLogSink([this](const std::string& line) { logged_.push_back(line); });
  }

  void TearDown() override {
    engine::setLogSink(previousSink_);
    audio().reset();
    engine::FileUtils::shared().setAssetRoot(previousRoot_);
  }

  static AudioEngine& audio() { return AudioEngine::shared(); }

  // Tests take lengths from the decoder and not from the tone's nominal length, as a codec may pad
  // or trim the sound. A failed decode gives 0.
  double decodedSeconds(const std::string& name) const {
    const std::optional<PcmBuffer> sound = engine::AudioDecoder::decode(testsupport::readBytes(dir_.file(name)));
    return sound ? sound->seconds() : 0.0;
  }

  // Advances game time by count frames of 1/60 s; 600 frames are 10 s.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      audio().update(kFrame);
    }
  }

  static bool playing(unsigned id) {
    const std::vector<unsigned> ids = audio().playingEffects();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  // Root mean square of the next `count` frames the mixer renders.
  static double loudness(size_t count = 2048) {
    // The buffer holds interleaved samples, so it needs one float per channel for each frame.
    // Rendering also moves the voices on, so two calls in a row measure different stretches of the
    // sound.
    std::vector<float> out(count * PcmBuffer::kChannels);
    audio().mixer().render(out.data(), count);
    double energy = 0;
    for (float sample : out) {
      energy += static_cast<double>(sample) * sample;
    }
    return std::sqrt(energy / static_cast<double>(out.size()));
  }

  testsupport::TempDir dir_;
  std::string previousRoot_;
  engine::LogSink previousSink_;
  // Lines logged since SetUp, or since a test last cleared them.
  std::vector<std::string> logged_;
};

TEST_F(AudioEngineTest, EffectIdsAreFreshNonZeroAndRecordedInOrder) {
  const unsigned first = audio().playEffect("short.m4a");
  const unsigned second = audio().playEffect("short.mp3", true);
  const unsigned third = audio().playEffect("short.m4a");
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_NE(first, third);

  const std::vector<AudioEngine::EffectRecord>& started = audio().startedEffects();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].id, first);
  EXPECT_EQ(started[0].file, "short.m4a");
  EXPECT_FALSE(started[0].loop);
  EXPECT_EQ(started[1].id, second);
  EXPECT_EQ(started[1].file, "short.mp3");
  EXPECT_TRUE(started[1].loop);
  EXPECT_EQ(started[2].id, third);
  // The ids come back in the order in which the effects were started, and the comparison depends
  // on that.
  EXPECT_EQ(audio().playingEffects(), (std::vector<unsigned>{first, second, third}));
}

TEST_F(AudioEngineTest, TheRecordOfStartedEffectsKeepsOnlyTheLatest) {
  const std::size_t limit = engine::EffectRegistry::kMaxStartedRecords;
  std::vector<unsigned> ids;
  // Starting more than twice the limit makes the record drop old entries over and over, not just
  // once. Each effect is stopped straight away so that none is left playing at the end.
  for (std::size_t i = 0; i < limit * 2 + 3; ++i) {
    ids.push_back(audio().playEffect("short.m4a"));
    audio().stopEffect(ids.back());
  }
  const auto& started = audio().startedEffects();
  ASSERT_EQ(started.size(), limit);
  // With 2 * limit + 3 starts, the oldest entry kept is the one at index limit + 3.
  EXPECT_EQ(started.front().id, ids[ids.size() - limit]);
  EXPECT_EQ(started.back().id, ids.back());
  EXPECT_TRUE(audio().playingEffects().empty());
}

TEST_F(AudioEngineTest, OneShotPlaysForItsDecodedLengthOfGameTime) {
  for (const char* name : {"short.m4a", "short.mp3"}) {
    const double seconds = decodedSeconds(name);
    ASSERT_GT(seconds, 0.1) << name;
    const double exactFrames = seconds * 60.0;
    // Keep clear of a frame boundary, where rounding could decide either way.
    ASSERT_GT(std::fabs(exactFrames - std::round(exactFrames)), 0.01) << name;
    // The first frame count at which the whole sound has passed. A sound of 0.31 s is 18.6 frames
    // long: it still plays after 18 updates and has ended after 19.
    const int needed = static_cast<int>(std::ceil(exactFrames));

    const unsigned id = audio().playEffect(name);
    frames(needed - 1);
    EXPECT_TRUE(playing(id)) << name << " ended early";
    EXPECT_GT(audio().mixer().activeVoices(), 0u) << name;
    frames(1);
    EXPECT_FALSE(playing(id)) << name << " still playing after " << seconds << " s";
    // The voice must leave the mixer in the same update in which the id stops being listed.
    EXPECT_EQ(audio().mixer().activeVoices(), 0u) << name;
  }
}

TEST_F(AudioEngineTest, LoopingEffectPlaysUntilStopped) {
  const unsigned id = audio().playEffect("short.mp3", true);
  // 10 s is many times the length of the file, so only looping can keep the effect alive.
  frames(600);
  EXPECT_TRUE(playing(id));
  EXPECT_GT(loudness(), 0.1);
  audio().stopEffect(id);
  EXPECT_FALSE(playing(id));
  EXPECT_EQ(loudness(), 0.0);
  // Stopping ends the effect but does not erase the record that it was started.
  EXPECT_EQ(audio().startedEffects().size(), 1u);
}

TEST_F(AudioEngineTest, PausedEffectDoesNotAge) {
  const double seconds = decodedSeconds("short.m4a");
  const unsigned id = audio().playEffect("short.m4a");
  // Uses up half the length before the pause, so that a pause which reset the age would be noticed
  // as well as one that let it run on.
  audio().update(static_cast<float>(seconds / 2));
  audio().pauseEffect(id);
  frames(600);
  EXPECT_TRUE(playing(id));
  EXPECT_EQ(loudness(), 0.0);
  audio().resumeEffect(id);
  EXPECT_GT(loudness(256), 0.1);
  // Leaves about 0.02 s to play; the 0.04 s update after it crosses the end. The margins on both
  // sides absorb rounding.
  audio().update(static_cast<float>(seconds / 2 - 0.02));
  EXPECT_TRUE(playing(id));
  audio().update(0.04f);
  EXPECT_FALSE(playing(id));
}

TEST_F(AudioEngineTest, PauseAllAndResumeAllHoldEveryEffectAndTheMusic) {
  audio().playBackgroundMusic("short.mp3", true);
  const unsigned once = audio().playEffect("short.m4a");
  const unsigned looping = audio().playEffect("short.mp3", true);
  audio().pauseBackgroundMusic();
  audio().pauseAllEffects();
  frames(600);
  // Even the one-shot of about 0.3 s is still listed after 10 s, because its age stood still.
  EXPECT_EQ(audio().playingEffects(), (std::vector<unsigned>{once, looping}));
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(loudness(), 0.0);

  audio().resumeBackgroundMusic();
  audio().resumeAllEffects();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_GT(loudness(256), 0.1);
  // One second is enough for the one-shot to end, so only the looping effect remains.
  frames(60);
  EXPECT_EQ(audio().playingEffects(), (std::vector<unsigned>{looping}));
}

TEST_F(AudioEngineTest, StopAllEffectsStopsEveryEffectButKeepsTheRecord) {
  audio().playEffect("short.m4a");
  audio().playEffect("short.mp3", true);
  audio().playBackgroundMusic("short.m4a", true);
  audio().stopAllEffects();
  EXPECT_TRUE(audio().playingEffects().empty());
  // Music does not count as an effect: three sounds were started but two are on record.
  EXPECT_EQ(audio().startedEffects().size(), 2u);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
  struct Case {
    float given;
    float kept;
  };
  // NaN needs its own row because every ordered comparison with it is false, so it can slip
  // through a plain clamp. It has to be kept as 0.
  const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f},
                        {2.5f, 1.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& test : cases) {
    audio().setBackgroundMusicVolume(test.given);
    audio().setEffectsVolume(test.given);
    EXPECT_EQ(audio().backgroundMusicVolume(), test.kept) << test.given;
    EXPECT_EQ(audio().music().volume, test.kept) << test.given;
    EXPECT_EQ(audio().effectsVolume(), test.kept) << test.given;
  }
}

TEST_F(AudioEngineTest, EffectAtVolumeZeroStartsSilentlyAndVolumeReachesPlayingEffects) {
  audio().setEffectsVolume(0.0f);
  const unsigned id = audio().playEffect("short.mp3", true);
  // A volume of 0 mutes the effect but does not refuse it: it gets an id and plays on, ready to be
  // heard when the volume rises.
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(playing(id));
  EXPECT_EQ(loudness(), 0.0);
  audio().setEffectsVolume(1.0f);
  const double full = loudness();
  audio().setEffectsVolume(0.5f);
  const double half = loudness();
  EXPECT_GT(full, 0.3);
  // Half the gain gives half the root mean square. The 5 % tolerance is there because the two
  // readings cover different parts of the tone.
  EXPECT_NEAR(half, full / 2, full * 0.05);
}

struct BadFileCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // False leaves the file absent, which sets a missing file apart from an empty one.
  bool create;
};

TEST_F(AudioEngineTest, UnusableFileLogsOnceNamingItAndItsEffectEndsAtOnce) {
  const BadFileCase cases[] = {
      {"missing.m4a", {}, false},
      {"empty.mp3", {}, true},
      {"corrupt.m4a", {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'}, true},
  };
  for (const BadFileCase& bad : cases) {
    if (bad.create) {
      testsupport::writeBytes(dir_.file(bad.name), bad.bytes);
    }
    // Cleared for each file so that the count below covers the two plays of this file alone.
    logged_.clear();
    // The second play checks two things: looping does not keep an unusable effect alive, and the
    // same failure is not logged again.
    for (bool loop : {false, true}) {
      const unsigned id = audio().playEffect(bad.name, loop);
      EXPECT_NE(id, 0u) << bad.name;
      EXPECT_FALSE(playing(id)) << bad.name;
      // The failed start is still recorded under its id, although the effect is never listed as
      // playing.
      EXPECT_EQ(audio().startedEffects().back().id, id) << bad.name;
      EXPECT_EQ(audio().startedEffects().back().file, bad.name);
    }
    ASSERT_EQ(logged_.size(), 1u) << bad.name;
    EXPECT_NE(logged_[0].find(bad.name), std::string::npos) << logged_[0];
  }
  EXPECT_EQ(loudness(), 0.0);
  EXPECT_EQ(audio().mixer().activeVoices(), 0u);
}

TEST_F(AudioEngineTest, UnloadedEffectIsReadAgainOnNextPlay) {
  // An empty file makes the first play fail, and the engine remembers that result.
  testsupport::writeBytes(dir_.file("late.mp3"), {});
  audio().playEffect("late.mp3");
  ASSERT_TRUE(testsupport::writeToneFile(dir_.file("late.mp3"), {}));
  // Drops the remembered failure. Without this step the next play need not look at the file, which
  // is valid by now.
  audio().unloadEffect("late.mp3");
  EXPECT_TRUE(playing(audio().playEffect("late.mp3")));
}

TEST_F(AudioEngineTest, PreloadedEffectPlaysWhenItsFileIsGone) {
  audio().preloadEffect("short.m4a");
  // Removed before the first play, so the samples can only come from the preload.
  std::filesystem::remove(dir_.file("short.m4a"));
  EXPECT_TRUE(playing(audio().playEffect("short.m4a")));
  EXPECT_TRUE(logged_.empty());
}

TEST_F(AudioEngineTest, UnknownEffectIdsAreHarmless) {
  const unsigned id = audio().playEffect("short.m4a");
  // 0 is never handed out as an id, and id + 100 has not been reached yet.
  for (unsigned unknown : {0u, id + 100}) {
    audio().pauseEffect(unknown);
    audio().resumeEffect(unknown);
    audio().stopEffect(unknown);
  }
  EXPECT_TRUE(playing(id));
  EXPECT_TRUE(logged_.empty());
}

TEST_F(AudioEngineTest, LoopingMusicStateFollowsPlayPauseResumeStop) {
  // Set before any music plays: the volume must carry over to music started later.
  audio().setBackgroundMusicVolume(0.5f);
  audio().playBackgroundMusic("short.m4a", true);
  EXPECT_EQ(audio().music().file, "short.m4a");
  EXPECT_TRUE(audio().music().loop);
  EXPECT_EQ(audio().music().volume, 0.5f);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  frames(600);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_GT(loudness(), 0.1);

  audio().pauseBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // Paused music is not playing but can still be resumed, and this query tells it apart from
  // stopped music, for which it is false.
  EXPECT_TRUE(audio().willPlayBackgroundMusic());
  EXPECT_EQ(loudness(), 0.0);
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(audio().music().playing);

  audio().stopBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(audio().willPlayBackgroundMusic());
  // Stopping keeps the file name in the music state; only the playback ends.
  EXPECT_EQ(audio().music().file, "short.m4a");
  EXPECT_EQ(loudness(), 0.0);
  // Resume continues paused music only; after a stop it must not start the stream again.
  audio().resumeBackgroundMusic();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, OneShotMusicEndsAfterItsLength) {
  const double seconds = decodedSeconds("short.mp3");
  audio().playBackgroundMusic("short.mp3");
  // Stops 0.02 s before the end, and the next update goes 0.02 s beyond it.
  audio().update(static_cast<float>(seconds - 0.02));
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  audio().update(0.04f);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(audio().music().loop);
}

TEST_F(AudioEngineTest, MusicVolumeReachesTheMixer) {
  audio().setBackgroundMusicVolume(0.0f);
  audio().playBackgroundMusic("short.mp3", true);
  EXPECT_EQ(loudness(), 0.0);
  audio().setBackgroundMusicVolume(1.0f);
  // The music started at volume 0 keeps its voice in the mixer, so raising the volume is enough to
  // hear it.
  EXPECT_GT(loudness(), 0.3);
}

TEST_F(AudioEngineTest, RewindRestartsTheMusicFromItsStart) {
  audio().playBackgroundMusic("short.m4a", true);
  std::vector<float> start(512 * PcmBuffer::kChannels);
  std::vector<float> again(start.size());
  audio().mixer().render(start.data(), 512);
  // Called only to move the stream on by 3000 frames; the loudness itself is not used.
  loudness(3000);
  audio().rewindBackgroundMusic();
  audio().mixer().render(again.data(), 512);
  // Exact equality is intended: the same samples mixed at the same volume must give identical
  // floats.
  EXPECT_EQ(start, again);
}

TEST_F(AudioEngineTest, PlayingOtherMusicReplacesTheStream) {
  audio().playBackgroundMusic("short.m4a", true);
  audio().playBackgroundMusic("short.mp3", false);
  EXPECT_EQ(audio().music().file, "short.mp3");
  EXPECT_FALSE(audio().music().loop);
  // The first stream was looping and would never have ended by itself, so a count of one shows
  // that it was replaced.
  EXPECT_EQ(audio().mixer().activeVoices(), 1u);
}

TEST_F(AudioEngineTest, PreloadedMusicSurvivesItsFileAndReleaseFreesIt) {
  audio().preloadBackgroundMusic("short.m4a");
  // Preloading reads the sound but does not make it the current music.
  EXPECT_EQ(audio().music().file, "");
  std::filesystem::remove(dir_.file("short.m4a"));
  audio().playBackgroundMusic("short.m4a", true);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  // Passing true also releases the loaded samples. The next play has to read the file, which is
  // gone, so it fails and logs the one line checked below.
  audio().stopBackgroundMusic(true);
  audio().playBackgroundMusic("short.m4a", true);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("short.m4a"), std::string::npos);
}

TEST_F(AudioEngineTest, ResetForgetsRecordsAndRestartsIds) {
  // Moves the volume off its default so that the reset has something to restore.
  audio().setEffectsVolume(0.2f);
  audio().playEffect("short.m4a", true);
  audio().playBackgroundMusic("short.mp3", true);
  audio().reset();
  EXPECT_TRUE(audio().startedEffects().empty());
  EXPECT_TRUE(audio().playingEffects().empty());
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().music().file, "");
  EXPECT_EQ(audio().effectsVolume(), 1.0f);
  EXPECT_EQ(audio().mixer().activeVoices(), 0u);
  // Numbering starts again at 1 after a reset, so ids from before it may be reused and must not be
  // kept.
  EXPECT_EQ(audio().playEffect("short.m4a"), 1u);
}

TEST_F(AudioEngineTest, NullOutputSelectsTheSilentOne) {
  // Null is a valid argument here: the call succeeds and leaves a usable output in place.
  EXPECT_TRUE(audio().setOutput(nullptr));
  EXPECT_STREQ(audio().output().name(), "silent");
}

}  // namespace
