#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share.

// Stops the engine's debug log from writing a line per input (it would slow the run down
// and bury the sanitizer's report).
void silenceEngineLog();

// A check on what a reader produced; a failure aborts with the message, so libFuzzer keeps
// the input like any crash.
void fuzzCheck(bool condition, const char* message);

inline std::string asText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
