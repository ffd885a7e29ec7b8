#include "headless/SceneDump.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/RecordingJavaSide.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// Objects keep their keys in the order written, so that dumps read alike and compare line by line.
using Json = nlohmann::ordered_json;

// The engine keeps geometry in floats. Widened to double, a float prints its binary tail (0.1f as
// 0.10000000149011612); the double nearest to the float's shortest decimal prints as that decimal,
// which still reads back as the very same float.
double decimal(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  double widened = value;
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, widened);
  return widened;
}

// The clock sums frame steps, so it carries the sum's rounding (2.499999999999996 after 150 steps
// of 1/60 s); to the microsecond it reads as the time the script waited for, far finer than a frame.
double toTheMicrosecond(double seconds) { return std::isfinite(seconds) ? std::round(seconds * 1e6) / 1e6 : seconds; }

std::string textureOf(const engine::Node* node) {
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->textureName();
  if (auto* item = dynamic_cast<const engine::MenuItemSprite*>(node)) return textureOf(item->normalImage());
  if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) return textureOf(timer->sprite());
  return std::string();
}

Json nodeJson(const engine::Node* node) {
  Json json;
  json["type"] = node->typeName();
  const std::string texture = textureOf(node);
  if (!texture.empty()) json["texture"] = texture;
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) json["flipX"] = sprite->isFlipX();
  // A progress timer shows only part of its picture: how much, as the child sees it.
  if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) json["percentage"] = decimal(timer->percentage());
  json["x"] = decimal(node->position().x);
  json["y"] = decimal(node->position().y);
  json["scaleX"] = decimal(node->scaleX());
  json["scaleY"] = decimal(node->scaleY());
  json["rotation"] = decimal(node->rotation());
  json["anchorX"] = decimal(node->anchorPoint().x);
  json["anchorY"] = decimal(node->anchorPoint().y);
  json["visible"] = node->isVisible();
  json["opacity"] = static_cast<int>(node->opacity());
  json["z"] = node->zOrder();
  json["tag"] = node->tag();
  const engine::Rect box = node->boundingBox();
  json["bbox"] = Json::array();
  for (float v : {box.origin.x, box.origin.y, box.size.width, box.size.height}) json["bbox"].push_back(decimal(v));
  json["actions"] = node->numberOfRunningActions();
  json["children"] = Json::array();
  for (const engine::Node* child : node->children()) json["children"].push_back(nodeJson(child));
  return json;
}

void addAudio(Json& state) {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  const auto& music = audio.music();
  state["music"] = {{"file", music.file},
                    {"playing", audio.isBackgroundMusicPlaying()},
                    {"loop", music.loop},
                    {"volume", decimal(audio.backgroundMusicVolume())}};
  Json started = Json::array();
  for (const auto& effect : audio.startedEffects()) {
    started.push_back({{"id", effect.id}, {"file", effect.file}, {"loop", effect.loop}});
  }
  state["effects"] = {{"volume", decimal(audio.effectsVolume())},
                      {"started", std::move(started)},
                      {"playing", audio.playingEffects()}};
}

Json stateJson() {
  Json state;
  state["soundflag"] = soundflag;
  state["char_selected"] = char_selected;
  state["alertopen"] = alertopen;
  state["getposX"] = decimal(getposX);
  state["getposY"] = decimal(getposY);
  state["drillsound"] = drillsound;
  addAudio(state);
  state["urls"] = engine::openedUrls();
  auto* recorded = dynamic_cast<engine::RecordingJavaSide*>(engine::JavaBridge::side());
  state["java"] = recorded ? Json(recorded->calls()) : Json::array();
  return state;
}

}  // namespace

std::string dumpSceneAndState(double gameTime) {
  engine::Scene* scene = engine::Director::shared().destinationScene();
  engine::Node* layer = scene ? scene->mainLayer() : nullptr;
  Json dump;
  dump["scene"] = layer ? layer->typeName() : std::string();
  dump["time"] = toTheMicrosecond(gameTime);
  dump["state"] = stateJson();
  dump["nodes"] = scene ? nodeJson(scene) : Json::object();
  // Names come from the game and its files: a byte that is not UTF-8 is written as U+FFFD
  // rather than failing the dump.
  return dump.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
