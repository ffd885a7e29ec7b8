/*
 * Checks how a promotion reply's raw bytes become a name and a package, and which names are fit to
 * show, without a game or a server. A table of bodies goes through parsePromoReply one at a time,
 * and both resulting fields are compared. The parser works by byte position and not as JSON, so
 * many bodies are malformed on purpose and their expected results follow from counting bytes. A
 * second table tests gameNameProblem, whose empty result means the name is usable.
 */
#include "screens/PromoReply.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Both ends are included, and the int counter lets a range ending at 255 finish.
std::string byteRange(int first, int last) {
  std::string bytes;
  for (int b = first; b <= last; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

std::string allByteValues(int repeats) {
  std::string bytes;
  for (int r = 0; r < repeats; ++r) bytes += byteRange(0, 255);
  return bytes;
}

std::string reply(const std::string& name, const std::string& package) {
  return "{\"Name\":\"" + name + "\",\"Package\":\"" + package + "\"}";
}

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Bodies and results are std::string because some hold zero bytes, which a C string could not
// carry.
struct ParseCase {
  const char* name;
  std::string body;
  std::string gameName;
  std::string package;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

std::vector<ParseCase> parseCases() {
  // Positions count from 1. For the good reply, the name and its closing quote and comma are
  // collected from byte 10, then the last two bytes are dropped. The package starts two bytes
  // after the first colon past byte 9, which skips its opening quote, and loses the final quote
  // and brace.
  return {
      {"GoodReply", reply("Trobix Game", "com.trobix.game"), "Trobix Game", "com.trobix.game"},
      {"ElevenLetterNameAtBytesTenToTwenty", reply("Abcdefghijk", "com.a.b"), "Abcdefghijk", "com.a.b"},
      {"OneLetterName", reply("A", "p.q"), "A", "p.q"},
      {"UnicodeNameKeepsItsBytes", reply("\xc3\x84rzte Spiel", "com.a.b"), "\xc3\x84rzte Spiel", "com.a.b"},
      // No comma among bytes 10 to 46: 37 bytes are collected and the last two dropped.
      {"NameWithoutCommaIsBytesTenToFortyFour", "{\"Name\":\"" + kLetters.substr(0, 42) + "\" \"Package\":\"com.a.b\"}",
       kLetters.substr(0, 35), "com.a.b"},
      {"CommaAtByteFortySixEndsTheName", reply(kLetters.substr(0, 35), "com.a.b"), kLetters.substr(0, 35), "com.a.b"},
      {"CommaAtByteFortySevenIsTooLate", reply(kLetters.substr(0, 36), "com.a.b"), kLetters.substr(0, 35), "com.a.b"},
      {"ColonsInTheFirstNineBytesAreIgnored", "{\"Na:e:\":Game\",\"Package\":\"com.a.b\"}", "Game", "com.a.b"},
      // Read by position: a colon inside the name already starts the package.
      {"ColonInsideTheNameStartsThePackage", reply("Game: Two", "com.a.b"), "Game: Two",
       "Two\",\"Package\":\"com.a.b"},
      {"NoColonAfterTheNameGivesNoPackage", "{\"Name\":\"Game\",\"Package\"}", "Game", ""},
      {"ColonIsTheLastByte", "{\"Name\":\"Game\",:", "Game", ""},
      {"ThreeBytesAfterTheColonKeepOne", "{\"Name\":\"Game\",:\"abc", "Game", "a"},
      {"EmptyBody", "", "", ""},
      {"ShortBody", "{}", "", ""},
      {"NineFramingBytesOnly", "{\"Name\":\"", "", ""},
      {"TenBytesGiveNoName", "{\"Name\":\"A", "", ""},
      // Bytes b sit at position b + 1: the comma (44) ends the name at 45, the colon (58) at 59
      // starts the package, kept from byte 60 on.
      {"BinaryBody", allByteValues(2), byteRange(9, 42), byteRange(60, 255) + byteRange(0, 253)},
      {"ZerosOnly", std::string(64, '\0'), std::string(35, '\0'), ""},
  };
}

class PromoReplyParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PromoReplyParseTest, ReadsNameAndPackageByPosition) {
  const ParseCase& c = GetParam();
  const PromoOffer offer = parsePromoReply(c.body);
  EXPECT_EQ(offer.name, c.gameName);
  EXPECT_EQ(offer.package, c.package);
}

INSTANTIATE_TEST_SUITE_P(Replies, PromoReplyParseTest, ::testing::ValuesIn(parseCases()),
                         [](const ::testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

TEST(PromoReplyTest, GameNameProblemRefusesEmptyAndControlBytes) {
  struct Case {
    std::string name;
    bool usable;
  };
  // Bytes from 0x80 up must pass, though they are negative where char is signed, so a plain "less
  // than space" test would wrongly refuse the accented name. The name with a zero byte needs its
  // explicit length of 4, or it would end after the G.
  const Case cases[] = {
      {"Trobix Game", true},  {"A", true},          {"\xc3\x84rzte", true}, {"", false},
      {"Ga\x01me", false},    {"Game\n", false},    {"\x7f", false},        {std::string("G\0me", 4), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gameNameProblem(c.name).empty(), c.usable);
  }
}

}  // namespace
