#pragma once

#include "engine/base/String.h"

// A text held in an engine object.
class VynString : public engine::String {
 public:
  using engine::String::String;
  // printf-style; autoreleased.
  static VynString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // A new string owned by the caller (not autoreleased).
  static VynString* string(const char* text) { return new VynString(text ? text : ""); }
  const char* fetchstring() const { return c_str(); }
  void applystring(const char* text) { setText(text ? text : ""); }
};
