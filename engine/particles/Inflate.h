#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whether the bytes start like a gzip or a zlib stream.
bool looksCompressed(const uint8_t* data, size_t size);

// Inflates a gzip or zlib stream (told apart by its header). Nothing, with the reason in
// `error`, for a broken or truncated stream or one that would inflate beyond `limit` bytes.
std::optional<std::vector<uint8_t>> inflateStream(const uint8_t* data, size_t size, std::string& error,
                                                  size_t limit = 64u << 20);

}  // namespace engine
