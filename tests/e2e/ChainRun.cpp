/*
 * Parses the JSON dumps of a chain run and answers what its tests ask: which children of the scene
 * layer carry a picture, where a node stands, which effects were started and which still play. The
 * layer and picture readers return references or pointers into the parsed dump, so the caller must
 * keep that dump in a variable while using them. A missing key makes at() throw, which fails the
 * test; only a child's texture may be absent.
 */
#include "e2e/ChainRun.h"

#include <gtest/gtest.h>

namespace {

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

}  // namespace

nlohmann::json ChainRun::dump(const std::string& name) const { return nlohmann::json::parse(readTextFile(file(name))); }

namespace chain {

const nlohmann::json& layer(const nlohmann::json& dump) { return dump.at("nodes").at("children").at(0); }

std::vector<const nlohmann::json*> withTexture(const nlohmann::json& dump, const std::string& texture) {
  std::vector<const nlohmann::json*> found;
  for (const nlohmann::json& child : layer(dump).at("children")) {
    if (child.value("texture", "") == texture) found.push_back(&child);
  }
  return found;
}

const nlohmann::json& only(const nlohmann::json& dump, const std::string& texture) {
  const std::vector<const nlohmann::json*> found = withTexture(dump, texture);
  EXPECT_EQ(found.size(), 1u) << texture;
  // Static, so that the reference returned for no match outlives the call; it is a null value, and
  // at() on it throws.
  static const nlohmann::json none;
  return found.empty() ? none : *found.front();
}

void expectAt(const nlohmann::json& node, double refX, double refY) {
  EXPECT_NEAR(node.at("x").get<double>(), refX * kX, 0.05) << node.value("texture", "");
  EXPECT_NEAR(node.at("y").get<double>(), refY * kY, 0.05) << node.value("texture", "");
}

std::vector<std::string> started(const nlohmann::json& dump) {
  std::vector<std::string> files;
  for (const nlohmann::json& effect : dump.at("state").at("effects").at("started")) {
    files.push_back(effect.at("file").get<std::string>());
  }
  return files;
}

bool playing(const nlohmann::json& dump, const std::string& file) {
  int id = -1;
  for (const nlohmann::json& effect : dump.at("state").at("effects").at("started")) {
    // The last match wins: an earlier start of the same file that still plays does not count.
    if (effect.at("file").get<std::string>() == file) id = effect.at("id").get<int>();
  }
  for (const nlohmann::json& playingId : dump.at("state").at("effects").at("playing")) {
    if (playingId.get<int>() == id) return true;
  }
  return false;
}

}  // namespace chain
