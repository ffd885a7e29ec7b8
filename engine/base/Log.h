#pragma once

#include <functional>
#include <string>

namespace engine {

// The debug log. Every line goes to the current sink (standard error by default);
// tests install a sink to read what was logged.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

using LogSink = std::function<void(const std::string& line)>;
// Installs a sink and returns the previous one; an empty sink restores standard error.
LogSink setLogSink(LogSink sink);

}  // namespace engine
