#include "engine/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/SoundFixtures.h"
#include "engine/support/FuzzFinding.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace {

using engine::AudioDecoder;
using engine::PcmBuffer;
using testsupport::Tone;

struct Measured {
  double rms = 0;
  double frequency = 0;  // from upward zero crossings of the left channel
  double channelDifference = 0;
};

// Measures only the middle of the sound, away from codec ramps at either end.
Measured measure(const PcmBuffer& sound) {
  Measured result;
  const size_t from = sound.frames() / 4;
  const size_t to = sound.frames() * 3 / 4;
  const float* samples = sound.data();
  double energy = 0;
  int crossings = 0;
  for (size_t frame = from; frame < to; ++frame) {
    const float left = samples[frame * 2];
    const float right = samples[frame * 2 + 1];
    energy += static_cast<double>(left) * left;
    result.channelDifference = std::max(result.channelDifference, static_cast<double>(std::fabs(left - right)));
    if (frame > from && samples[(frame - 1) * 2] < 0 && left >= 0) {
      ++crossings;
    }
  }
  const double span = static_cast<double>(to - from);
  result.rms = std::sqrt(energy / span);
  result.frequency = crossings / (span / PcmBuffer::kSampleRate);
  return result;
}

class AudioDecoderTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir_;
};

struct RealFileCase {
  const char* name;
  Tone tone;
};

void PrintTo(const RealFileCase& test, std::ostream* out) { *out << test.name; }

std::string testName(const ::testing::TestParamInfo<RealFileCase>& test) {
  std::string name = test.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class AudioDecoderRealFileTest : public AudioDecoderTest, public ::testing::WithParamInterface<RealFileCase> {};

// Different rates and channel counts, so that resampling and up-mixing are both exercised.
INSTANTIATE_TEST_SUITE_P(Files, AudioDecoderRealFileTest,
                         ::testing::Values(RealFileCase{"stereo48k.m4a", {0.5, 440.0, 48000, 2}},
                                           RealFileCase{"mono22k.m4a", {0.3, 880.0, 22050, 1}},
                                           RealFileCase{"stereo44k.mp3", {0.5, 440.0, 44100, 2}},
                                           RealFileCase{"mono22k.mp3", {0.4, 660.0, 22050, 1}}),
                         testName);

TEST_P(AudioDecoderRealFileTest, DecodesToneIntoStereo44kWithPitchLevelAndLengthKept) {
  const RealFileCase& param = GetParam();
  const std::string path = dir_.file(param.name);
  ASSERT_TRUE(testsupport::writeToneFile(path, param.tone));

  std::string error;
  const std::optional<PcmBuffer> sound = AudioDecoder::decode(testsupport::readBytes(path), &error);
  ASSERT_TRUE(sound) << error;

  EXPECT_NEAR(sound->seconds(), param.tone.seconds, 0.06);
  const Measured measured = measure(*sound);
  EXPECT_NEAR(measured.rms, 0.5 / std::sqrt(2.0), 0.04);
  EXPECT_NEAR(measured.frequency, param.tone.frequency, param.tone.frequency * 0.03);
  EXPECT_LT(measured.channelDifference, 0.05);
}

TEST_F(AudioDecoderTest, RecognisesFormatByContentNotName) {
  // An MP3 stored under an .m4a name, and the other way round, still decode.
  const std::string mp3 = dir_.file("tone.mp3");
  const std::string m4a = dir_.file("tone.m4a");
  ASSERT_TRUE(testsupport::writeToneFile(mp3, {}));
  ASSERT_TRUE(testsupport::writeToneFile(m4a, {}));
  std::filesystem::rename(mp3, dir_.file("swapped.m4a"));
  std::filesystem::rename(m4a, dir_.file("swapped.mp3"));
  for (const char* name : {"swapped.m4a", "swapped.mp3"}) {
    std::string error;
    EXPECT_TRUE(AudioDecoder::decode(testsupport::readBytes(dir_.file(name)), &error)) << name << ": " << error;
  }
}

struct BadDataCase {
  const char* name;
  std::vector<uint8_t> (*make)(const std::vector<uint8_t>& m4a, const std::vector<uint8_t>& mp3);
};

std::vector<uint8_t> randomBytes(size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::vector<uint8_t> bytes(count);
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(generator());
  }
  return bytes;
}

std::vector<uint8_t> firstBytes(const std::vector<uint8_t>& bytes, size_t count) {
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

const BadDataCase kBadData[] = {
    {"empty", [](const auto&, const auto&) { return std::vector<uint8_t>(); }},
    {"text", [](const auto&, const auto&) {
       const std::string text = "this is not a sound file at all\n";
       return std::vector<uint8_t>(text.begin(), text.end());
     }},
    {"random_small", [](const auto&, const auto&) { return randomBytes(100, 1); }},
    {"random_large", [](const auto&, const auto&) { return randomBytes(200000, 2); }},
    {"mp3_frame_syncs_only", [](const auto&, const auto&) { return std::vector<uint8_t>(4096, 0xFF); }},
    {"m4a_header_only", [](const auto& m4a, const auto&) { return firstBytes(m4a, 40); }},
    // The sample index sits after the samples, so the first half has none.
    {"m4a_truncated_half", [](const auto& m4a, const auto&) { return firstBytes(m4a, m4a.size() / 2); }},
    {"mp3_header_only", [](const auto&, const auto& mp3) { return firstBytes(mp3, 20); }},
};

TEST_F(AudioDecoderTest, RefusesBadDataWithAReason) {
  ASSERT_TRUE(testsupport::writeToneFile(dir_.file("tone.m4a"), {}));
  ASSERT_TRUE(testsupport::writeToneFile(dir_.file("tone.mp3"), {}));
  const std::vector<uint8_t> m4a = testsupport::readBytes(dir_.file("tone.m4a"));
  const std::vector<uint8_t> mp3 = testsupport::readBytes(dir_.file("tone.mp3"));
  for (const BadDataCase& bad : kBadData) {
    std::string error;
    const std::optional<PcmBuffer> sound = AudioDecoder::decode(bad.make(m4a, mp3), &error);
    EXPECT_FALSE(sound) << bad.name << " decoded to " << sound->frames() << " frames";
    EXPECT_FALSE(error.empty()) << bad.name;
  }
}

TEST_F(AudioDecoderTest, TruncatedMp3KeepsTheFramesThatArrived) {
  ASSERT_TRUE(testsupport::writeToneFile(dir_.file("tone.mp3"), {1.0, 440.0, 44100, 2}));
  const std::vector<uint8_t> mp3 = testsupport::readBytes(dir_.file("tone.mp3"));
  std::string error;
  const std::optional<PcmBuffer> half = AudioDecoder::decode(firstBytes(mp3, mp3.size() / 2), &error);
  ASSERT_TRUE(half) << error;
  EXPECT_NEAR(half->seconds(), 0.5, 0.1);
}

TEST_F(AudioDecoderTest, DamagedSamplesDoNotStopTheDecoder) {
  // Overwrite the middle of the file (inside the compressed samples) with noise: whatever
  // the decoder makes of it, it returns within the original length and stays finite.
  for (const char* name : {"tone.m4a", "tone.mp3"}) {
    ASSERT_TRUE(testsupport::writeToneFile(dir_.file(name), {}));
    std::vector<uint8_t> bytes = testsupport::readBytes(dir_.file(name));
    const std::vector<uint8_t> noise = randomBytes(bytes.size() / 3, 7);
    std::copy(noise.begin(), noise.end(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3));
    std::string error;
    const std::optional<PcmBuffer> sound = AudioDecoder::decode(bytes, &error);
    if (sound) {
      EXPECT_LT(sound->seconds(), 0.6) << name;
      for (float sample : sound->samples()) {
        ASSERT_TRUE(std::isfinite(sample)) << name;
      }
    } else {
      EXPECT_FALSE(error.empty()) << name;
    }
  }
}

// Sets the largest block FFmpeg may allocate at once for the life of the object. The setting is
// process-wide; the tests of one process run one after another.
class FfmpegAllocationLimit {
 public:
  explicit FfmpegAllocationLimit(size_t bytes) { av_max_alloc(bytes); }
  ~FfmpegAllocationLimit() { av_max_alloc(INT_MAX); }  // FFmpeg's default
  FfmpegAllocationLimit(const FfmpegAllocationLimit&) = delete;
  FfmpegAllocationLimit& operator=(const FfmpegAllocationLimit&) = delete;
};

// 3.3 kB of a damaged m4a whose audio claims a rate of 541 MHz: converting it to the mixing rate
// once took a 1.7 GB filter. It must be refused from the rate of its first frame, without any
// large allocation (the limit makes a regression fail at once instead of eating the memory).
TEST_F(AudioDecoderTest, AnAbsurdSampleRateIsRefusedBeforeTheConverterIsBuilt) {
  const std::vector<uint8_t> bytes = testsupport::fuzzFinding("audio/found-m4a-sample-rate-541-megahertz.m4a");
  ASSERT_FALSE(bytes.empty()) << "PELLIWIG_SOURCE must name the sources";

  const FfmpegAllocationLimit limit(64 << 20);
  std::string error;
  const std::optional<PcmBuffer> sound = AudioDecoder::decode(bytes, &error);
  EXPECT_FALSE(sound);
  EXPECT_EQ(error, "sample rate 541138976 Hz is outside 4000-192000 Hz");
}

// A sound beyond the longest allowed is refused while it is decoded, whatever its header says.
TEST_F(AudioDecoderTest, ASoundLongerThanAllowedIsRefused) {
  for (const char* name : {"tone.m4a", "tone.mp3"}) {
    ASSERT_TRUE(testsupport::writeToneFile(dir_.file(name), {2.0, 440.0, 22050, 1}));
    const std::vector<uint8_t> bytes = testsupport::readBytes(dir_.file(name));
    std::string error;
    const std::optional<PcmBuffer> cut = AudioDecoder::decode(bytes, &error, 1.5);
    EXPECT_FALSE(cut) << name << " decoded to " << cut->seconds() << " s";
    EXPECT_EQ(error, "longer than 1.5 s") << name;
    EXPECT_TRUE(AudioDecoder::decode(bytes, &error, 2.5)) << name << ": " << error;
  }
}

}  // namespace
