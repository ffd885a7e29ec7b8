#pragma once

#include <string>

// Draws the running scene, as it stands, into an off-screen picture of the window size and saves
// it as a PNG without alpha under `fileName` in the writable directory (over any earlier file).
// False, with a log line, when it cannot be written.
bool saveScreenSnapshot(const std::string& fileName);
