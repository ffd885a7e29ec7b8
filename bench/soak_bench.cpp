// A soak of scene changes: the game is led through every route between its scenes (next, home,
// patient selection, the back key, the back key while a change is under way; with and without
// transitions) by real taps on its buttons, ten thousand changes in all, and its memory is read
// on the title screen at the end of the round that passes each thousand changes. The figure to
// read is the growth after the first reading: it should be flat.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessMemory.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr long kDefaultChanges = 10000;
constexpr long kSampleEvery = 1000;
// How long a scene is left alone after it arrives before the route is taken (its buttons
// drop in and come alive), and how long a change may take before the soak calls it stuck.
constexpr double kSettleSeconds = 4.5;
constexpr double kLongestChangeSeconds = 20;
// The patient picked on the patient choice, in window points (the boy).
constexpr float kPatientX = 545.0f * 320 / 768, kPatientY = 528.0f * 480 / 1024;

// The back key pressed this long after a patient is picked on the patient choice: before the
// change to the first phase, at the frames where it is handed to the director, and during its
// slide. A different moment in each round.
const double kBackAfterPatient[] = {0.5, 0.98, 1.0, 1.0 + kFrame, 1.02, 1.05, 1.5, 1.9, 2.0};

enum class Route { Play, Patient, Next, Home, PatientChoice, Back, BackDuringChange };

// One round from the title screen and back, taking every route at least once. It ends the same
// way each time, so that the title screen after a round always holds the same.
const Route kRound[] = {
    Route::Play,  Route::Back,    Route::Play,          Route::Patient, Route::Next, Route::Next,
    Route::Next,  Route::Next,    Route::Next,          Route::Back,    Route::Play, Route::Patient,
    Route::PatientChoice,         Route::Patient,       Route::Home,    Route::Play, Route::Patient,
    Route::Next,  Route::Back,    Route::Play,          Route::BackDuringChange,    Route::Play,
    Route::Patient,               Route::Next,          Route::Next,    Route::Home,
};

class SoakDriver {
 public:
  SoakDriver() {
    const char* assets = std::getenv("PELLIWIG_ASSETS");
    engine::FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
    char data[] = "/tmp/pelliwig-soak-XXXXXX";
    if (mkdtemp(data) != nullptr) engine::FileUtils::shared().setWritablePath(data);
    engine::setLogSink([](const std::string&) {});
    engine::setClock(&clock_);
    applicationSurfaceCreated(320, 480);
    wait(kSettleSeconds);
  }
  ~SoakDriver() {
    engine::Director::shared().reset();
    engine::AudioEngine::shared().reset();
    engine::setClock(nullptr);
    engine::setLogSink({});
  }

  std::string scene() const {
    engine::Scene* scene = engine::Director::shared().destinationScene();
    engine::Node* layer = scene ? scene->mainLayer() : nullptr;
    return layer ? layer->typeName() : "";
  }

  // Takes the route and waits for the next scene to arrive and settle; false when it never does.
  bool take(Route route) {
    engine::Director& director = engine::Director::shared();
    engine::Scene* before = director.destinationScene();
    if (!act(route)) return false;
    for (double waited = 0; waited < kLongestChangeSeconds; waited += kFrame) {
      frames(1);
      if (director.destinationScene() != before && director.runningScene() == director.destinationScene()) {
        wait(kSettleSeconds);
        return true;
      }
    }
    return false;
  }

  void wait(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

 private:
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.advance(kFrame);
      engine::Director::shared().tick(static_cast<float>(kFrame));
    }
  }

  void touch(engine::TouchPhase phase, engine::Vec2 point) {
    engine::Director& director = engine::Director::shared();
    director.handleTouch(phase, 0, director.view().pointsToPixels().apply(point));
  }

  void tap(engine::Vec2 point) {
    touch(engine::TouchPhase::Began, point);
    frames(1);
    touch(engine::TouchPhase::Ended, point);
  }

  static std::string pictureOf(const engine::Node* node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->textureName();
    if (auto* item = dynamic_cast<const engine::MenuItemSprite*>(node)) return pictureOf(item->normalImage());
    return "";
  }

  // The middle of the visible node showing `picture`, in window points.
  static bool find(const engine::Node* node, const std::string& picture, engine::Vec2& at) {
    if (!node->isVisible()) return false;
    if (pictureOf(node) == picture) {
      const engine::Size size = node->contentSize();
      at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
      return true;
    }
    for (const engine::Node* child : node->children()) {
      if (find(child, picture, at)) return true;
    }
    return false;
  }

  bool tapPicture(const std::string& picture) {
    engine::Vec2 at;
    if (!find(engine::Director::shared().runningScene(), picture, at)) return false;
    tap(at);
    return true;
  }

  // The home and patient-choice buttons sit in the settings column, which the gear unfolds.
  bool tapInSettings(const std::string& picture) {
    if (!tapPicture("setting_off.png")) return false;
    wait(1.5);
    return tapPicture(picture);
  }

  bool act(Route route) {
    switch (route) {
      case Route::Play: return tapPicture("Play_btn.png");
      case Route::Patient: tap(engine::Vec2(kPatientX, kPatientY)); return true;
      case Route::Next: return tapPicture("Nextbutton.png");
      case Route::Home: return tapInSettings("home.png");
      case Route::PatientChoice: return tapInSettings("character_selection.png");
      case Route::Back: applicationBackKey(); return true;
      case Route::BackDuringChange:
        tap(engine::Vec2(kPatientX, kPatientY));
        wait(kBackAfterPatient[backDuringChanges_++ % std::size(kBackAfterPatient)]);
        applicationBackKey();
        return true;
    }
    return false;
  }

  engine::VirtualClock clock_;
  size_t backDuringChanges_ = 0;
};

const char* routeName(Route route) {
  switch (route) {
    case Route::Play: return "play";
    case Route::Patient: return "patient";
    case Route::Next: return "next";
    case Route::Home: return "home";
    case Route::PatientChoice: return "patient choice";
    case Route::Back: return "back key";
    case Route::BackDuringChange: return "back key during a change";
  }
  return "?";
}


void BM_SoakSceneChanges(benchmark::State& state) {
  for (auto _ : state) {
    SoakDriver driver;
    std::vector<long> resident, heap;
    // PELLIWIG_SOAK_CHANGES shortens the soak while trying it out.
    const char* wanted = std::getenv("PELLIWIG_SOAK_CHANGES");
    const long kChanges = wanted ? std::max(kSampleEvery * 2, std::atol(wanted)) : kDefaultChanges;
    long changes = 0;
    long backToTitle = 0, backToFirstPhase = 0;
    bool sampleDue = false;
    // Takes one route; false (with the error set) when the scene did not change.
    auto change = [&](Route route) {
      const std::string from = driver.scene();
      if (!driver.take(route)) {
        state.SkipWithError(("the " + std::string(routeName(route)) + " route from " + from + " changed nothing").c_str());
        return false;
      }
      if (++changes % kSampleEvery == 0) sampleDue = true;
      return true;
    };
    for (size_t step = 0; changes < kChanges || sampleDue; ++step) {
      const Route route = kRound[step % std::size(kRound)];
      if (!change(route)) return;
      // Memory is read at the end of a round, on the title screen reached the same way each
      // time: what the game holds differs by megabytes from one scene or route to the next.
      if (sampleDue && step % std::size(kRound) == std::size(kRound) - 1) {
        sampleDue = false;
        resident.push_back(engine::residentKilobytes());
        heap.push_back(engine::heapInUseKilobytes());
        std::printf("soak: %6ld changes  resident %7ld kB  heap in use %7ld kB\n", changes, resident.back(), heap.back());
        std::fflush(stdout);
      }
      if (route != Route::BackDuringChange) continue;
      // The key ends on the title, or in the first phase when the change was already under way
      // (a transition dispatches no keys); from there the back key leads home.
      if (driver.scene() == "HomeScreen") {
        ++backToTitle;
      } else {
        ++backToFirstPhase;
        if (!change(Route::Back)) return;
      }
    }
    const double rounds = static_cast<double>(resident.size() - 1);
    state.counters["resident_growth_kB_per_1000"] = static_cast<double>(resident.back() - resident.front()) / rounds;
    state.counters["heap_growth_kB_per_1000"] = static_cast<double>(heap.back() - heap.front()) / rounds;
    state.counters["resident_kB"] = static_cast<double>(resident.back());
    state.counters["back_during_change_to_title"] = static_cast<double>(backToTitle);
    state.counters["back_during_change_to_first_phase"] = static_cast<double>(backToFirstPhase);
  }
}
BENCHMARK(BM_SoakSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
