// Soaks the mouth freshener of the last treatment scene: ten minutes of game time spraying over
// the teeth, one move a frame, and reports the scene's node count and the process's resident
// memory before and after, which must stay flat.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppEntry.h"
#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "kit/VynImage.h"
#include "phases/Fase4.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTenMinutes = 10 * 60 * 60;

void advance(engine::VirtualClock& clock, int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.advance(kFrame);
    engine::Director::shared().tick(static_cast<float>(kFrame));
  }
}

void touch(engine::TouchPhase phase, engine::Vec2 point) {
  engine::Director& director = engine::Director::shared();
  director.handleTouch(phase, 0, director.view().pointsToPixels().apply(point));
}

// Resident memory in kilobytes, from /proc (0 where there is none).
double residentKilobytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long pages = 0, resident = 0;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? static_cast<double>(resident) * 4 : 0;
}

void BM_Fase4FreshenerTenMinutes(benchmark::State& state) {
  const char* assets = std::getenv("PELLIWIG_ASSETS");
  engine::FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
  engine::setLogSink([](const std::string&) {});
  for (auto _ : state) {
    engine::VirtualClock clock;
    engine::setClock(&clock);
    applicationSurfaceCreated(320, 480);
    char_selected = 3;
    engine::Director::shared().replaceScene(Fase4::scene());
    advance(clock, 2);
    auto* fase4 = dynamic_cast<Fase4*>(engine::Director::shared().runningScene()->mainLayer());
    // Straight to the last step: the freshener's button in its slot.
    fase4->water.waterremoverstate = 2;
    fase4->freshener.freshenerbtn->setPosition(layout::refPoint(384, 100));
    touch(engine::TouchPhase::Began, layout::refPoint(384, 100));
    const engine::Rect teeth = fase4->dent->boundingBox();
    const engine::Vec2 over(teeth.midX(), teeth.midY());
    for (int i = 0; i < 120; ++i) {
      advance(clock, 1);
      touch(engine::TouchPhase::Moved, over + engine::Vec2(static_cast<float>(i % 2), 0));
    }
    const double nodesBefore = static_cast<double>(fase4->children().size());
    const double memoryBefore = residentKilobytes();
    for (int i = 0; i < kTenMinutes; ++i) {
      advance(clock, 1);
      touch(engine::TouchPhase::Moved, over + engine::Vec2(static_cast<float>(i % 2), 0));
    }
    state.counters["nodes_before"] = nodesBefore;
    state.counters["nodes_after"] = static_cast<double>(fase4->children().size());
    state.counters["rss_kb_before"] = memoryBefore;
    state.counters["rss_kb_after"] = residentKilobytes();
    touch(engine::TouchPhase::Ended, over);
    engine::Director::shared().reset();
    engine::AudioEngine::shared().reset();
    engine::setClock(nullptr);
  }
}
BENCHMARK(BM_Fase4FreshenerTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
