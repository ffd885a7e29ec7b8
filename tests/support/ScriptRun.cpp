/*
 * Runs the game headless on one named script with a fixed seed, inside its own temporary
 * directory; without PELLIWIG_SOURCE nothing starts and exitCode stays -1.
 */
#include "support/ScriptRun.h"

#include <cstdlib>

ScriptRun::ScriptRun(const std::string& scriptName) {
  const char* source = std::getenv("PELLIWIG_SOURCE");
  if (!source) {
    result.output = "PELLIWIG_SOURCE is not set: no script to run";
    return;
  }
  const std::string script = std::string(source) + "/tests/e2e/scripts/" + scriptName;
  result = runProcess({gameBinary(), "--headless", "--script", script, "--data-dir", dir.file("data"), "--assets",
                       assetsDirectory(), "--seed", "7"},
                      {}, dir.path());
}
