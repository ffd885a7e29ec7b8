/*
 * Discards engine log lines, and turns a failed check into a stderr message followed by abort().
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

void silenceEngineLog() {
  engine::setLogSink([](const std::string&) {});
}

void fuzzCheck(bool condition, const char* message) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", message);
  std::abort();
}
