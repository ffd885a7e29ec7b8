/*
 * Collects the variadic arguments into a va_list, from which engine::formatStringV builds the
 * text.
 */
#include "kit/VynString.h"

#include <cstdarg>

VynString* VynString::stringWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  auto* string = new VynString(engine::formatStringV(format, args));
  va_end(args);
  string->autorelease();
  return string;
}
