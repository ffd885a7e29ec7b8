// Timings of a busy particle system: one frame of simulation, and one frame of drawing.

#include <benchmark/benchmark.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// The shower's water on a running scene, filled to its steady state.
ParticleSystem* runningWater() {
  FileUtils::shared().setAssetRoot(PELLIWIG_DEFAULT_ASSETS);
  // A fixed seed, set before the system is created, lets both benchmarks start from the same
  // random sequence.
  seedRandom(1);
  Director::shared().reset();
  Scene* scene = Scene::create();
  Director::shared().runWithScene(scene);
  ParticleSystem* water = ParticleSystem::create("waterparticals.plist");
  water->setPosition(160, 400);
  scene->addChild(water);
  // Two seconds of game time, run before either benchmark starts its timed loop.
  for (int i = 0; i < 120; ++i) Director::shared().tick(1.0f / 60);
  return water;
}

void BM_ParticleUpdate(benchmark::State& state) {
  ParticleSystem* water = runningWater();
  for (auto _ : state) {
    // Calls the system directly instead of ticking the director, which leaves the rest of the
    // scene's work out of the figure.
    water->update(1.0f / 60);
    benchmark::DoNotOptimize(water->particleCount());
  }
  // Read before the reset below, which ends the scene that holds the system.
  state.counters["particles"] = static_cast<double>(water->particleCount());
  Director::shared().reset();
}
BENCHMARK(BM_ParticleUpdate);

void BM_ParticleDraw(benchmark::State& state) {
  ParticleSystem* water = runningWater();
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  Canvas canvas = Canvas::forPoints(320, 480);
  renderer.pushTarget(canvas);
  for (auto _ : state) {
    // Nothing ticks in this loop, so every iteration draws the same particles. The target is
    // pushed once outside it and is not cleared between draws.
    water->visit(renderer, AffineTransform::identity());
    benchmark::ClobberMemory();
  }
  renderer.popTarget();
  state.counters["particles"] = static_cast<double>(water->particleCount());
  Director::shared().reset();
}
BENCHMARK(BM_ParticleDraw);

}  // namespace
