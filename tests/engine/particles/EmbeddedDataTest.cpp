/*
 * Tests the two steps that turn a picture embedded in text back into bytes: reading Base64, then
 * inflating a gzip or zlib stream. Input comes from literal tables or from the fixture writers
 * base64 and compress, which do not use the engine's own encoder, so a mistake shared by
 * encodeBase64 and decodeBase64 would still show. Failure is part of the contract as well: bad
 * text must give an empty optional, and a bad stream must also leave a reason in the error string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/particles/Inflate.h"
#include "engine/particles/ParticleFixtures.h"

namespace engine {
namespace {

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Padding is optional and white space is skipped, but digits after padding are refused. A lone
// last digit, as in "TWFuT", carries six bits and cannot make a byte. "+/+/" is 62, 63, 62, 63,
// whose 24 bits regroup as fb ff bf.
TEST(Base64Test, DecodesPaddedUnpaddedAndWrappedText) {
  const struct {
    const char* name;
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {
      {"empty", "", std::string()},
      {"three bytes", "TWFu", std::string("Man")},
      {"two bytes padded", "TWE=", std::string("Ma")},
      {"two bytes unpadded", "TWE", std::string("Ma")},
      {"one byte padded", "TQ==", std::string("M")},
      {"one byte unpadded", "TQ", std::string("M")},
      {"wrapped with white space", " TW\nFu\r\n\tTWE= ", std::string("ManMa")},
      {"every digit", "+/+/", std::string("\xfb\xff\xbf")},
      {"bad character", "TW*u", std::nullopt},
      {"data after padding", "TQ==TWFu", std::nullopt},
      {"dangling digit", "TWFuT", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<std::vector<uint8_t>> decoded = decodeBase64(c.text);
    if (!c.expected) {
      EXPECT_FALSE(decoded) << c.name;
      continue;
    }
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(decoded) << c.name;
    EXPECT_EQ(*decoded, bytesOf(*c.expected)) << c.name;
  }
}

TEST(Base64Test, EncodesTheStandardTestVectors) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeBase64(std::string(c.bytes)), c.text) << c.bytes;
  }
  // Goes through the vector overload with a zero byte, which the C strings in the table cannot
  // hold.
  EXPECT_EQ(encodeBase64(std::vector<uint8_t>{0xfb, 0xff, 0xbf, 0x00}), "+/+/AA==");
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  // Lengths run 0, 37, 74 up to 222. As 37 leaves 1 when divided by 3, they pass through all three
  // padding forms, and the longer ones also get line breaks from the fixture.
  for (size_t n = 0; n <= all.size(); n += 37) {
    const std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<long>(n));
    EXPECT_EQ(decodeBase64(particle_fixtures::base64(part)), part) << n;
    EXPECT_EQ(decodeBase64(encodeBase64(part)), part) << n;
  }
}

std::vector<uint8_t> sample() {
  std::string text;
  // The repeating lines come to at least 22000 bytes, well past the limit of 1000 used below.
  for (int i = 0; i < 2000; ++i) text += "particle " + std::to_string(i % 17) + "\n";
  return bytesOf(text);
}

TEST(InflateTest, InflatesGzipAndZlibStreams) {
  using particle_fixtures::Wrapper;
  for (Wrapper wrapper : {Wrapper::Gzip, Wrapper::Zlib}) {
    const std::vector<uint8_t> packed = particle_fixtures::compress(sample(), wrapper);
    EXPECT_TRUE(looksCompressed(packed.data(), packed.size()));
    std::string error;
    const std::optional<std::vector<uint8_t>> out = inflateStream(packed.data(), packed.size(), error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(*out, sample());
  }
}

TEST(InflateTest, BrokenStreamsFailWithAReason) {
  const std::vector<uint8_t> packed = particle_fixtures::compress(sample(), particle_fixtures::Wrapper::Gzip);
  std::vector<uint8_t> truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  std::vector<uint8_t> scrambled = packed;
  // Starts after the ten-byte gzip header, so the stream is still recognised as gzip and the
  // damage lies in what follows.
  for (size_t i = 10; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5a;
  const struct {
    const char* name;
    std::vector<uint8_t> data;
    size_t limit;
    const char* reason;
  } cases[] = {
      {"truncated", truncated, 64u << 20, "cut short"},
      {"scrambled", scrambled, 64u << 20, "broken"},
      {"not compressed", bytesOf("plain text, no header"), 64u << 20, "broken"},
      {"empty", {}, 64u << 20, "no compressed data"},
      {"beyond the limit", packed, 1000, "larger than 1000"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(inflateStream(c.data.data(), c.data.size(), error, c.limit)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// Pictures stored without compression must not be taken for streams, and a single byte is too
// short to decide on.
TEST(InflateTest, RecognisesCompressedHeaders) {
  const std::vector<uint8_t> png = particle_fixtures::pngOfColour(1, 1, 1, 2, 3);
  const struct {
    const char* name;
    std::vector<uint8_t> data;
    bool compressed;
  } cases[] = {
      {"gzip", {0x1f, 0x8b, 0x08, 0x00}, true},
      {"zlib", {0x78, 0x9c, 0x00}, true},
      {"zlib best", {0x78, 0xda, 0x00}, true},
      {"png", png, false},
      {"jpeg", {0xff, 0xd8, 0xff, 0xe0}, false},
      {"one byte", {0x1f}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(looksCompressed(c.data.data(), c.data.size()), c.compressed) << c.name;
}

}  // namespace
}  // namespace engine
