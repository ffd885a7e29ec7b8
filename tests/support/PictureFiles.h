#pragma once

#include <string>

#include "engine/render/Image.h"

// A PNG file decoded (a test failure names the file when it cannot be read).
engine::Image decodePng(const std::string& path);
// The mean difference of the colour components of two pictures of one size (0 for other sizes).
double meanDifference(const engine::Image& a, const engine::Image& b);
