// The cross-promotion service's reply: parsed by byte position, then the name is vetted and
// the package turned into a store link. Whatever the reply, a store link is either refused or
// made of nothing but the store prefix and an application id.
#include <cstring>

#include "FuzzSupport.h"
#include "common/PrintableText.h"
#include "screens/PromoReply.h"
#include "screens/StoreLink.h"

namespace {

bool isIdByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body = asText(data, size);
  const PromoOffer offer = parsePromoReply(body);
  fuzzCheck(offer.name.size() <= body.size() && offer.package.size() <= body.size(), "parts longer than the reply");
  gameNameProblem(offer.name);

  const std::string url = storeUrlFor(offer.package);
  if (!url.empty()) {
    static const char kPrefix[] = "market://details?id=";
    fuzzCheck(url.compare(0, std::strlen(kPrefix), kPrefix) == 0, "store link without the store prefix");
    const std::string id = url.substr(std::strlen(kPrefix));
    fuzzCheck(id == offer.package, "store link does not carry the package");
    fuzzCheck(id.size() <= kMaxApplicationIdLength, "store link with an over-long id");
    for (char c : id) fuzzCheck(isIdByte(c), "store link with a byte outside an application id");
  }

  for (char c : printableText(body)) {
    const auto byte = static_cast<unsigned char>(c);
    fuzzCheck(byte >= 0x20 && byte < 0x7f, "printable text holds an unprintable byte");
  }
  return 0;
}
