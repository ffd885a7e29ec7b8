/*
 * Checks that UTF-8 text decodes to the right code points and that a malformed sequence becomes
 * one U+FFFD, however many bytes it spans.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  std::u32string expected;
};

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
  // The z after an escape is not a hex digit, so it ends the escape.
  const Utf8Case cases[] = {
      {"ascii", "Ab 1", U"Ab 1"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
      {"stray continuation", "a\x80z", U"a\uFFFDz"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"cut short at the end", "ok\xE2\x82", U"ok\uFFFD"},
      {"cut short mid-text", "\xE2\x82z", U"\uFFFDz"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
