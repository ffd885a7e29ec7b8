#pragma once

#include <string>
#include <vector>

#include "support/JsonReader.h"
#include "support/ScriptRun.h"

// Reading what a treatment scene's chain script left behind: the scene layer's children in a
// dump, the effects started and playing, and the shots one after another.
namespace chain_dump {

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

JsonValue dump(const ScriptRun& run, const std::string& name);
const JsonValue& layer(const JsonValue& dump);
// Every child of the scene layer whose picture is `texture`.
std::vector<const JsonValue*> withTexture(const JsonValue& dump, const std::string& texture);
// The one child with `texture` (a failure when there is not exactly one).
const JsonValue& only(const JsonValue& dump, const std::string& texture);
void expectAt(const JsonValue& node, double refX, double refY);
std::vector<std::string> started(const JsonValue& dump);
// Whether the last effect of `file` started is still playing.
bool playing(const JsonValue& dump, const std::string& file);
// Each shot is a whole window and differs from the one before by more than `minDifference`
// (mean per colour component, 0 to 255).
void expectEachShotDiffersFromTheOneBefore(const ScriptRun& run, const std::vector<std::string>& shots,
                                           double minDifference);

}  // namespace chain_dump
