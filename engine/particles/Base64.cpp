/*
 * Decodes base64 by shifting 6-bit digits into an accumulator and writing three bytes for every
 * four digits. Leftover digits are settled after the loop, and one bad character discards the
 * whole result.
 */
#include "engine/particles/Base64.h"

namespace engine {
namespace {

int digitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;  // digits in `bits`
  bool padding = false;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const int value = digitValue(c);
    // After the first '=' only more '=' or white space may follow, so two padded texts joined
    // together are refused.
    if (value < 0 || padding) return std::nullopt;
    // "TWFu" has the digits 19, 22, 5 and 46, which make 0x4D616E, the bytes of "Man".
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      out.push_back(static_cast<uint8_t>(bits >> 16));
      out.push_back(static_cast<uint8_t>(bits >> 8));
      out.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // A final group of one digit carries less than a byte.
  if (count == 1) return std::nullopt;
  // Two digits hold 12 bits, one byte and 4 filler bits: "TQ" gives 1232, and 1232 >> 4 is 77,
  // 'M'. Three digits hold 18 bits, two bytes and 2 filler bits.
  if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
  if (count == 3) {
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  }
  return out;
}

}  // namespace engine
