#pragma once

#include <string>

#include "engine/render/Image.h"

// A picture the game wrote (a script's shot), decoded; a failure to decode fails the test.
engine::Image readShot(const std::string& path);
