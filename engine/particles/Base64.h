#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Decodes standard base64 (A–Z a–z 0–9 + /, '=' padding optional). White space anywhere is
// skipped, as in text wrapped across lines. Nothing for any other character or a dangling digit.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
