/*
 * Formats a message and passes the line to the installed sink, or to standard error if there is
 * none. One mutex guards both using and replacing the sink, so lines from several threads are
 * delivered one at a time.
 */
#include "engine/base/Log.h"

#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void logLine(const std::string& line) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  if (currentSink()) {
    // The mutex is held here and is not recursive, so a sink must not call log() or setLogSink().
    currentSink()(line);
  } else {
    std::fprintf(stderr, "pelliwig: %s\n", line.c_str());
  }
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = formatStringV(format, args);
  va_end(args);
  logLine(line);
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

}  // namespace engine
