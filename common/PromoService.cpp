/*
 * Keeps the address of the promotion service and builds the request URL from it. The address
 * starts as the one named by the build and can be replaced while running; both pass the same
 * HOST[:PORT] check before they are stored. An empty address is valid and means that there is no
 * service to ask, which callers see as an empty URL.
 */
#include "common/PromoService.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "common/PrintableText.h"
#include "engine/base/Log.h"

// The build names the default address; it is empty when the build asks for none.
#ifndef PELLIWIG_PROMO_HOST
#define PELLIWIG_PROMO_HOST ""
#endif

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlnum(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isAsciiDigit(c)) return false;
  }
  return true;
}

// Keeps empty pieces: "a..b" gives "a", "" and "b", and a trailing dot gives an empty last piece.
// isHostLabel then refuses them.
std::vector<std::string> splitOnDots(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '.') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

bool isHostLabel(const std::string& label) {
  if (label.empty() || label.size() > kMaxLabelLength) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  for (char c : label) {
    if (!isAsciiAlnum(c) && c != '-') return false;
  }
  return true;
}

// The three-digit limit keeps atoi well within range. "255" and "0" pass; "256" and "01" do not.
bool isIpv4Number(const std::string& part) {
  if (!allDigits(part) || part.size() > 3) return false;
  if (part.size() > 1 && part.front() == '0') return false;
  return std::atoi(part.c_str()) <= 255;
}

bool isHostPart(const std::string& host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  const std::vector<std::string> labels = splitOnDots(host);
  // A host made only of numbers must be a full IPv4 address, so "1.2.3" is refused, while
  // "1.2.3.a" passes as a name.
  bool numeric = true;
  for (const std::string& label : labels) {
    if (!isHostLabel(label)) return false;
    numeric = numeric && allDigits(label);
  }
  if (!numeric) return true;
  if (labels.size() != 4) return false;
  for (const std::string& label : labels) {
    if (!isIpv4Number(label)) return false;
  }
  return true;
}

// An empty port fails in allDigits, and five digits always fit a long. Leading zeros are allowed:
// "00080" counts as 80.
bool isPortPart(const std::string& port) {
  if (!allDigits(port) || port.size() > 5) return false;
  const long value = std::strtol(port.c_str(), nullptr, 10);
  return value >= 1 && value <= 65535;
}

std::string defaultHost() {
  const std::string built = PELLIWIG_PROMO_HOST;
  if (built.empty() || isValidServiceHost(built)) return built;
  engine::log("promotion: the built-in service address \"%s\" is not HOST[:PORT]; no request will be sent",
              printableText(built).c_str());
  return std::string();
}

std::string& currentHost() {
  // Set up on first use, so the built-in address is checked, and a bad one logged, at most once.
  static std::string host = defaultHost();
  return host;
}

}  // namespace

bool isValidServiceHost(const std::string& host) {
  const std::size_t colon = host.find(':');
  if (colon == std::string::npos) return isHostPart(host);
  // Splits at the first colon. A second one lands in the port part and fails the digit test, so
  // IPv6 addresses are refused.
  return isHostPart(host.substr(0, colon)) && isPortPart(host.substr(colon + 1));
}

// An empty string is accepted and switches requests off. A refused address leaves the current one
// unchanged.
bool setPromoServiceHost(const std::string& host) {
  if (!host.empty() && !isValidServiceHost(host)) {
    engine::log("promotion: refusing service address \"%s\": it is not HOST[:PORT]", printableText(host).c_str());
    return false;
  }
  currentHost() = host;
  return true;
}

const std::string& promoServiceHost() { return currentHost(); }

std::string promoServiceUrl() {
  const std::string& host = currentHost();
  if (host.empty()) return std::string();
  return "http://" + host + "/TrobixService.aspx";
}
