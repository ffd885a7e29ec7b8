// Times the decoration studio: a 300-point stroke arriving in one move event (301 stamps of the
// first brush into the canvas, painting and erasing) and one whole studio frame, at phone sizes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/AppEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "kit/VynButtonImage.h"
#include "studio/Design.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Holds the running application for one benchmark, with the decoration studio on stage and time
// that moves only through advance(). The constructor installs clock_ in the engine, so the object
// has to outlive every tick and touch sent through it.
class StudioOnStage {
 public:
  StudioOnStage(int width, int height) {
    const char* assets = std::getenv("PELLIWIG_ASSETS");
    engine::FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
    engine::setLogSink([](const std::string&) {});
    engine::setClock(&clock_);
    applicationSurfaceCreated(width, height);
    // The application's own start-up comes first, then the studio takes the place of whatever
    // scene it put up. The two frames after this let the change happen before the running scene is
    // read.
    engine::Director::shared().replaceScene(Design::scene());
    advance(2);
    // The cast gives null when the main layer is not a Design, which is why both benchmarks test
    // studio before using it.
    studio = dynamic_cast<Design*>(engine::Director::shared().runningScene()->mainLayer());
  }
  ~StudioOnStage() {
    // The director and the audio engine are reset while the clock is still installed. The clock is
    // then taken out before clock_, a member, is destroyed, so the engine keeps no dangling
    // pointer.
    engine::Director::shared().reset();
    engine::AudioEngine::shared().reset();
    engine::setClock(nullptr);
  }
  void advance(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_.advance(kFrame);
      engine::Director::shared().tick(static_cast<float>(kFrame));
    }
  }
  // Takes window points and hands the director pixels, so the same stroke coordinates serve both
  // window sizes.
  void touch(engine::TouchPhase phase, engine::Vec2 point) {
    engine::Director& director = engine::Director::shared();
    director.handleTouch(phase, 0, director.view().pointsToPixels().apply(point));
  }

  Design* studio = nullptr;

 private:
  engine::VirtualClock clock_;
};

// Args: window width, height in pixels; 1 to erase instead of paint.
void BM_StudioStrokeOf300Points(benchmark::State& state) {
  StudioOnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!stage.studio) {
    state.SkipWithError("the studio did not start");
    return;
  }
  // Erasing is chosen by calling the menu handler directly with the first paint button; no tap is
  // sent.
  if (state.range(2) == 1) stage.studio->Paint1_Menu_Touch(stage.studio->paintbuttons[0]);
  // A level stroke: 310 - 10 = 300 points, and a stamp at each point with both ends counted makes
  // 301.
  const engine::Vec2 from(10, 240), to(310, 240);
  for (auto _ : state) {
    // Only the move is timed. The touch has to begin and end around it on each pass, so both are
    // done with the timer stopped.
    state.PauseTiming();
    stage.touch(engine::TouchPhase::Began, from);
    state.ResumeTiming();
    stage.touch(engine::TouchPhase::Moved, to);  // 301 stamps inside one begin and end
    state.PauseTiming();
    stage.touch(engine::TouchPhase::Ended, to);
    state.ResumeTiming();
  }
  state.counters["stamps"] = 301;
  // The cast comes before the multiplication, so the product is worked out in double.
  state.counters["canvas_px"] = static_cast<double>(stage.studio->canvas->image().width) *
                                 stage.studio->canvas->image().height;
}
BENCHMARK(BM_StudioStrokeOf300Points)
    ->ArgNames({"w", "h", "erase"})
    ->Args({320, 480, 0})
    ->Args({320, 480, 1})
    ->Args({1080, 1620, 0})
    ->Args({1080, 1620, 1})
    ->Unit(benchmark::kMillisecond);

// A painted page with the paint strip open: one tick and one frame drawn.
void BM_StudioFrame(benchmark::State& state) {
  StudioOnStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!stage.studio) {
    state.SkipWithError("the studio did not start");
    return;
  }
  // Ten strokes, starting at y = 160, 190 and so on to 430, each climbing 10 points. They are laid
  // once, before timing, so that the timed frames show a painted page.
  for (float y = 160; y < 460; y += 30) {
    stage.touch(engine::TouchPhase::Began, {10, y});
    stage.touch(engine::TouchPhase::Moved, {310, y + 10});
    stage.touch(engine::TouchPhase::Ended, {310, y + 10});
  }
  for (auto _ : state) {
    stage.advance(1);
    engine::Director::shared().renderFrame();
  }
}
BENCHMARK(BM_StudioFrame)->ArgNames({"w", "h"})->Args({320, 480})->Args({1080, 1620})->Unit(benchmark::kMillisecond);

}  // namespace
