#include "headless/SceneDump.h"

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
#include "headless/JsonWriter.h"

namespace {

std::string textureOf(const engine::Node* node) {
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->textureName();
  if (auto* item = dynamic_cast<const engine::MenuItemSprite*>(node)) return textureOf(item->normalImage());
  if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) return textureOf(timer->sprite());
  return std::string();
}

void writeNode(JsonWriter& json, const engine::Node* node) {
  json.beginObject();
  json.key("type").value(node->typeName());
  const std::string texture = textureOf(node);
  if (!texture.empty()) json.key("texture").value(texture);
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) json.key("flipX").value(sprite->isFlipX());
  // A progress timer shows only part of its picture: how much, as the child sees it.
  if (auto* timer = dynamic_cast<const engine::ProgressTimer*>(node)) {
    json.key("percentage").value(static_cast<double>(timer->percentage()));
  }
  json.key("x").value(static_cast<double>(node->position().x));
  json.key("y").value(static_cast<double>(node->position().y));
  json.key("scaleX").value(static_cast<double>(node->scaleX()));
  json.key("scaleY").value(static_cast<double>(node->scaleY()));
  json.key("rotation").value(static_cast<double>(node->rotation()));
  json.key("anchorX").value(static_cast<double>(node->anchorPoint().x));
  json.key("anchorY").value(static_cast<double>(node->anchorPoint().y));
  json.key("visible").value(node->isVisible());
  json.key("opacity").value(static_cast<int>(node->opacity()));
  json.key("z").value(node->zOrder());
  json.key("tag").value(node->tag());
  const engine::Rect box = node->boundingBox();
  json.key("bbox").beginArray();
  for (float v : {box.origin.x, box.origin.y, box.size.width, box.size.height}) json.value(static_cast<double>(v));
  json.endArray();
  json.key("actions").value(node->numberOfRunningActions());
  json.key("children").beginArray();
  for (const engine::Node* child : node->children()) writeNode(json, child);
  json.endArray();
  json.endObject();
}

void writeAudio(JsonWriter& json) {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  const auto& music = audio.music();
  json.key("music").beginObject();
  json.key("file").value(music.file);
  json.key("playing").value(audio.isBackgroundMusicPlaying());
  json.key("loop").value(music.loop);
  json.key("volume").value(static_cast<double>(audio.backgroundMusicVolume()));
  json.endObject();
  json.key("effects").beginObject();
  json.key("volume").value(static_cast<double>(audio.effectsVolume()));
  json.key("started").beginArray();
  for (const auto& effect : audio.startedEffects()) {
    json.beginObject().key("id").value(effect.id).key("file").value(effect.file).key("loop").value(effect.loop).endObject();
  }
  json.endArray();
  json.key("playing").beginArray();
  for (unsigned id : audio.playingEffects()) json.value(id);
  json.endArray();
  json.endObject();
}

void writeState(JsonWriter& json) {
  json.key("state").beginObject();
  json.key("soundflag").value(soundflag);
  json.key("char_selected").value(char_selected);
  json.key("alertopen").value(alertopen);
  json.key("getposX").value(static_cast<double>(getposX));
  json.key("getposY").value(static_cast<double>(getposY));
  json.key("drillsound").value(drillsound);
  writeAudio(json);
  json.key("urls").beginArray();
  for (const std::string& url : engine::openedUrls()) json.value(url);
  json.endArray();
  json.key("java").beginArray();
  if (auto* recorded = dynamic_cast<engine::RecordingJavaSide*>(engine::JavaBridge::side())) {
    for (const std::string& call : recorded->calls()) json.value(call);
  }
  json.endArray();
  json.endObject();
}

}  // namespace

std::string dumpSceneAndState(double gameTime) {
  engine::Scene* scene = engine::Director::shared().destinationScene();
  engine::Node* layer = scene ? scene->mainLayer() : nullptr;
  JsonWriter json;
  json.beginObject();
  json.key("scene").value(layer ? layer->typeName() : std::string());
  json.key("time").value(gameTime);
  writeState(json);
  json.key("nodes");
  if (scene) {
    writeNode(json, scene);
  } else {
    json.beginObject().endObject();
  }
  json.endObject();
  return json.text() + "\n";
}
