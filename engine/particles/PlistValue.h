#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One value of an XML property list: a dictionary, an array, a string, a real, an integer or a
// boolean. Dictionaries keep their keys in file order; a repeated key keeps its last value.
class PlistValue {
 public:
  enum class Type { Dict, Array, String, Real, Integer, Boolean };
  using Entry = std::pair<std::string, PlistValue>;

  PlistValue() = default;  // an empty dictionary
  static PlistValue dict() { return PlistValue(Type::Dict); }
  static PlistValue array() { return PlistValue(Type::Array); }
  static PlistValue string(std::string text);
  static PlistValue real(double value);
  static PlistValue integer(long long value);
  static PlistValue boolean(bool value);

  Type type() const { return type_; }
  bool isDict() const { return type_ == Type::Dict; }
  bool isArray() const { return type_ == Type::Array; }
  bool isNumber() const { return type_ == Type::Real || type_ == Type::Integer || type_ == Type::Boolean; }

  // The text of a string; empty for every other type.
  const std::string& text() const { return text_; }
  // Reals, integers and booleans (1 or 0) as a number; a string that holds a number
  // counts too. `fallback` for anything else.
  double number(double fallback) const;

  // --- dictionaries ---------------------------------------------------------------------
  // The value of `key`, or null (also when this is not a dictionary).
  const PlistValue* find(const std::string& key) const;
  // Sets `key`, replacing an earlier value of the same key.
  void set(const std::string& key, PlistValue value);
  const std::vector<Entry>& entries() const { return entries_; }

  // --- arrays ---------------------------------------------------------------------------
  void append(PlistValue value) { items_.push_back(std::move(value)); }
  const std::vector<PlistValue>& items() const { return items_; }

 private:
  explicit PlistValue(Type type) : type_(type) {}

  Type type_ = Type::Dict;
  std::string text_;
  double number_ = 0;
  std::vector<Entry> entries_;
  std::vector<PlistValue> items_;
};

}  // namespace engine
