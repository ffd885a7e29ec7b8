/*
 * Builds a store link from a package name that passes a byte-by-byte check, so no other characters
 * reach the URL.
 */
#include "screens/StoreLink.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSegmentByte(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

bool isApplicationId(const std::string& package) {
  if (package.empty() || package.size() > kMaxApplicationIdLength) return false;
  std::size_t segments = 0;
  bool atSegmentStart = true;
  for (char c : package) {
    if (atSegmentStart) {
      if (!isLetter(c)) return false;
      ++segments;
      atSegmentStart = false;
    } else if (c == '.') {
      atSegmentStart = true;
    } else if (!isSegmentByte(c)) {
      return false;
    }
  }
  // A trailing dot leaves atSegmentStart set, so "com.x." fails here; "game" fails with one
  // segment.
  return !atSegmentStart && segments >= 2;
}

std::string storeUrlFor(const std::string& package) {
  if (!isApplicationId(package)) return std::string();
  return "market://details?id=" + package;
}
