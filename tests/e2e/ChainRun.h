#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/JsonReader.h"
#include "support/ProcessRunner.h"

// A treatment scene's chain script played once through the real headless binary, with what it
// left behind: its shots and dumps in a temporary directory, read back for the checks.
class ChainRun {
 public:
  // Plays tests/e2e/scripts/`script` with a fixed seed.
  explicit ChainRun(const std::string& script);

  const ProcessResult& result() const { return result_; }
  std::string file(const std::string& name) const { return dir_.file(name); }
  JsonValue dump(const std::string& name) const;
  engine::Image shot(const std::string& name) const;
  // Each shot is a whole window and differs from the one before by more than `minDifference`
  // (mean per channel, 0 to 255).
  void expectEachShotDiffersFromTheOneBefore(const std::vector<std::string>& shots, double minDifference) const;

 private:
  TemporaryDirectory dir_;
  ProcessResult result_;
};

// Reading a dump: the scene layer's children, the effects started and playing.
namespace chain_dump {

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

const JsonValue& layer(const JsonValue& dump);
// Every child of the scene layer whose picture is `texture`.
std::vector<const JsonValue*> withTexture(const JsonValue& dump, const std::string& texture);
// The one child with `texture` (a failure when there is not exactly one).
const JsonValue& only(const JsonValue& dump, const std::string& texture);
void expectAt(const JsonValue& node, double refX, double refY);
std::vector<std::string> started(const JsonValue& dump);
// Whether the last effect of `file` started is still playing.
bool playing(const JsonValue& dump, const std::string& file);

}  // namespace chain_dump

// The mean difference of two pictures of one size, 0 to 255 per channel.
double meanDifference(const engine::Image& a, const engine::Image& b);
