/*
 * Escapes a string byte by byte; a newline, for example, comes out as \x0a.
 */
#include "common/PrintableText.h"

std::string printableText(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    // Where char is signed, bytes from 0x80 up are negative and would index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      text.push_back(c);
    } else {
      text += "\\x";
      text.push_back(kHex[byte >> 4]);
      text.push_back(kHex[byte & 0xf]);
    }
  }
  return text;
}
