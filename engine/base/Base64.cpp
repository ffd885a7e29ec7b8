/*
 * Converts between bytes and base64 text by gathering bits in an integer: the encoder turns three
 * bytes into four digits, and the decoder does the reverse. The decoder accepts white space and
 * absent padding, but one wrong character rejects the whole text.
 */
#include "engine/base/Base64.h"

namespace engine {
namespace {

// A digit's position here is its value, and digitValue() must keep to the same order.
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

std::string encodeBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 digits.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
    // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended over the other
    // bits. Absent bytes count as zero: "M" (0x4D) gives the digits 19 and 16, hence "TQ==".
    uint32_t bits = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (count > 1) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    if (count > 2) bits |= static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[(bits >> 18) & 63];
    out += kDigits[(bits >> 12) & 63];
    out += count > 1 ? kDigits[(bits >> 6) & 63] : '=';
    out += count > 2 ? kDigits[bits & 63] : '=';
  }
  return out;
}

std::string encodeBase64(const std::vector<uint8_t>& bytes) {
  return encodeBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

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
    // Once '=' has been seen, only more '=' or white space may follow.
    if (value < 0 || padding) return std::nullopt;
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
  // Two digits hold 12 bits: the top 8 are the byte and the low 4 are dropped.
  if (count == 2) out.push_back(static_cast<uint8_t>(bits >> 4));
  // Three digits hold 18 bits: two bytes and 2 spare bits.
  if (count == 3) {
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  }
  return out;
}

}  // namespace engine
