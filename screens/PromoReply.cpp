#include "screens/PromoReply.h"

namespace {

constexpr std::size_t kLastFramingByte = 9;
constexpr std::size_t kFirstNameByte = 10;
constexpr std::size_t kLastNameByte = 46;
// The colon and the opening quote after it are counted but not kept.
constexpr std::size_t kFirstKeptPackageByte = 3;

void dropLastTwo(std::string& text) { text.erase(text.size() < 2 ? 0 : text.size() - 2); }

}  // namespace

PromoOffer parsePromoReply(const std::string& body) {
  PromoOffer offer;
  bool nameEnded = false;
  bool inPackage = false;
  std::size_t packageBytes = 0;
  for (std::size_t position = 1; position <= body.size(); ++position) {
    const char byte = body[position - 1];
    if (!nameEnded && position >= kFirstNameByte && position <= kLastNameByte) {
      offer.name.push_back(byte);
      nameEnded = byte == ',';
    }
    // Once the name has ended every later byte counts as past the framing.
    const bool pastFraming = nameEnded || position > kLastFramingByte;
    if (inPackage || (byte == ':' && pastFraming)) {
      inPackage = true;
      if (++packageBytes >= kFirstKeptPackageByte) offer.package.push_back(byte);
    }
  }
  dropLastTwo(offer.name);
  dropLastTwo(offer.package);
  return offer;
}

std::string gameNameProblem(const std::string& name) {
  if (name.empty()) return "the reply holds no game name";
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return "the game name holds control bytes";
  }
  return std::string();
}
