// The heaviest scene, the first treatment scene with the whole patient on stage, drawn at a
// phone's size with each backend. On Mesa's software GL the time says little about a phone;
// the draw calls and texture uploads per frame do.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/render/gles/HeadlessGlContext.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 1080;
constexpr int kHeight = 1620;
// View pixels of the Play button and of the girl on the patient choice, at 1080 x 1620.
constexpr float kPlay[2] = {703, 924};
constexpr float kGirl[2] = {374, 816};

void wait(engine::VirtualClock& clock, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) {
    clock.advance(kFrame);
    engine::Director::shared().tick(static_cast<float>(kFrame));
  }
}

void tap(engine::VirtualClock& clock, const float (&at)[2]) {
  applicationTouchBegan(0, at[0], at[1]);
  wait(clock, kFrame);
  applicationTouchEnded(0, at[0], at[1]);
}

void BM_HelloWorldFrame(benchmark::State& state) {
  const bool gles = state.range(0) == 1;
  const char* assets = std::getenv("PELLIWIG_ASSETS");
  engine::FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
  engine::setLogSink([](const std::string&) {});
  std::string why;
  std::unique_ptr<engine::HeadlessGlContext> context;
  engine::GlesRenderer* gpu = nullptr;
  if (gles) {
    context = engine::HeadlessGlContext::create(why);
    auto renderer = context ? engine::GlesRenderer::create(engine::GlesRenderer::Screen::Offscreen) : nullptr;
    if (!renderer) {
      state.SkipWithError(("no GLES: " + why).c_str());
      return;
    }
    gpu = renderer.get();
    engine::Director::shared().setRenderer(std::move(renderer));
  } else {
    engine::Director::shared().setRenderer(std::make_unique<engine::SoftwareRenderer>());
  }
  engine::VirtualClock clock;
  engine::setClock(&clock);
  applicationSurfaceCreated(kWidth, kHeight);
  wait(clock, 3.2);
  tap(clock, kPlay);
  wait(clock, 4.5);
  tap(clock, kGirl);
  wait(clock, 2.5);
  engine::Director::shared().renderFrame();  // the scene's pictures go up before timing
  if (gpu) gpu->resetCounters();
  for (auto _ : state) {
    wait(clock, kFrame);
    engine::Director::shared().renderFrame();
    if (gpu) glFinish();
  }
  if (gpu) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(gpu->counters().drawCalls) / frames;
    state.counters["uploads"] = static_cast<double>(gpu->counters().textureUploads) / frames;
  }
  engine::Director::shared().reset();
  engine::Director::shared().setRenderer(nullptr);
  engine::AudioEngine::shared().reset();
  engine::setClock(nullptr);
  engine::setLogSink(nullptr);
}
BENCHMARK(BM_HelloWorldFrame)->ArgNames({"gles"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
