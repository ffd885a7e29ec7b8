#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/particles/PlistValue.h"

namespace engine {

// Reads an XML property list (<plist> holding one value; dict, key, array, string, real,
// integer, true and false). Returns the top value, or nothing with the reason in `error`
// (bad XML, a missing <plist>, an unknown element, a number that does not parse, a key
// without a value).
std::optional<PlistValue> readPlist(const char* data, size_t size, std::string& error);

}  // namespace engine
