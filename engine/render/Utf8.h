#pragma once

#include <string>

namespace engine {

// The code points of a UTF-8 string. Malformed sequences (stray continuation bytes, overlong
// forms, surrogates, cut-off sequences) each become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
