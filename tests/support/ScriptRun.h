#pragma once

#include <string>

#include "support/ProcessRunner.h"

// One headless run of the real game binary on a script of tests/e2e/scripts, in a fresh
// directory that receives its shots and dumps (and its data directory, "data").
struct ScriptRun {
  explicit ScriptRun(const std::string& scriptName);
  std::string file(const std::string& name) const { return dir.file(name); }

  TemporaryDirectory dir;
  ProcessResult result;
};
