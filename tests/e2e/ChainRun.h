#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/PictureFiles.h"
#include "support/ScriptRun.h"

// One headless run of the real binary over a script of tests/e2e/scripts (a ScriptRun), with the
// readers the chain tests check its shots and dumps with. Positions are reference units of the
// 768 × 1024 page.
class ChainRun {
 public:
  explicit ChainRun(const std::string& scriptName) : run_(scriptName) {}

  const ProcessResult& result() const { return run_.result; }
  std::string file(const std::string& name) const { return run_.file(name); }
  nlohmann::json dump(const std::string& name) const;
  engine::Image shot(const std::string& name) const { return decodePng(file(name)); }

 private:
  ScriptRun run_;
};

// A test suite over one run of its script, made once for all its tests: `Suite` names the
// script as `static constexpr const char* kScript`.
template <class Suite>
class ChainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new ChainRun(Suite::kScript); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(run_->result().exitCode, 0) << run_->result().output; }

  static nlohmann::json dump(const std::string& name) { return run_->dump(name); }

  inline static ChainRun* run_ = nullptr;
};

namespace chain {

// The scene layer of a dump.
const nlohmann::json& layer(const nlohmann::json& dump);
// Every child of the scene layer whose picture is `texture`.
std::vector<const nlohmann::json*> withTexture(const nlohmann::json& dump, const std::string& texture);
// The one child with `texture` (a failure if there are none or several).
const nlohmann::json& only(const nlohmann::json& dump, const std::string& texture);
void expectAt(const nlohmann::json& node, double refX, double refY);
// Files of the effects started, in order.
std::vector<std::string> started(const nlohmann::json& dump);
// Whether the last effect of `file` started is still playing.
bool playing(const nlohmann::json& dump, const std::string& file);
// Each shot is a whole 320 × 480 window and differs from the one before by more than
// `minimumDifference` on average.
template <size_t N>
void expectEachShotDiffers(const ChainRun& run, const char* const (&shots)[N], double minimumDifference) {
  engine::Image previous;
  for (const char* name : shots) {
    SCOPED_TRACE(name);
    const engine::Image shot = run.shot(name);
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 480);
    if (previous.width) {
      EXPECT_GT(::meanDifference(previous, shot), minimumDifference);
    }
    previous = shot;
  }
}

}  // namespace chain
