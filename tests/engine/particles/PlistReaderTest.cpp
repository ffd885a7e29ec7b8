/*
 * Feeds property list documents held in strings to readPlist and checks the tree or the error that
 * comes back. Accepted bodies are wrapped by document(), parsed by read() and flattened by
 * describe(), so one string comparison covers types, values, nesting and entry order at once.
 * Refused documents must give no value and an error containing an expected fragment. The last two
 * tests skip the parser and query PlistValue objects built in code.
 */
#include "engine/particles/PlistReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "engine/support/CaseName.h"

namespace engine {
namespace {

// A compact text form of a value, to compare whole trees at once.
std::string describe(const PlistValue& value) {
  // Scalars and arrays return from inside the switch; Dict breaks out to the code after it, so the
  // function also ends in a return for the compiler.
  switch (value.type()) {
    case PlistValue::Type::String: return "\"" + value.text() + "\"";
    // A boolean reads as 1 or 0. The fallback of -1 would show up as true, not as false.
    case PlistValue::Type::Boolean: return value.number(-1) != 0 ? "true" : "false";
    // The cast drops the decimals that to_string would print for a double, so 771 becomes i771 and
    // not i771.000000.
    case PlistValue::Type::Integer: return "i" + std::to_string(static_cast<long long>(value.number(0)));
    case PlistValue::Type::Real: {
      // %g prints at most six significant digits, so 32 characters are ample: -12.5 gives r-12.5
      // and 2.5e2 gives r250. Reals that differ only beyond the sixth digit look equal here.
      char text[32];
      std::snprintf(text, sizeof text, "r%g", value.number(0));
      return text;
    }
    case PlistValue::Type::Array: {
      std::string out = "[";
      // The opening bracket alone makes the size 1, so the first item gets no comma and later ones
      // do: [i1,"x",true].
      for (const PlistValue& item : value.items()) out += (out.size() > 1 ? "," : "") + describe(item);
      return out + "]";
    }
    case PlistValue::Type::Dict: break;
  }
  // Entries are written in the order entries() yields them, without sorting, so a changed order
  // changes the text: {b:r1,a:i2} is not {a:i2,b:r1}.
  std::string out = "{";
  for (const auto& [key, item] : value.entries()) out += (out.size() > 1 ? "," : "") + key + ":" + describe(item);
  return out + "}";
}

// The body goes in unchecked, which lets the refused cases pass an empty or unclosed one.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>\n";
}

// The size is passed along with the pointer, so text with a zero byte in the middle is handed over
// whole.
std::optional<PlistValue> read(const std::string& text, std::string& error) {
  return readPlist(text.data(), text.size(), error);
}

// The body is just what stands inside the plist element, and expected is in the notation of
// describe().
struct GoodCase {
  // Becomes part of the GoogleTest test name, so it must be unique in its table and hold no spaces
  // or punctuation.
  std::string name;
  std::string body;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class PlistReaderGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(PlistReaderGoodTest, ReadsTheValue) {
  std::string error;
  const std::optional<PlistValue> value = read(document(GetParam().body), error);
  // Must be an ASSERT: the next line dereferences the optional.
  ASSERT_TRUE(value) << error;
  EXPECT_EQ(describe(*value), GetParam().expected);
}

// A repeated key leaves one entry with the later value, so k set to 1 and then 2 reads {k:i2}.
// Spaces around a number are accepted, as in the real that gives r250.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlistReaderGoodTest,
    ::testing::Values(
        GoodCase{"String", "<string>water.png</string>", "\"water.png\""},
        GoodCase{"EmptyString", "<string/>", "\"\""},
        GoodCase{"StringWithEntities", "<string>a &lt;b&gt; &amp; c</string>", "\"a <b> & c\""},
        GoodCase{"Real", "<real>-12.5</real>", "r-12.5"},
        GoodCase{"RealWithExponentAndSpaces", "<real> 2.5e2 </real>", "r250"},
        GoodCase{"Integer", "<integer>771</integer>", "i771"},
        GoodCase{"NegativeInteger", "<integer>-1</integer>", "i-1"},
        GoodCase{"True", "<true/>", "true"},
        GoodCase{"False", "<false/>", "false"},
        GoodCase{"EmptyDict", "<dict/>", "{}"},
        GoodCase{"EmptyArray", "<array></array>", "[]"},
        GoodCase{"MixedArray", "<array><integer>1</integer><string>x</string><true/></array>", "[i1,\"x\",true]"},
        GoodCase{"DictKeepsFileOrder",
                 "<dict><key>b</key><real>1</real><key>a</key><integer>2</integer></dict>", "{b:r1,a:i2}"},
        GoodCase{"NestedDicts",
                 "<dict><key>outer</key><dict><key>inner</key><dict><key>leaf</key><false/></dict></dict></dict>",
                 "{outer:{inner:{leaf:false}}}"},
        GoodCase{"DictsInArrays", "<array><dict><key>k</key><string>v</string></dict><array/></array>",
                 "[{k:\"v\"},[]]"},
        GoodCase{"RepeatedKeyKeepsTheLast",
                 "<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>", "{k:i2}"},
        GoodCase{"CommentsAndWhiteSpaceAreSkipped",
                 "\n<!-- made by hand -->\n<dict>\n\t<key>k</key>\n\t<!-- value -->\n\t<real>3</real>\n</dict>\n",
                 "{k:r3}"}),
    testing::caseName<GoodCase>);

struct BadCase {
  std::string name;
  std::string text;  // the whole file
  // Matched as a substring, so the rest of the message can be reworded without touching the table.
  std::string reason;  // part of the error
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class PlistReaderBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlistReaderBadTest, RefusesWithAReason) {
  std::string error;
  EXPECT_FALSE(read(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Opening and closing tags balance, so the XML stays well formed and depth is the one thing left
// to refuse.
std::string deeplyNested(int depth) {
  std::string body;
  for (int i = 0; i < depth; ++i) body += "<array>";
  for (int i = 0; i < depth; ++i) body += "</array>";
  return document(body);
}

// The binary case gives its length, 12, because building the string from the literal alone would
// stop at the zero byte. Twenty nines exceed a 64-bit integer and get the same reason as a
// fraction. With two keys in a row the error names the first, the one left without a value.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlistReaderBadTest,
    ::testing::Values(BadCase{"Empty", "", "empty"},
                      BadCase{"NotXml", "this is not a property list", "bad XML"},
                      BadCase{"UnclosedElement", document("<dict><key>k</key><real>1</real>"), "bad XML"},
                      BadCase{"Binary", std::string("bplist00\x01\x02\x00\xff", 12), "bad XML"},
                      BadCase{"NoPlistElement", "<dict><key>k</key><real>1</real></dict>", "no <plist>"},
                      BadCase{"EmptyPlist", document(""), "holds no value"},
                      BadCase{"UnknownElement", document("<date>2012-01-01T00:00:00Z</date>"), "unknown element <date>"},
                      BadCase{"KeyWithoutValue", document("<dict><key>k</key></dict>"), "key \"k\" has no value"},
                      BadCase{"TwoKeysInARow", document("<dict><key>a</key><key>b</key><real>1</real></dict>"),
                              "key \"a\" has no value"},
                      BadCase{"ValueWithoutKey", document("<dict><real>1</real></dict>"), "where a <key> belongs"},
                      BadCase{"RealNotANumber", document("<real>fast</real>"), "is not a number"},
                      BadCase{"EmptyReal", document("<real></real>"), "is not a number"},
                      BadCase{"IntegerWithFraction", document("<integer>1.5</integer>"), "not a whole number"},
                      BadCase{"IntegerOverflow", document("<integer>99999999999999999999</integer>"),
                              "not a whole number"},
                      BadCase{"NestedFailureReachesTheTop",
                              document("<dict><key>a</key><array><real>x</real></array></dict>"), "is not a number"},
                      BadCase{"TooDeep", deeplyNested(200), "nested too deeply"}),
    testing::caseName<BadCase>);

// The fallback 99 equals none of the real values in the table, so getting 99 proves the value was
// not numeric. The entire string must be a number: " 12.5 " gives 12.5, but "12 apples" falls back
// instead of giving 12.
TEST(PlistValueTest, NumbersComeFromEveryNumericTypeAndFromNumericStrings) {
  struct Case {
    const char* name;
    PlistValue value;
    double expected;
  };
  const Case cases[] = {
      {"real", PlistValue::real(2.5), 2.5},
      {"integer", PlistValue::integer(-7), -7},
      {"true", PlistValue::boolean(true), 1},
      {"false", PlistValue::boolean(false), 0},
      {"numeric string", PlistValue::string(" 12.5 "), 12.5},
      {"word", PlistValue::string("twelve"), 99},
      {"number then word", PlistValue::string("12 apples"), 99},
      {"empty string", PlistValue::string(""), 99},
      {"dict", PlistValue::dict(), 99},
      {"array", PlistValue::array(), 99},
  };
  // Exact comparison works because 2.5 and 12.5 have exact binary forms.
  for (const Case& c : cases) EXPECT_EQ(c.value.number(99), c.expected) << c.name;
}

TEST(PlistValueTest, FindLooksOnlyIntoDictionaries) {
  PlistValue dict = PlistValue::dict();
  dict.set("k", PlistValue::integer(1));
  ASSERT_NE(dict.find("k"), nullptr);
  EXPECT_EQ(dict.find("k")->number(0), 1);
  EXPECT_EQ(dict.find("missing"), nullptr);
  // The array holds a string equal to the key searched for, so a find that matched items by
  // content would fail here.
  PlistValue array = PlistValue::array();
  array.append(PlistValue::string("k"));
  EXPECT_EQ(array.find("k"), nullptr);
  EXPECT_EQ(PlistValue::string("k").find("k"), nullptr);
}

}  // namespace
}  // namespace engine
