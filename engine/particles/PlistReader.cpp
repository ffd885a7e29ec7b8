/*
 * Turns the text of an XML property list into a tree of PlistValue. readPlist lets pugixml parse
 * the buffer, finds the first element inside <plist> and hands it to a Reader, whose value() calls
 * itself through dict() and array() for nested containers. The first failure writes its reason to
 * the caller's error string and comes back as an empty optional through every level, so no partial
 * tree is returned. On success the error string is left as it was.
 */
#include "engine/particles/PlistReader.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Nested containers deeper than this are refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Used to step over nodes that are not tags, such as stray text between elements.
bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// The element's text without surrounding white space.
std::string trimmedText(const pugi::xml_node& node) {
  std::string text = node.text().get();
  const char* space = " \t\r\n";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// strtod must consume the whole text, so "1.5x" fails. Empty text is refused first because it
// would otherwise pass as 0, and the finite test turns away "inf" and "nan", which strtod accepts.
// `out` may be written even on failure.
bool parseReal(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0' && std::isfinite(out);
}

// Base 10 is fixed, so "010" is 10 and "0x10" fails at the x. A number too large for long long
// sets errno and fails.
bool parseInteger(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}

  std::optional<PlistValue> value(const pugi::xml_node& node, int depth) {
    // The top value has depth 0, so depth 64 still passes and 65 fails, for plain values as well
    // as containers.
    if (depth > kMaxDepth) return fail("containers nested too deeply");
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return dict(node, depth);
    if (std::strcmp(name, "array") == 0) return array(node, depth);
    // Strings keep their surrounding white space, unlike numbers.
    if (std::strcmp(name, "string") == 0) return PlistValue::string(node.text().get());
    if (std::strcmp(name, "true") == 0) return PlistValue::boolean(true);
    if (std::strcmp(name, "false") == 0) return PlistValue::boolean(false);
    if (std::strcmp(name, "real") == 0) {
      double number = 0;
      if (!parseReal(trimmedText(node), number)) return fail("<real> \"" + trimmedText(node) + "\" is not a number");
      return PlistValue::real(number);
    }
    if (std::strcmp(name, "integer") == 0) {
      long long number = 0;
      if (!parseInteger(trimmedText(node), number)) {
        return fail("<integer> \"" + trimmedText(node) + "\" is not a whole number");
      }
      return PlistValue::integer(number);
    }
    // Names must match exactly, including case. Other elements, <date> and <data> among them, fail
    // the whole read.
    return fail(std::string("unknown element <") + name + ">");
  }

 private:
  // Reads children in pairs, a <key> and then the next element as its value. Two keys in a row are
  // an error, not an empty value.
  std::optional<PlistValue> dict(const pugi::xml_node& node, int depth) {
    PlistValue result = PlistValue::dict();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (!isElement(child)) continue;
      if (std::strcmp(child.name(), "key") != 0) {
        return fail(std::string("<") + child.name() + "> in a <dict> where a <key> belongs");
      }
      const std::string key = child.text().get();
      pugi::xml_node valueNode = child.next_sibling();
      while (valueNode && !isElement(valueNode)) valueNode = valueNode.next_sibling();
      if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) return fail("key \"" + key + "\" has no value");
      std::optional<PlistValue> item = value(valueNode, depth + 1);
      if (!item) return std::nullopt;
      result.set(key, std::move(*item));
      // Moves on to the value, so the loop's own step lands after it; otherwise the value would be
      // read as a misplaced key.
      child = valueNode;
    }
    return result;
  }

  std::optional<PlistValue> array(const pugi::xml_node& node, int depth) {
    PlistValue result = PlistValue::array();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (!isElement(child)) continue;
      std::optional<PlistValue> item = value(child, depth + 1);
      if (!item) return std::nullopt;
      result.append(std::move(*item));
    }
    return result;
  }

  // Returns the empty optional so that callers can record the reason and leave in one statement.
  std::optional<PlistValue> fail(const std::string& reason) {
    error_ = reason;
    return std::nullopt;
  }

  std::string& error_;
};

}  // namespace

std::optional<PlistValue> readPlist(const char* data, size_t size, std::string& error) {
  if (!data || size == 0) {
    error = "the file is empty";
    return std::nullopt;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto);
  if (!parsed) {
    error = std::string("bad XML at byte ") + std::to_string(parsed.offset) + ": " + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = document.child("plist");
  if (!root) {
    error = "no <plist> element";
    return std::nullopt;
  }
  // Only the first element counts; later ones inside <plist> are ignored.
  pugi::xml_node top = root.first_child();
  while (top && !isElement(top)) top = top.next_sibling();
  if (!top) {
    error = "the <plist> holds no value";
    return std::nullopt;
  }
  // The result holds its own strings, so it outlives the XML document destroyed on return.
  return Reader(error).value(top, 0);
}

}  // namespace engine
