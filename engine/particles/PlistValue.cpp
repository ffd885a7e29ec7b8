/*
 * Stores and looks up property list values. Reals, integers and booleans share one double, so
 * number() can return them directly and parses only strings.
 */
#include "engine/particles/PlistValue.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

PlistValue PlistValue::string(std::string text) {
  PlistValue value(Type::String);
  value.text_ = std::move(text);
  return value;
}

PlistValue PlistValue::real(double number) {
  PlistValue value(Type::Real);
  value.number_ = number;
  return value;
}

PlistValue PlistValue::integer(long long number) {
  PlistValue value(Type::Integer);
  // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
  value.number_ = static_cast<double>(number);
  return value;
}

PlistValue PlistValue::boolean(bool flag) {
  PlistValue value(Type::Boolean);
  value.number_ = flag ? 1 : 0;
  return value;
}

double PlistValue::number(double fallback) const {
  if (isNumber()) return number_;
  if (type_ != Type::String || text_.empty()) return fallback;
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text_.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
  // Trailing white space was skipped above, so "12 " gives 12, while "12px" and the overflowing
  // "1e999" give the fallback.
  if (errno != 0 || end == text_.c_str() || *end != '\0' || !std::isfinite(parsed)) return fallback;
  return parsed;
}

// Searches in order. The pointer leads into entries_, so adding a key may invalidate it.
const PlistValue* PlistValue::find(const std::string& key) const {
  if (type_ != Type::Dict) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void PlistValue::set(const std::string& key, PlistValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      // The replaced value keeps the first occurrence's place in the order.
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

}  // namespace engine
