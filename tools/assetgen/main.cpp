// assetgen: writes the placeholder asset pack (pictures, sounds, particle files).
//   assetgen --names asset-names.txt --out DIR [--jobs N] [--only NAME]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "AssetTable.h"
#include "AudioFile.h"
#include "Generator.h"

using namespace assetgen;

namespace {

// Returns 2 so that a bad command line can be told apart from a failed run, where main returns 1.
int usage() {
  std::fprintf(stderr, "usage: assetgen --names FILE --out DIR [--jobs N] [--only NAME]\n");
  return 2;
}

// Appends to names and returns false only when the file cannot be opened, so an empty list still
// counts as read. Blank lines and lines starting with # are skipped; trailing spaces and carriage
// returns are cut, but leading spaces stay part of the name.
bool readNames(const std::string& path, std::vector<std::string>& names) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string namesPath, outDir, only;
  // hardware_concurrency may return 0 when the count is unknown, so the default is held between 1
  // and 6: 0 gives 1, 16 gives 6.
  int jobs = static_cast<int>(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Every option takes a value, so an argument in last place is an error; this check also keeps
    // each ++i below inside argv.
    if (i + 1 >= argc) return usage();
    if (arg == "--names") namesPath = argv[++i];
    else if (arg == "--out") outDir = argv[++i];
    else if (arg == "--jobs") jobs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--only") only = argv[++i];
    else return usage();
  }
  if (namesPath.empty() || outDir.empty()) return usage();

  std::vector<std::string> names;
  if (!readNames(namesPath, names)) {
    std::fprintf(stderr, "assetgen: cannot read the asset list %s\n", namesPath.c_str());
    return 1;
  }
  std::set<std::string> seen;
  for (const Asset& asset : assetTable()) {
    if (!seen.insert(asset.name).second) {
      std::fprintf(stderr, "assetgen: the table lists %s twice\n", asset.name.c_str());
      return 1;
    }
  }
  // Count every missing name before stopping, so one run reports them all.
  int missing = 0;
  for (const std::string& name : names) {
    if (!findAsset(name)) {
      std::fprintf(stderr, "assetgen: ERROR: no table entry for \"%s\" (add it to AssetTable.cpp)\n", name.c_str());
      ++missing;
    }
  }
  if (missing > 0) {
    std::fprintf(stderr, "assetgen: %d asset(s) of %s have no recipe; nothing was generated\n", missing,
                 namesPath.c_str());
    return 1;
  }
  // Both encoders are checked before the output directory is made, even when --only picks a single
  // asset.
  for (AudioFormat format : {AudioFormat::M4a, AudioFormat::Mp3}) {
    std::string error;
    if (!audioEncoderAvailable(format, error)) {
      std::fprintf(stderr, "assetgen: ERROR: %s\n", error.c_str());
      return 1;
    }
  }

  mkdir(outDir.c_str(), 0755);
  // Holds pointers into the table, not copies, so the table must outlive generateAll.
  std::vector<const Asset*> work;
  for (const Asset& asset : assetTable()) {
    if (only.empty() || asset.name == only) work.push_back(&asset);
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<std::string> failures = generateAll(work, outDir, jobs);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Sorting makes the report independent of the order in which generateAll returns failures.
  std::sort(failures.begin(), failures.end());
  for (const std::string& f : failures) std::fprintf(stderr, "assetgen: ERROR: %s\n", f.c_str());
  if (!failures.empty()) return 1;
  std::printf("assetgen: %zu files in %s (%.2f s, %d threads)\n", work.size(), outDir.c_str(), seconds, jobs);
  return 0;
}
