/*
 * Reads a script line by line into commands, using a table that says what arguments each command
 * word takes. A line loses its comment, is split at white space, is checked against its table
 * entry and only then is added. `units` changes how coordinates on later lines are converted, so
 * the order of lines matters. The first wrong line ends the parse with `error` set, and the
 * commands before it stay in the result.
 */
#include "headless/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The message for a bad surface spells out 16 and 8192, so change it together with these limits.
constexpr double kSmallestSurface = 16;
constexpr double kLargestSurface = 8192;

// With `takesFile` set, a command takes exactly one word and the number counts are not read. Twice
// `coordinatePairs` must not exceed `minNumbers`, because the conversion indexes the numbers
// without a check.
struct Syntax {
  Kind kind;
  size_t minNumbers;
  size_t maxNumbers;
  bool takesFile;
  size_t coordinatePairs;  // how many leading (x, y) pairs convert with `units`
};

const std::map<std::string, Syntax>& syntaxTable() {
  static const std::map<std::string, Syntax> table = {
      {"units", {Kind::Units, 0, 0, true, 0}},      {"wait", {Kind::Wait, 1, 1, false, 0}},
      {"down", {Kind::Down, 2, 3, false, 1}},       {"move", {Kind::Move, 2, 3, false, 1}},
      {"up", {Kind::Up, 2, 3, false, 1}},           {"cancel", {Kind::Cancel, 2, 3, false, 1}},
      {"tap", {Kind::Tap, 2, 2, false, 1}},
      {"drag", {Kind::Drag, 5, 5, false, 2}},       {"back", {Kind::Back, 0, 0, false, 0}},
      {"glide", {Kind::Glide, 5, 5, false, 2}},
      {"background", {Kind::Background, 0, 0, false, 0}}, {"foreground", {Kind::Foreground, 0, 0, false, 0}},
      {"surface", {Kind::Surface, 2, 2, false, 0}},
      {"shot", {Kind::Shot, 0, 0, true, 0}},        {"dump", {Kind::Dump, 0, 0, true, 0}},
  };
  return table;
}

// The whole word must be a finite number: "12px" stops short of the end, "inf" and "nan" are not
// finite, and 1e999 sets errno, which strtod does not clear by itself. Without the first check an
// empty word would read as 0.
bool parseNumber(const std::string& word, double& value) {
  if (word.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(value);
}

std::string lineError(int line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

}  // namespace

ScriptParseResult parseScript(const std::string& text, float windowWidth, float windowHeight) {
  ScriptParseResult result;
  bool referenceUnits = false;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    // Blank and comment lines count too, so an error names the line an editor shows.
    ++lineNumber;
    // The cut falls at the first '#' wherever it stands, so a file name cannot hold one, nor a
    // space.
    const auto hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.empty()) continue;

    auto found = syntaxTable().find(tokens[0]);
    if (found == syntaxTable().end()) {
      result.error = lineError(lineNumber, "unknown command \"" + tokens[0] + "\"");
      return result;
    }
    const Syntax& syntax = found->second;
    ScriptCommand command{syntax.kind, lineNumber, {}, 0, {}};
    const size_t arguments = tokens.size() - 1;
    if (syntax.takesFile) {
      if (arguments != 1) {
        result.error = lineError(lineNumber, tokens[0] + " takes one argument");
        return result;
      }
      command.file = tokens[1];
      if (syntax.kind == Kind::Units) {
        if (command.file != "points" && command.file != "ref") {
          result.error = lineError(lineNumber, "units must be \"points\" or \"ref\"");
          return result;
        }
        referenceUnits = command.file == "ref";
      }
      // `units` is added as well, though its work is done here and the player passes over it.
      result.commands.push_back(command);
      continue;
    }
    if (arguments < syntax.minNumbers || arguments > syntax.maxNumbers) {
      result.error = lineError(lineNumber, tokens[0] + " takes " + std::to_string(syntax.minNumbers) +
                                               (syntax.maxNumbers > syntax.minNumbers
                                                    ? " to " + std::to_string(syntax.maxNumbers)
                                                    : std::string()) +
                                               " numbers");
      return result;
    }
    for (size_t i = 1; i < tokens.size(); ++i) {
      double value = 0;
      if (!parseNumber(tokens[i], value)) {
        result.error = lineError(lineNumber, "bad number \"" + tokens[i] + "\"");
        return result;
      }
      command.numbers.push_back(value);
    }
    const bool takesId = syntax.kind == Kind::Down || syntax.kind == Kind::Move || syntax.kind == Kind::Up ||
                         syntax.kind == Kind::Cancel;
    const bool hasId = takesId &&
                       command.numbers.size() == 3;
    // `down 10 20 1` keeps 10 and 20 as numbers and moves 1 into the id, so the player finds only
    // coordinates there. Without a third number the id stays 0.
    if (hasId) {
      const double id = command.numbers.back();
      if (id < 0 || id != std::floor(id) || id > 1000) {
        result.error = lineError(lineNumber, "a touch id is a whole number from 0 to 1000");
        return result;
      }
      command.touchId = static_cast<int>(id);
      command.numbers.pop_back();
    }
    // The player casts these sides to int, so fractions and sizes out of range are stopped here.
    if (syntax.kind == Kind::Surface) {
      for (const double side : command.numbers) {
        if (side != std::floor(side) || side < kSmallestSurface || side > kLargestSurface) {
          result.error = lineError(lineNumber, "a surface side is a whole number of pixels from 16 to 8192");
          return result;
        }
      }
    }
    // The duration is the last number in each of these three commands.
    const bool timed = syntax.kind == Kind::Wait || syntax.kind == Kind::Drag || syntax.kind == Kind::Glide;
    if (timed && command.numbers.back() < 0) {
      result.error = lineError(lineNumber, "a duration cannot be negative");
      return result;
    }
    if (timed && command.numbers.back() > kMaxScriptDuration) {
      result.error = lineError(lineNumber, "a duration can be at most " + std::to_string(static_cast<int>(kMaxScriptDuration)) +
                                               " seconds");
      return result;
    }
    if (referenceUnits) {
      // In a 320 by 480 window the reference point (384, 512) becomes (160, 240). A duration after
      // the pairs is left alone.
      for (size_t pair = 0; pair < syntax.coordinatePairs; ++pair) {
        command.numbers[pair * 2] *= windowWidth / 768.0;
        command.numbers[pair * 2 + 1] *= windowHeight / 1024.0;
      }
    }
    result.commands.push_back(command);
  }
  return result;
}
