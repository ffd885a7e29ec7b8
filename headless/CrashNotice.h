#pragma once

#include <string>

// A message written to standard error when the process dies of a crash signal or a sanitizer
// report, so that a long unattended run still says how to repeat it. Only one is armed at a
// time; disarm() before the message's subject goes away.
void armCrashNotice(const std::string& message);
void disarmCrashNotice();
