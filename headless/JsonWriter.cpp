/*
 * Builds JSON in one string, with needComma_ as the only other state: a finished value or closed
 * container sets it, and separate() writes the pending comma before the next item. Nesting is not
 * tracked, so balanced calls are up to the caller.
 */
#include "headless/JsonWriter.h"

#include <cmath>
#include <cstdio>

void JsonWriter::separate() {
  if (needComma_) out_ += ',';
  needComma_ = false;
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += '{';
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += '[';
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
  value(name);
  out_ += ':';
  // value() has just set the flag; left on, it would put a comma after the colon.
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
  separate();
  out_ += '"';
  // Unsigned, so UTF-8 bytes from 0x80 up do not compare below 0x20 and pass through unchanged.
  for (const unsigned char c : text) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out_ += escaped;
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  separate();
  // JSON has no NaN or infinity.
  if (!std::isfinite(number)) {
    out_ += "null";
  } else {
    char buffer[32];
    // Keeps six significant digits: 1234567.0 becomes 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", number);
    out_ += buffer;
  }
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(long long number) {
  separate();
  out_ += std::to_string(number);
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
  needComma_ = true;
  return *this;
}
