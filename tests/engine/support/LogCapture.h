/*
 * Swaps in a log sink that appends to a vector and puts the former sink back on destruction, so
 * nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine::testing {

// Collects every log line while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { setLogSink(previous_); }
  // The installed sink holds this object's address, so a copy would not receive any lines yet
  // would still restore the sink.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace engine::testing
