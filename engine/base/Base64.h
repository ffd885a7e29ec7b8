#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard base64 (A–Z a–z 0–9 + /), the one codec of the project: the engine reads embedded
// data with it and the asset generator writes that data with it.

// Encodes bytes as one line of digits, '=' padded to a multiple of four.
std::string encodeBase64(std::string_view bytes);
std::string encodeBase64(const std::vector<uint8_t>& bytes);

// Decodes base64 ('=' padding optional). White space anywhere is skipped, as in text wrapped
// across lines. Nothing for any other character or a dangling digit.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
