#pragma once

#include <string>
#include <vector>

#include "Asset.h"

namespace assetgen {

// Every file the generator makes, in one table.
const std::vector<Asset>& assetTable();
// The entry for a file name, or null.
const Asset* findAsset(const std::string& name);
// Pictures that take turns on one sprite or lie exactly on top of each other:
// each group must share one pixel size.
const std::vector<std::vector<std::string>>& sameSizeGroups();

}  // namespace assetgen
