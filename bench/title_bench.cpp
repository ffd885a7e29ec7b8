// Times the title screen: one frame drawn at phone sizes, decoding its pictures, and a whole
// headless run of ten seconds of game time.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The environment variable overrides the asset folder built in. The empty log sink keeps the cost
// of writing messages out of the timings.
void useGeneratedAssets() {
  const char* assets = std::getenv("PELLIWIG_ASSETS");
  engine::FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
  engine::setLogSink([](const std::string&) {});
}

// The clock moves before each tick, so code that reads the time during a frame sees that frame's
// time.
void advance(engine::VirtualClock& clock, int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.advance(kFrame);
    engine::Director::shared().tick(static_cast<float>(kFrame));
  }
}

void BM_TitleScreenFrame(benchmark::State& state) {
  useGeneratedAssets();
  engine::VirtualClock clock;
  engine::setClock(&clock);
  applicationSurfaceCreated(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // 180 frames at 60 a second are three seconds of game time, spent before the timed loop begins.
  advance(clock, 180);  // everything has landed; the character rocks, the button pulses
  for (auto _ : state) {
    advance(clock, 1);
    engine::Director::shared().renderFrame();
  }
  // The clock is a local variable, so it must be uninstalled before the function returns. The
  // director and audio engine are reset first, while it is still in place.
  engine::Director::shared().reset();
  engine::AudioEngine::shared().reset();
  engine::setClock(nullptr);
}
BENCHMARK(BM_TitleScreenFrame)->Args({320, 480})->Args({1080, 1620})->Unit(benchmark::kMillisecond);

void BM_DecodeTitleScreenPictures(benchmark::State& state) {
  useGeneratedAssets();
  const char* pictures[] = {"home_bg_ipad.jpg",      "1_box_down.png",      "2_box_up.png",
                            "4_charcter_main.png",   "3_charcter_shadow.png", "Title.png",
                            "Setting_Opened_Up.png", "Setting_Closed.png",  "Setting_Opened_Down.png",
                            "Play_btn.png",          "4_sound.png",         "sound_on.png", "sound_off.png"};
  // The files are read into memory up front, so the loop times decoding without disk access.
  std::vector<std::vector<uint8_t>> files;
  for (const char* name : pictures) {
    // A picture that cannot be read is left out and the run goes on. The "pictures" counter tells
    // how many were really decoded: 13 when all are found.
    if (auto bytes = engine::FileUtils::shared().readFile(name)) files.push_back(*bytes);
  }
  size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& file : files) {
      engine::Image image;
      std::string error;
      benchmark::DoNotOptimize(engine::decodeImage(file.data(), file.size(), image, error));
      // Counts encoded file bytes, not decoded pixels, and sums them over all iterations, as
      // SetBytesProcessed expects a total.
      bytes += file.size();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeTitleScreenPictures)->Unit(benchmark::kMillisecond);

// Launch, ten seconds of game time at 60 frames a second, one shot at the end.
void BM_HeadlessTenSeconds(benchmark::State& state) {
  useGeneratedAssets();
  for (auto _ : state) {
    // Each iteration starts the application and tears it down again, so launch and reset are part
    // of the measured time.
    engine::VirtualClock clock;
    engine::setClock(&clock);
    applicationSurfaceCreated(320, 480);
    // 600 frames at 60 a second make the ten seconds.
    advance(clock, 600);
    engine::Director::shared().renderFrame();
    engine::Director::shared().reset();
    engine::AudioEngine::shared().reset();
    engine::setClock(nullptr);
  }
}
BENCHMARK(BM_HeadlessTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
