#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// The bytes of an input the fuzzer found, kept in the sources' fuzz corpus (`name` as in
// "audio/found-....m4a"); empty when the file or the sources (PELLIWIG_SOURCE) are missing.
inline std::vector<uint8_t> fuzzFinding(const std::string& name) {
  const char* source = std::getenv("PELLIWIG_SOURCE");
  if (source == nullptr) return {};
  std::ifstream file(std::string(source) + "/fuzz/corpus/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
