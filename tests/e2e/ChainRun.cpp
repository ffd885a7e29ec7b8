#include "e2e/ChainRun.h"

#include <gtest/gtest.h>

namespace {

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

}  // namespace

JsonValue ChainRun::dump(const std::string& name) const { return parseJson(readTextFile(file(name))); }

namespace chain {

const JsonValue& layer(const JsonValue& dump) { return dump["nodes"]["children"][0]; }

std::vector<const JsonValue*> withTexture(const JsonValue& dump, const std::string& texture) {
  std::vector<const JsonValue*> found;
  for (const JsonValue& child : layer(dump)["children"].array) {
    if (child.has("texture") && child["texture"].string == texture) found.push_back(&child);
  }
  return found;
}

const JsonValue& only(const JsonValue& dump, const std::string& texture) {
  const std::vector<const JsonValue*> found = withTexture(dump, texture);
  EXPECT_EQ(found.size(), 1u) << texture;
  static const JsonValue none;
  return found.empty() ? none : *found.front();
}

void expectAt(const JsonValue& node, double refX, double refY) {
  EXPECT_NEAR(node["x"].number, refX * kX, 0.05) << node["texture"].string;
  EXPECT_NEAR(node["y"].number, refY * kY, 0.05) << node["texture"].string;
}

std::vector<std::string> started(const JsonValue& dump) {
  std::vector<std::string> files;
  for (const JsonValue& effect : dump["state"]["effects"]["started"].array) files.push_back(effect["file"].string);
  return files;
}

bool playing(const JsonValue& dump, const std::string& file) {
  double id = -1;
  for (const JsonValue& effect : dump["state"]["effects"]["started"].array) {
    if (effect["file"].string == file) id = effect["id"].number;
  }
  for (const JsonValue& playingId : dump["state"]["effects"]["playing"].array) {
    if (playingId.number == id) return true;
  }
  return false;
}

}  // namespace chain
