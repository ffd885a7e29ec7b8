#pragma once

#include <string>

// Bytes from outside (a network reply, an argument) made safe for a log line or a terminal:
// printable ASCII stays, a backslash is doubled, every other byte becomes \xNN.
std::string printableText(const std::string& bytes);
