#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// A small JSON reader for checking the runner's dumps in tests.
struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  std::map<std::string, JsonValue> object;

  const JsonValue& operator[](const std::string& key) const;
  const JsonValue& operator[](size_t index) const;
  bool has(const std::string& key) const { return object.count(key) != 0; }
};

// Throws std::runtime_error on malformed text.
JsonValue parseJson(const std::string& text);
