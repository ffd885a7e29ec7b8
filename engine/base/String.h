#pragma once

#include <cstdarg>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A reference-counted piece of text, for APIs that pass objects around.
class String : public Ref {
 public:
  explicit String(std::string text = std::string()) : text_(std::move(text)) {}
  static String* create(const std::string& text);
  // printf-style formatting; the result is autoreleased.
  static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

  const std::string& text() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  void setText(const std::string& text) { text_ = text; }

 private:
  std::string text_;
};

// printf-style formatting into a std::string of any length.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* format, va_list args);

}  // namespace engine
