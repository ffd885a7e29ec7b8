/*
 * Tests the SDL output with real device callbacks, mostly on SDL's dummy driver so that no sound
 * card is needed. Each test picks the driver through the environment before opening the output,
 * then watches the mixer's frame counter or voice state, which the callback advances on another
 * thread. As that timing is not under the test's control, progress is awaited by polling within a
 * limit.
 */
#include "engine/desktop/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace {

using engine::Mixer;
using engine::PcmBuffer;
using engine::SdlAudioOutput;

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class DriverVariable {
 public:
  explicit DriverVariable(const char* value) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      // The value is copied because the pointer from getenv may stop being valid once setenv
      // changes the variable. An empty optional means the variable was not set, so the destructor
      // unsets it.
      previous_ = old;
    }
    setenv("SDL_AUDIODRIVER", value, 1);
  }
  ~DriverVariable() {
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> previous_;
};

// Waits, a bounded while, for something only the device thread can make true.
bool eventually(const std::function<bool()>& condition) {
  // With 1000 sleeps of 10 ms, it gives up after about ten seconds. The condition is tested once
  // more after the last sleep.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (condition()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

std::shared_ptr<const PcmBuffer> tone(double seconds) {
  // The frame count is truncated before it is multiplied by the channels, so the buffer always
  // holds whole frames.
  return std::make_shared<const PcmBuffer>(
      std::vector<float>(static_cast<size_t>(seconds * PcmBuffer::kSampleRate) * PcmBuffer::kChannels, 0.25f));
}

TEST(SdlAudioOutputTest, DummyDriverCallbackPullsTheMixer) {
  DriverVariable driver("dummy");
  Mixer mixer;
  const Mixer::VoiceId looping = mixer.play(tone(0.05), 1.0f, true);
  const Mixer::VoiceId once = mixer.play(tone(0.2), 1.0f, false);
  // Declared after the mixer and therefore destroyed before it, so the mixer outlives the output
  // that pulls from it.
  SdlAudioOutput output;
  ASSERT_TRUE(output.open(mixer));
  EXPECT_TRUE(output.isOpen());
  EXPECT_EQ(output.driver(), "dummy");
  EXPECT_STREQ(output.name(), "sdl:dummy");

  // Only the device callback renders here, so the one-shot can end only through it.
  EXPECT_TRUE(eventually([&] { return !mixer.isActive(once); }));
  // The one-shot cannot end before its 0.2 s of frames are rendered. The count may be higher, as
  // the device asks for whole blocks.
  EXPECT_GE(mixer.framesRendered(), static_cast<uint64_t>(0.2 * PcmBuffer::kSampleRate));
  EXPECT_TRUE(mixer.isActive(looping));

  output.close();
  EXPECT_FALSE(output.isOpen());
  const uint64_t rendered = mixer.framesRendered();
  // Leaves time for a callback that survived close to show itself by raising the frame count.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(mixer.framesRendered(), rendered);
}

TEST(SdlAudioOutputTest, UnusableDriverFallsBackToDummyWithOneLogLine) {
  DriverVariable driver("no-such-driver");
  std::vector<std::string> logged;
  const engine::LogSink previous = engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
  Mixer mixer;
  SdlAudioOutput output;
  const bool opened = output.open(mixer);
  // The sink captures a local vector, so the old one returns before ASSERT_TRUE can leave the
  // test.
  engine::setLogSink(previous);
  ASSERT_TRUE(opened);
  EXPECT_EQ(output.driver(), "dummy");
  EXPECT_EQ(logged.size(), 1u);
  const uint64_t before = mixer.framesRendered();
  // A successful open alone would not show that the fallback device runs, so the test also waits
  // for rendered frames.
  EXPECT_TRUE(eventually([&] { return mixer.framesRendered() > before; }));
}

// Opening through ALSA (which fails on a machine without a sound card and falls back to the
// dummy driver) leaves stderr to the game: none of ALSA's own "ALSA lib ..." lines appear.
TEST(SdlAudioOutputTest, AlsaProbingPrintsNothingOfItsOwn) {
  DriverVariable driver("alsa");
  const engine::LogSink previous = engine::setLogSink([](const std::string&) {});
  Mixer mixer;
  SdlAudioOutput output;
  // The capture works on the stderr descriptor itself, so lines that a C library prints directly
  // are caught too. It spans both open and close.
  testing::internal::CaptureStderr();
  const bool opened = output.open(mixer);
  output.close();
  const std::string printed = testing::internal::GetCapturedStderr();
  engine::setLogSink(previous);
  EXPECT_TRUE(opened);
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

TEST(SdlAudioOutputTest, AudioEngineRendersThroughTheSdlOutput) {
  DriverVariable driver("dummy");
  engine::AudioEngine& audio = engine::AudioEngine::shared();
  audio.reset();
  ASSERT_TRUE(audio.setOutput(std::make_unique<SdlAudioOutput>()));
  EXPECT_STREQ(audio.output().name(), "sdl:dummy");
  // The mixer belongs to the shared engine and may already have rendered frames, so the test looks
  // for growth instead of a fixed count.
  const uint64_t before = audio.mixer().framesRendered();
  EXPECT_TRUE(eventually([&] { return audio.mixer().framesRendered() > before; }));
  // Passing null brings back the silent output, so the shared engine does not keep the SDL device
  // for later tests.
  audio.setOutput(nullptr);
  EXPECT_STREQ(audio.output().name(), "silent");
}

}  // namespace
