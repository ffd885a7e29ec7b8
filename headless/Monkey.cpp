#include "headless/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessMemory.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "headless/CrashNotice.h"
#include "headless/MonkeyHands.h"
#include "headless/MonkeyTargets.h"
#include "headless/Script.h"
#include "headless/ScriptPlayer.h"

namespace {

constexpr const char* kTitleScene = "HomeScreen";
// Game time after the back key within which the title screen must be showing (it may come
// through a transition).
constexpr double kBackSettleSeconds = 1.5;
// How often a run reports its progress and its memory.
constexpr long kProgressReports = 10;

// The name of the scene the child sees (during a transition, the incoming one).

std::string sceneName(engine::Scene* scene) {
  engine::Node* layer = scene ? scene->mainLayer() : nullptr;
  return layer ? layer->typeName() : std::string("(none)");
}

// A frame sink that draws nothing: the monkey never takes shots.
class NoFrames : public FrameSink {
 public:
  bool capture(engine::Image&) override { return false; }
};

class MonkeyRun {
 public:
  explicit MonkeyRun(const MonkeyOptions& options)
      : options_(options), runner_(options.frameWidth, options.frameHeight, frames_) {}
  int run();

 private:
  bool openScript();
  void play(const std::vector<std::string>& lines);
  void noteScene();
  bool backReachedTheTitle(const std::string& before, bool settled);
  void report(const std::string& failure) const;

  MonkeyOptions options_;
  NoFrames frames_;
  ScriptRunner runner_;
  FILE* script_ = nullptr;
  engine::Scene* lastScene_ = nullptr;
  std::map<std::string, long> visits_;
  long played_ = 0;
};

bool MonkeyRun::openScript() {
  script_ = std::fopen(options_.scriptPath.c_str(), "w");
  if (script_ == nullptr) {
    std::fprintf(stderr, "monkey: cannot write the script \"%s\"\n", options_.scriptPath.c_str());
    return false;
  }
  std::fprintf(script_, "# monkey seed %u; replay: pelliwig --headless --seed %u --script %s\n", options_.seed,
               options_.seed, options_.scriptPath.c_str());
  return true;
}

// Each line is written (and flushed, so a crash leaves it on disk) before the game gets it, and
// the game gets exactly what the line says when read back.
void MonkeyRun::play(const std::vector<std::string>& lines) {
  const engine::Size window = engine::Director::shared().winSize();
  for (const std::string& text : lines) {
    std::fprintf(script_, "%s\n", text.c_str());
    std::fflush(script_);
    const ScriptParseResult parsed = parseScript(text, window.width, window.height);
    if (!parsed.ok()) {
      std::fprintf(stderr, "monkey: made a bad line \"%s\": %s\n", text.c_str(), parsed.error.c_str());
      continue;
    }
    for (const ScriptCommand& command : parsed.commands) runner_.execute(command);
  }
}

void MonkeyRun::noteScene() {
  engine::Scene* scene = engine::Director::shared().destinationScene();
  if (scene == lastScene_) return;
  lastScene_ = scene;
  ++visits_[sceneName(scene)];
}

bool MonkeyRun::backReachedTheTitle(const std::string& before, bool settled) {
  if (before == kTitleScene || !settled) return true;
  play({"wait " + std::to_string(kBackSettleSeconds)});
  noteScene();
  return sceneName(engine::Director::shared().destinationScene()) == kTitleScene;
}

// The files of the looping effects still playing. The title screen starts none, so on the
// title every one is a sound that a scene left behind.
std::vector<std::string> loopingEffectsPlaying() {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  std::vector<std::string> files;
  for (const auto& effect : audio.startedEffects()) {
    if (effect.loop && audio.isEffectPlaying(effect.id)) files.push_back(effect.file);
  }
  return files;
}

void MonkeyRun::report(const std::string& failure) const {
  std::printf("monkey seed %u: %ld events, %.0f seconds of game time\n", options_.seed, played_, runner_.now());
  for (const auto& [scene, count] : visits_) std::printf("  %-24s %ld visits\n", scene.c_str(), count);
  if (!failure.empty()) {
    std::printf("monkey seed %u FAILED after event %ld: %s\n  replay: pelliwig --headless --seed %u --script %s\n",
                options_.seed, played_, failure.c_str(), options_.seed, options_.scriptPath.c_str());
  }
  std::fflush(stdout);
}

int MonkeyRun::run() {
  if (!openScript()) return 1;
  armCrashNotice("monkey seed " + std::to_string(options_.seed) + ": the game crashed; the events that led to it: " +
                 options_.scriptPath + "\n  replay: pelliwig --headless --seed " + std::to_string(options_.seed) +
                 " --script " + options_.scriptPath + "\n");
  engine::seedRandom(options_.seed);
  runner_.start();
  noteScene();
  MonkeyHands hands(options_.seed, engine::Director::shared().winSize());
  std::vector<std::string> lines;
  std::string failure;
  const long progressEvery = std::max(1L, options_.events / kProgressReports);
  for (; played_ < options_.events && failure.empty(); ++played_) {
    if (played_ > 0 && played_ % progressEvery == 0) {
      const engine::TextureCache& textures = engine::TextureCache::shared();
      std::printf("monkey seed %u: %ld events, resident %ld kB, heap in use %ld kB, %zu textures of %zu kB\n",
                  options_.seed, played_, engine::residentKilobytes(), engine::heapInUseKilobytes(), textures.count(),
                  textures.memoryBytes() / 1024);
      std::fflush(stdout);
    }
    engine::Director& director = engine::Director::shared();
    const MonkeyTargets targets = findMonkeyTargets(director.destinationScene(), director.winSize());
    const std::string before = sceneName(director.destinationScene());
    const bool settled = director.runningScene() == director.destinationScene();
    const MonkeyHands::Action action = hands.next(targets, lines);
    play(lines);
    noteScene();
    if (action == MonkeyHands::Action::Back && !backReachedTheTitle(before, settled)) {
      failure = "the back key in " + before + " did not lead to the title screen";
    } else if (action == MonkeyHands::Action::Back && before != kTitleScene && settled) {
      const std::vector<std::string> loops = loopingEffectsPlaying();
      if (!loops.empty()) failure = "the looping sound \"" + loops.front() + "\" of " + before + " played on after it was left";
    }
  }
  runner_.finish();
  disarmCrashNotice();
  std::fclose(script_);
  report(failure);
  if (failure.empty() && !options_.keepScript) std::remove(options_.scriptPath.c_str());
  return failure.empty() ? 0 : 1;
}

}  // namespace

int runMonkey(const MonkeyOptions& options) {
  // The engine's debug log would print a few lines per event; only failures matter here.
  const engine::LogSink previous = engine::setLogSink([](const std::string&) {});
  const int status = MonkeyRun(options).run();
  engine::setLogSink(previous);
  return status;
}
