#pragma once

#include <string>

// The game the cross-promotion service advertises.
struct PromoOffer {
  std::string name;
  std::string package;
};

// Reads the service's reply by byte position, not as a named format. The reply is laid out as
// nine framing bytes, the name, a closing quote and a comma, a key ending in a colon and an
// opening quote, the package and two closing bytes, e.g. {"Name":"Game","Package":"com.x.y"}.
//
// Counting bytes from 1: the name collects bytes 10 to 46 and ends after the first comma among
// them; the package starts at the first colon after byte 9 and collects everything from the
// second byte after that colon to the end. Both then lose their last two bytes (the quote and
// comma after the name, the two closing bytes after the package); fewer than two leave it empty.
PromoOffer parsePromoReply(const std::string& body);

// Why a parsed name cannot be the title of an offer; empty when it can. A name must hold at
// least one byte and no control byte (binary replies are refused this way).
std::string gameNameProblem(const std::string& name);
