/*
 * Checks by table that printable ASCII passes unchanged, a backslash is doubled, and other bytes
 * become \x with two lowercase hex digits.
 */
#include "common/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableTextTest, KeepsPrintableAsciiAndEscapesEverythingElse) {
  struct Case {
    // A std::string with an explicit length can hold the zero byte of one case.
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"", ""},
      {"Trobix Game \"1\", {x:y}", "Trobix Game \"1\", {x:y}"},
      {"a\\b", "a\\\\b"},
      {"line\nnext\r\t", "line\\x0anext\\x0d\\x09"},
      {std::string("\0\x1f\x7f\x80\xff", 5), "\\x00\\x1f\\x7f\\x80\\xff"},
      {"\xc3\x84", "\\xc3\\x84"},
      {"\x1b[31m", "\\x1b[31m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(printableText(c.bytes), c.text);
  }
}

}  // namespace
