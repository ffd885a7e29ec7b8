// Draws the same workloads with the CPU renderer, pixman and cairo in one run and prints, for
// each, the time per covered pixel and the ratios; then real game frames (drawn, and the game
// logic of a frame). Usage: render_compare [--quick] [WORD]: WORD keeps only the rows whose
// name contains it.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppEntry.h"
#include "compare/DrawList.h"
#include "compare/ReferencePlayers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "phases/Fase2.h"
#include "phases/Fase3.h"
#include "phases/Fase4.h"
#include "phases/HelloWorld.h"
#include "phases/LumafenPhase5.h"
#include "studio/Design.h"

namespace {

using namespace engine;
using compare::DrawList;
using compare::DrawRecorder;
using Clock = std::chrono::steady_clock;

bool quick = false;
std::string only;

bool wanted(const std::string& name) { return only.empty() || name.find(only) != std::string::npos; }

// The least time of one call of each, in nanoseconds, over several batches of calls. The batches
// of the different calls take turns, so that on a shared machine each meets the same moments.
std::vector<double> bestTimes(const std::vector<std::function<void()>>& calls) {
  for (const auto& once : calls) once();  // warm caches and lazily made pictures
  const double batchSeconds = quick ? 0.01 : 0.02;
  std::vector<double> best(calls.size(), 1e300);
  for (int batch = 0; batch < (quick ? 3 : 14); ++batch) {
    for (size_t k = 0; k < calls.size(); ++k) {
      int count = 0;
      const Clock::time_point start = Clock::now();
      double elapsed = 0;
      do {
        calls[k]();
        ++count;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      } while (elapsed < batchSeconds);
      best[k] = std::min(best[k], elapsed * 1e9 / count);
    }
  }
  return best;
}

double bestTime(const std::function<void()>& once) { return bestTimes({once})[0]; }

// A premultiplied brush-like sprite: a soft disc with a hard rim, opaque inside, transparent corners.
Image sprite(int size) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = (x + 0.5) / size - 0.5, dy = (y + 0.5) / size - 0.5;
      const double r = std::sqrt(dx * dx + dy * dy) * 2;
      const int a = r < 0.8 ? 255 : r < 1 ? static_cast<int>((1 - r) / 0.2 * 255) : 0;
      uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<uint8_t>((200 + x % 50) * a / 255);
      p[1] = static_cast<uint8_t>((90 + y % 100) * a / 255);
      p[2] = static_cast<uint8_t>(120 * a / 255);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

AffineTransform yUp(int height) { return {1, 0, 0, -1, 0, static_cast<float>(height)}; }

struct Row {
  std::string name;
  double coveredPixels = 0;
  double ours = 0, pixman = 0, cairo = 0;  // ns per call
};

void printHeader() {
  std::printf("| Draw | this renderer | pixman | cairo | pixman / this | cairo / this |\n");
  std::printf("|---|---|---|---|---|---|\n");
}

std::string figure(double ns, double pixels) {
  char text[96];
  if (pixels > 0) {
    std::snprintf(text, sizeof text, "%.2f ns/px (%.3f ms)", ns / pixels, ns / 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
  }
  return text;
}

void printRow(const Row& r) {
  if (!wanted(r.name)) return;
  std::string ours = figure(r.ours, r.coveredPixels);
  if (r.coveredPixels > 0) {
    char rate[48];
    std::snprintf(rate, sizeof rate, ", %.0f Mpx/s", r.coveredPixels / r.ours * 1e3);
    ours += rate;
  }
  std::printf("| %s | %s | %s | %s | %.2f | %.2f |\n", r.name.c_str(), ours.c_str(),
              figure(r.pixman, r.coveredPixels).c_str(), figure(r.cairo, r.coveredPixels).c_str(), r.pixman / r.ours,
              r.cairo / r.ours);
  std::fflush(stdout);
}

// Times one draw list with the three renderers, each into its own target, on one thread.
Row compareList(const std::string& name, const DrawList& list, double coveredPixels) {
  Row row{name, coveredPixels};
  if (!wanted(name)) return row;
  SoftwareRenderer renderer;
  renderer.setThreadCount(1);
  renderer.screen() = Canvas{Image(list.width, list.height), list.pointsToPixels};
  compare::PixmanPlayer pixman(list.width, list.height);
  compare::CairoPlayer cairo(list.width, list.height);
  const std::vector<double> times =
      bestTimes({[&] { list.replay(renderer); }, [&] { pixman.play(list); }, [&] { cairo.play(list); }});
  row.ours = times[0], row.pixman = times[1], row.cairo = times[2];
  return row;
}

constexpr int kWidth = 1080, kHeight = 1620;

// `count` copies of a 128 × 128 sprite scaled 1.3 (turned by `degrees`), spread over the target.
Row spriteRow(const std::string& name, Texture2D* texture, float degrees) {
  DrawRecorder recorder(kWidth, kHeight, yUp(kHeight));
  const int columns = 5, rows = 8;
  for (int i = 0; i < columns * rows; ++i) {
    const float x = 130.0f + static_cast<float>(i % columns) * 200.0f + 0.37f;
    const float y = 130.0f + static_cast<float>(i / columns) * 190.0f + 0.61f;
    const AffineTransform t = AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(degrees) *
                              AffineTransform::scaling(1.3f, 1.3f) * AffineTransform::translation(-64, -64);
    recorder.drawQuad(texture, Rect(0, 0, 128, 128), Size(128, 128), t, Color4B{}, BlendFunc::premultiplied());
  }
  const double side = 128 * 1.3;
  return compareList(name, recorder.take(), columns * rows * side * side);
}

Row clearRow() {
  DrawRecorder recorder(kWidth, kHeight, yUp(kHeight));
  recorder.clear(Color4F{0.2f, 0.4f, 0.6f, 1});
  return compareList("clear of the whole target", recorder.take(), 0);
}

// A stroke of 301 stamps of a 32 × 32 brush one after another along a wavy line.
Row strokeRow(const std::string& name, Texture2D* brush, BlendFunc blend) {
  DrawRecorder recorder(kWidth, kHeight, yUp(kHeight));
  for (int i = 0; i < 301; ++i) {
    const float x = 100.0f + static_cast<float>(i) * 2.8f;
    const float y = std::round(800.0f + 300.0f * std::sin(static_cast<float>(i) / 40.0f));
    recorder.drawQuad(brush, Rect(0, 0, 32, 32), Size(32, 32), AffineTransform::translation(std::round(x), y),
                      Color4B{}, blend);
  }
  return compareList(name, recorder.take(), 301.0 * 32 * 32);
}

// --- game frames ------------------------------------------------------------------------------

struct SceneCase {
  const char* name;
  std::function<Scene*()> make;  // null: the title screen the game starts with
  std::function<void()> act;     // what a child does once the scene has arrived; may be null
};

// A touch at a point in window points, through the dispatcher as a finger's would come.
void touch(TouchPhase phase, Vec2 point) {
  Director& director = Director::shared();
  director.handleTouch(phase, 0, director.view().pointsToPixels().apply(point));
}

// A zigzag painted over the studio's page with its first brush, so that its canvas shows paint.
void paintZigzag() {
  touch(TouchPhase::Began, {20, 60});
  for (int i = 1; i <= 12; ++i) touch(TouchPhase::Moved, {20.0f + 23.0f * i, i % 2 == 0 ? 60.0f : 420.0f});
  touch(TouchPhase::Ended, {296, 60});
}

void advance(VirtualClock& clock, int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.advance(1.0 / 60);
    Director::shared().tick(1.0f / 60);
  }
}

struct FrameFigures {
  Row row;
  double allCores = 0;  // ns to draw it on all cores
  double logic = 0;     // ns of one tick
  double drawCount = 0;
};

FrameFigures frameOf(const SceneCase& scene, int width, int height) {
  FrameFigures f;
  char name[96];
  std::snprintf(name, sizeof name, "%s frame %d × %d", scene.name, width, height);
  if (!wanted(name)) return f;  // not even played: a row of its own is timed without it
  VirtualClock clock;
  setClock(&clock);
  applicationSurfaceCreated(width, height);
  advance(clock, 10);
  if (scene.make) Director::shared().replaceScene(scene.make());
  advance(clock, 180);  // the arrival transition is over; the scene idles as a child finds it
  if (scene.act) {
    scene.act();
    advance(clock, 30);
  }
  Director::shared().renderFrame();
  Renderer* screen = Director::shared().renderer();
  const Image& window = Director::shared().windowPixels();
  DrawRecorder recorder(window.width, window.height, screen->currentPointsToPixels());
  recorder.clear(Color4F{0, 0, 0, 1});
  Director::shared().drawScene(recorder);
  const DrawList list = recorder.take();

  f.drawCount = list.drawCount();
  std::snprintf(name, sizeof name, "%s frame %d × %d (%d draws)", scene.name, width, height, list.drawCount());
  f.row = compareList(name, list, 0);
  SoftwareRenderer threaded;
  threaded.screen() = Canvas{Image(list.width, list.height), list.pointsToPixels};
  f.allCores = bestTime([&] { list.replay(threaded); });
  const int ticks = quick ? 60 : 240;
  const Clock::time_point start = Clock::now();
  advance(clock, ticks);
  f.logic = std::chrono::duration<double>(Clock::now() - start).count() * 1e9 / ticks;
  Director::shared().reset();
  AudioEngine::shared().reset();
  setClock(nullptr);
  AutoreleasePool::shared().drain();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else {
      only = argv[i];
    }
  }
  const char* assets = std::getenv("PELLIWIG_ASSETS");
  FileUtils::shared().setAssetRoot(assets ? assets : PELLIWIG_DEFAULT_ASSETS);
  char scratch[] = "/tmp/render-compare-XXXXXX";
  if (const char* dir = mkdtemp(scratch)) FileUtils::shared().setWritablePath(std::string(dir) + "/");
  setLogSink([](const std::string&) {});

  RefPtr<Texture2D> big(Texture2D::createWithImage(sprite(128)));
  RefPtr<Texture2D> brush(Texture2D::createWithImage(sprite(32)));
  AutoreleasePool::shared().drain();

  std::printf("One core each; 128 × 128 premultiplied sprite into a %d × %d target.\n\n", kWidth, kHeight);
  printHeader();
  printRow(spriteRow("rotated 30°, scaled 1.3, bilinear, OVER", big.get(), 30));
  printRow(spriteRow("axis-aligned, scaled 1.3, bilinear, OVER", big.get(), 0));
  printRow(clearRow());
  printRow(strokeRow("301 brush stamps of 32 × 32, OVER", brush.get(), BlendFunc::premultiplied()));
  printRow(strokeRow("301 brush stamps, erase (destination-out)", brush.get(),
                     BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}));

  const SceneCase scenes[] = {{"title screen", nullptr, nullptr},
                              {"HelloWorld", [] { return HelloWorld::scene(); }, nullptr},
                              {"Fase2", [] { return Fase2::scene(); }, nullptr},
                              {"Fase3", [] { return Fase3::scene(); }, nullptr},
                              {"Fase4", [] { return Fase4::scene(); }, nullptr},
                              {"LumafenPhase5", [] { return LumafenPhase5::scene(); }, nullptr},
                              {"studio (Design)", [] { return Design::scene(); }, nullptr},
                              {"studio after a painted zigzag", [] { return Design::scene(); }, paintZigzag}};
  std::vector<FrameFigures> frames;
  std::printf("\nGame frames, one core each (the frame as recorded, cleared first):\n\n");
  printHeader();
  for (const int scale : {1, 0}) {
    for (const SceneCase& s : scenes) {
      frames.push_back(scale == 1 ? frameOf(s, 320, 480) : frameOf(s, kWidth, kHeight));
      printRow(frames.back().row);
    }
  }
  std::printf("\nGame frames on all cores (%u), and the game logic of one frame (actions, timers, dispatch):\n\n",
              std::thread::hardware_concurrency());
  std::printf("| Frame | render, all cores | render, one core | game logic per frame |\n|---|---|---|---|\n");
  for (const FrameFigures& f : frames) {
    if (!wanted(f.row.name)) continue;
    std::printf("| %s | %.3f ms | %.3f ms | %.1f µs |\n", f.row.name.c_str(), f.allCores / 1e6, f.row.ours / 1e6,
                f.logic / 1e3);
  }
  return 0;
}
