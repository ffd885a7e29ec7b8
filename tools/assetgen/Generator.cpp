/*
 * Turns asset descriptions into files, using a pool of threads that share one atomic index into
 * the list. Each worker takes an index, has the asset's recipe drawn, synthesised or serialised
 * into a temporary file, then renames that file to its final name. Errors travel as a bool plus a
 * message, and only the failure list needs a lock. Recipes run at the same time on several
 * threads, and names must differ within a directory, because the temporary path is derived from
 * the name alone.
 */
#include "Generator.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "AudioFile.h"
#include "ImageFile.h"

namespace assetgen {

namespace {

bool writeText(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing before the test flushes the buffer, so a late write error also shows up in the stream
  // state.
  out.close();
  if (!out) error = "cannot write " + path;
  return static_cast<bool>(out);
}

bool make(const Asset& asset, const std::string& path, std::string& error) {
  switch (asset.kind) {
    case AssetKind::Png:
    case AssetKind::Jpeg: {
      if (!asset.picture || asset.width <= 0 || asset.height <= 0) {
        error = "no picture recipe or size";
        return false;
      }
      Canvas canvas(asset.width, asset.height);
      asset.picture(canvas, asset.variant);
      return asset.kind == AssetKind::Png ? writePng(canvas, path, error) : writeJpeg(canvas, path, error);
    }
    case AssetKind::M4a:
    case AssetKind::Mp3: {
      if (!asset.sound) {
        error = "no sound recipe";
        return false;
      }
      Sound sound;
      asset.sound(sound, asset.variant);
      return writeAudio(sound, asset.kind == AssetKind::M4a ? AudioFormat::M4a : AudioFormat::Mp3, path, error);
    }
    case AssetKind::Plist: {
      if (!asset.particle) {
        error = "no particle recipe";
        return false;
      }
      return writeText(path, asset.particle(asset.variant).xml(), error);
    }
  }
  // Reached only when the kind matches no case, since each case returns.
  error = "unknown kind";
  return false;
}

}  // namespace

bool generateAsset(const Asset& asset, const std::string& dir, std::string& error) {
  const std::string finalPath = dir + "/" + asset.name;
  std::string tmpPath = finalPath + ".part";
  // The muxers pick the container from the name; keep the extension last.
  if (asset.kind == AssetKind::M4a || asset.kind == AssetKind::Mp3) {
    // For example, "pop.mp3" is written as ".part-pop.mp3", while "bg.png" becomes "bg.png.part".
    tmpPath = dir + "/.part-" + asset.name;
  }
  try {
    if (!make(asset, tmpPath, error)) {
      std::remove(tmpPath.c_str());
      return false;
    }
  } catch (const std::exception& e) {
    error = e.what();
    std::remove(tmpPath.c_str());
    return false;
  }
  if (std::rename(tmpPath.c_str(), finalPath.c_str()) != 0) {
    error = "cannot rename to " + finalPath;
    return false;
  }
  return true;
}

std::vector<std::string> generateAll(const std::vector<const Asset*>& assets, const std::string& dir, int jobs) {
  std::atomic<size_t> next{0};
  std::mutex failuresMutex;
  std::vector<std::string> failures;
  auto worker = [&] {
    // The atomic increment hands each index to one thread only; a worker stops at its first index
    // past the end.
    for (size_t i = next++; i < assets.size(); i = next++) {
      std::string error;
      if (!generateAsset(*assets[i], dir, error)) {
        std::lock_guard<std::mutex> lock(failuresMutex);
        failures.push_back(assets[i]->name + ": " + error);
      }
    }
  };
  std::vector<std::thread> threads;
  // A job count of zero or less still gets one thread.
  for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  return failures;
}

}  // namespace assetgen
