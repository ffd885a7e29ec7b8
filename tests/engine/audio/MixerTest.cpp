/*
 * Checks the mixer's sums and voice bookkeeping by calling render directly on the test thread, so
 * no audio device or timing is involved. Helpers build buffers of known values, pull() renders a
 * block of interleaved stereo frames, and the tests compare single samples or the block's peak.
 * Successive pulls on one mixer continue where the last one ended, so the sizes of earlier pulls
 * decide which ramp value comes next. Mixers are local to the test or helper that uses them, so no
 * voice carries over.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using engine::Mixer;
using engine::PcmBuffer;

// A sound whose every frame is distinct: left = 0.001 × (frame + 1), right = −left.
// It stays below the soft-clip knee, so a single voice at volume 1 passes unchanged.
std::shared_ptr<const PcmBuffer> ramp(size_t frames) {
  std::vector<float> samples;
  for (size_t i = 0; i < frames; ++i) {
    // Counting from 1 keeps frame 0 distinguishable from silence. The 300-frame ramps used below
    // peak at 0.3.
    const float value = 0.001f * static_cast<float>(i + 1);
    samples.push_back(value);
    samples.push_back(-value);
  }
  return std::make_shared<const PcmBuffer>(std::move(samples));
}

std::shared_ptr<const PcmBuffer> constant(size_t frames, float value) {
  return std::make_shared<const PcmBuffer>(std::vector<float>(frames * PcmBuffer::kChannels, value));
}

std::vector<float> pull(Mixer& mixer, size_t frames) {
  // The 123 filler makes a sample that render leaves unwritten stand out, where a zero filler
  // would let it pass as silence.
  std::vector<float> out(frames * PcmBuffer::kChannels, 123.0f);
  mixer.render(out.data(), frames);
  return out;
}

// Frames are interleaved left then right, so frame 99 has its left sample at index 198 and its
// right one at 199.
float left(const std::vector<float>& out, size_t frame) { return out[frame * 2]; }

// Takes the magnitude over both channels, so comparing the result with 0.0 covers the right
// channel as well.
double peak(const std::vector<float>& out) {
  double result = 0;
  for (float sample : out) {
    result = std::max(result, static_cast<double>(std::fabs(sample)));
  }
  return result;
}

TEST(MixerTest, NoVoicesRendersSilence) {
  Mixer mixer;
  EXPECT_EQ(peak(pull(mixer, 256)), 0.0);
  EXPECT_EQ(mixer.framesRendered(), 256u);
}

TEST(MixerTest, OneVoiceAtFullVolumePassesSamplesThroughInOrder) {
  Mixer mixer;
  mixer.play(ramp(300), 1.0f, false);
  const std::vector<float> first = pull(mixer, 100);
  const std::vector<float> second = pull(mixer, 100);
  EXPECT_FLOAT_EQ(left(first, 0), 0.001f);
  EXPECT_FLOAT_EQ(first[1], -0.001f);
  EXPECT_FLOAT_EQ(left(first, 99), 0.100f);
  // The second block starts at frame 100, whose ramp value is 0.001 × 101, so no frame was skipped
  // or repeated between the two calls.
  EXPECT_FLOAT_EQ(left(second, 0), 0.101f);
}

TEST(MixerTest, VolumeScalesTheVoice) {
  struct Case {
    float volume;
    float expected;
  };
  for (const Case& test : {Case{0.0f, 0.0f}, Case{0.25f, 0.05f}, Case{1.0f, 0.2f}}) {
    Mixer mixer;
    mixer.play(ramp(300), test.volume, false);
    // Frame 199 holds 0.2 before scaling, so volume 0.25 must give 0.05.
    EXPECT_FLOAT_EQ(left(pull(mixer, 200), 199), test.expected) << "volume " << test.volume;
  }
}

TEST(MixerTest, SilentVoiceStillAdvances) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.play(ramp(100), 0.0f, false);
  EXPECT_EQ(peak(pull(mixer, 60)), 0.0);
  mixer.setVolume(voice, 1.0f);
  // The 60 muted frames were still consumed, so the next one is frame 60 with 0.061. A voice that
  // stood still while muted would give 0.001.
  EXPECT_FLOAT_EQ(left(pull(mixer, 1), 0), 0.061f);
}

TEST(MixerTest, OneShotEndsAndLeavesSilence) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.play(ramp(50), 1.0f, false);
  const std::vector<float> out = pull(mixer, 80);
  EXPECT_FLOAT_EQ(left(out, 49), 0.050f);
  // The sound ends at frame 49, inside the 80-frame block, and the mixer has to write zeros over
  // the remaining 30 frames.
  EXPECT_EQ(left(out, 50), 0.0f);
  EXPECT_EQ(left(out, 79), 0.0f);
  EXPECT_FALSE(mixer.isActive(voice));
  EXPECT_EQ(mixer.activeVoices(), 0u);
}

TEST(MixerTest, LoopWrapsAroundAndKeepsGoing) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.play(ramp(50), 1.0f, true);
  const std::vector<float> out = pull(mixer, 175);
  EXPECT_FLOAT_EQ(left(out, 49), 0.050f);
  EXPECT_FLOAT_EQ(left(out, 50), 0.001f);
  // Frame 174 is 24 frames into the fourth pass, since 174 = 3 × 50 + 24, which gives 0.001 × 25.
  EXPECT_FLOAT_EQ(left(out, 174), 0.025f);
  EXPECT_TRUE(mixer.isActive(voice));
  // One call spanning 200 passes of the 50-frame loop checks that a single render can wrap many
  // times.
  pull(mixer, 10000);
  EXPECT_TRUE(mixer.isActive(voice));
}

TEST(MixerTest, PauseHoldsPositionUntilResumed) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.play(ramp(300), 1.0f, false);
  pull(mixer, 40);
  mixer.pause(voice);
  // 500 frames is more than the 260 the voice has left, so a paused voice that kept advancing
  // would have ended here.
  EXPECT_EQ(peak(pull(mixer, 500)), 0.0);
  EXPECT_TRUE(mixer.isActive(voice));
  mixer.resume(voice);
  EXPECT_FLOAT_EQ(left(pull(mixer, 1), 0), 0.041f);
}

TEST(MixerTest, StopAndRewindActOnOneVoiceOnly) {
  Mixer mixer;
  const Mixer::VoiceId kept = mixer.play(ramp(300), 1.0f, false);
  const Mixer::VoiceId stopped = mixer.play(constant(300, 0.3f), 1.0f, false);
  pull(mixer, 10);
  mixer.stop(stopped);
  mixer.rewind(kept);
  // The single value 0.001 proves two things: the constant 0.3 voice no longer adds to the mix,
  // and the ramp went back to frame 0 instead of going on with 0.011.
  EXPECT_FLOAT_EQ(left(pull(mixer, 1), 0), 0.001f);
  EXPECT_FALSE(mixer.isActive(stopped));
  mixer.stopAll();
  EXPECT_EQ(peak(pull(mixer, 10)), 0.0);
}

// Plays each level as its own voice at full volume in a fresh mixer and returns the first left
// sample of the mix.
float mixOf(std::initializer_list<float> levels) {
  Mixer mixer;
  for (float level : levels) {
    mixer.play(constant(10, level), 1.0f, false);
  }
  return left(pull(mixer, 1), 0);
}

TEST(MixerTest, VoicesAddUpAndLoudSumsAreSoftlyLimited) {
  EXPECT_FLOAT_EQ(mixOf({0.3f, 0.2f}), 0.5f);
  EXPECT_FLOAT_EQ(mixOf({0.4f, 0.4f}), 0.8f);
  const float twice = mixOf({0.9f, 0.9f});
  const float fourTimes = mixOf({0.9f, 0.9f, 0.9f, 0.9f});
  // The plain sums here are 1.8 and 3.6. The limiter must bring both down to at most 1 while still
  // keeping the louder mix above the quieter one.
  EXPECT_GT(twice, 0.9f);
  EXPECT_LT(twice, 1.0f);
  EXPECT_GT(fourTimes, twice);
  EXPECT_LE(fourTimes, 1.0f);
  // Limiting has to treat both signs alike, or loud sounds would gain an offset.
  EXPECT_FLOAT_EQ(mixOf({-0.9f, -0.9f}), -twice);
}

TEST(MixerTest, IdsAreDistinctAndNeverZero) {
  Mixer mixer;
  const Mixer::VoiceId first = mixer.play(ramp(10), 1.0f, false);
  // A null buffer still yields a usable, distinct id, but the voice is not active, so callers can
  // pass that id around without a special case.
  const Mixer::VoiceId second = mixer.play(nullptr, 1.0f, false);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_FALSE(mixer.isActive(second));
  EXPECT_FLOAT_EQ(static_cast<float>(peak(pull(mixer, 5))), 0.005f);
}

TEST(MixerTest, UnknownIdsAreIgnored) {
  Mixer mixer;
  mixer.play(ramp(10), 1.0f, false);
  for (Mixer::VoiceId unknown : {0u, 77u}) {
    mixer.pause(unknown);
    mixer.stop(unknown);
    // If an unknown id were applied to the playing voice, this would mute it and the final sample
    // check would fail.
    mixer.setVolume(unknown, 0.0f);
    EXPECT_FALSE(mixer.isActive(unknown));
  }
  EXPECT_FLOAT_EQ(left(pull(mixer, 1), 0), 0.001f);
}

}  // namespace
