/*
 * Formats text in two passes, one to measure and one to write, so no fixed buffer limits the
 * result. The variadic functions wrap that step, and new String objects are handed to the
 * autorelease pool.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
std::string formatStringV(const char* format, va_list args) {
  // Measuring consumes a va_list, so it uses a copy; empty or failed formatting yields empty text.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

String* String::create(const std::string& text) {
  auto* string = new String(text);
  string->autorelease();
  return string;
}

String* String::createWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatStringV(format, args);
  va_end(args);
  return create(text);
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatStringV(format, args);
  va_end(args);
  return text;
}

}  // namespace engine
