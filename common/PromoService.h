#pragma once

#include <string>

// Where the title screen asks for a game to advertise. The address starts as the build's
// PELLIWIG_PROMO_HOST and a front-end may replace it at run time. With no address, no request
// is sent.
//
// An address is a host name or a dotted IPv4 address, optionally followed by ":PORT"
// (1 to 65535). A host name is one or more dot-separated labels of 1 to 63 letters, digits and
// hyphens, neither starting nor ending with a hyphen, 253 characters at most; a name made only
// of digits and dots must be a full IPv4 address (four numbers 0 to 255, no leading zeros).
// Nothing else is accepted (no IPv6, user, path, query or spaces), so the address can never
// change the shape of the URL it is put into.
bool isValidServiceHost(const std::string& host);

// Replaces the address for the rest of the process; an empty text means no service. An invalid
// address is logged and refused, and the previous one stays. Returns whether it was taken.
bool setPromoServiceHost(const std::string& host);
const std::string& promoServiceHost();

// "http://" + address + "/TrobixService.aspx"; empty when no address is set.
std::string promoServiceUrl();
