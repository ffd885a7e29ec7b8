#include "e2e/ChainRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr double kX = 320.0 / 768;
constexpr double kY = 480.0 / 1024;

std::string scriptPath(const std::string& name) {
  const char* source = std::getenv("PELLIWIG_SOURCE");
  EXPECT_NE(source, nullptr);
  return std::string(source ? source : ".") + "/tests/e2e/scripts/" + name;
}

}  // namespace

ChainRun::ChainRun(const std::string& scriptName)
    : result_(runProcess({gameBinary(), "--headless", "--script", scriptPath(scriptName), "--data-dir",
                          dir_.file("data"), "--assets", assetsDirectory(), "--seed", "7"},
                         {}, dir_.path())) {}

JsonValue ChainRun::dump(const std::string& name) const { return parseJson(readTextFile(dir_.file(name))); }

engine::Image ChainRun::shot(const std::string& name) const {
  const std::string png = readTextFile(dir_.file(name));
  engine::Image image;
  std::string error;
  EXPECT_TRUE(engine::decodeImage(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image, error))
      << name << ": " << error;
  return image;
}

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

double meanDifference(const engine::Image& a, const engine::Image& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
  double total = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      for (int c = 0; c < 3; ++c) total += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    }
  }
  return total / (a.width * a.height * 3.0);
}

}  // namespace chain
