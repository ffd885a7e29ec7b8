/*
 * Parses JSON text by recursive descent into a tree of JsonValue. The parsing methods share one
 * position in the text: parseValue picks a branch by the first character, and arrays and objects
 * call it again for their contents. Each method leaves the position just after what it read, and
 * an error throws with that position. Lookups in the finished tree don't throw; they fall back to
 * one shared Null value.
 */
#include "support/JsonReader.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  JsonValue document() {
    JsonValue value = parseValue();
    skipSpace();
    // Without this check, text such as "1 2" would pass as the number 1.
    if (pos_ != text_.size()) fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at " + std::to_string(pos_));
  }
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  // Skips leading whitespace even when the character doesn't match, so a failed attempt can still
  // move the position, though never past a token.
  bool consume(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!consume(c)) fail(std::string("expected '") + c + "'");
  }
  bool literal(const char* word) {
    const std::string w(word);
    // Near the end of the text compare looks at the characters that are left, so a cut-off "tru"
    // fails to match and isn't read out of bounds.
    if (text_.compare(pos_, w.size(), w) == 0) {
      pos_ += w.size();
      return true;
    }
    return false;
  }

  JsonValue parseValue() {
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end");
    JsonValue value;
    const char c = text_[pos_];
    if (c == '{') return parseObject();
    if (c == '[') return parseArray();
    if (c == '"') {
      value.type = JsonValue::Type::String;
      value.string = parseString();
    } else if (literal("true")) {
      value.type = JsonValue::Type::Bool;
      value.boolean = true;
    } else if (literal("false")) {
      value.type = JsonValue::Type::Bool;
    } else if (literal("null")) {
      value.type = JsonValue::Type::Null;
    } else {
      char* end = nullptr;
      value.number = std::strtod(text_.c_str() + pos_, &end);
      // strtod reports the start as the end when it finds no number, which also catches stray
      // characters such as the "]" in "[1,]".
      if (end == text_.c_str() + pos_) fail("bad value");
      pos_ = static_cast<size_t>(end - text_.c_str());
      value.type = JsonValue::Type::Number;
    }
    return value;
  }

  std::string parseString() {
    expect('"');
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\\') {
        if (pos_ >= text_.size()) fail("bad escape");
        const char e = text_[pos_++];
        switch (e) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case 'r': c = '\r'; break;
          case 'u': c = static_cast<char>(std::strtol(text_.substr(pos_, 4).c_str(), nullptr, 16)); pos_ += 4; break;
          default: c = e;
        }
      }
      out += c;
    }
    // The loop stops at a closing quote or at the end of the text; an unterminated string fails
    // here.
    expect('"');
    return out;
  }

  JsonValue parseArray() {
    expect('[');
    JsonValue value;
    value.type = JsonValue::Type::Array;
    // An empty array has to be caught first, because the loop below demands a value before it
    // looks for a comma.
    if (consume(']')) return value;
    do {
      value.array.push_back(parseValue());
    } while (consume(','));
    expect(']');
    return value;
  }

  JsonValue parseObject() {
    expect('{');
    JsonValue value;
    value.type = JsonValue::Type::Object;
    if (consume('}')) return value;
    do {
      skipSpace();
      std::string key = parseString();
      expect(':');
      // A repeated key overwrites the earlier value, so the last one wins.
      value.object[key] = parseValue();
    } while (consume(','));
    expect('}');
    return value;
  }

  // Held by reference, so the text must outlive the parser; parseJson uses up its parser within a
  // single call.
  const std::string& text_;
  size_t pos_ = 0;
};

const JsonValue& missing() {
  // Static, so references handed out by the lookups stay valid after they return.
  static const JsonValue null;
  return null;
}

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
  // A value that isn't an object has an empty map, so a chain of lookups through an absent key
  // ends in Null instead of throwing.
  auto found = object.find(key);
  return found == object.end() ? missing() : found->second;
}

const JsonValue& JsonValue::operator[](size_t index) const { return index < array.size() ? array[index] : missing(); }

JsonValue parseJson(const std::string& text) { return Parser(text).document(); }
