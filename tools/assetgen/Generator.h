#pragma once

#include <string>
#include <vector>

#include "Asset.h"

namespace assetgen {

// Makes one asset and writes it under `dir` (through a temporary file, so a
// half-written file never takes the final name).
bool generateAsset(const Asset& asset, const std::string& dir, std::string& error);

// Makes every asset of the list on `jobs` threads; returns the failures, one line each.
std::vector<std::string> generateAll(const std::vector<const Asset*>& assets, const std::string& dir, int jobs);

}  // namespace assetgen
