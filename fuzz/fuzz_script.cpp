// The headless script parser, in both units.
#include <cmath>

#include "FuzzSupport.h"
#include "headless/Script.h"

// Parses each input against a 320 by 480 window and checks the returned commands for finite
// numbers and touch ids of 0 to 1000, whether or not parsing succeeded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ScriptParseResult result = parseScript(asText(data, size), 320, 480);
  for (const ScriptCommand& command : result.commands) {
    for (double number : command.numbers) fuzzCheck(std::isfinite(number), "a script number that is not finite");
    fuzzCheck(command.touchId >= 0 && command.touchId <= 1000, "touch id out of range");
  }
  return 0;
}
