/*
 * Plays a headless script against the game on a clock of its own. `playScript` starts the
 * application, parses the script with the resulting window size, runs the commands in order and
 * shuts the game down. Game time moves in `frame`, a sixtieth of a second at a time, so a touch, a
 * shot or a dump takes none by itself. The sink is told of each frame and supplies the pictures
 * for shots.
 */
#include "headless/ScriptPlayer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/AppEntry.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "headless/SceneDump.h"
#include "headless/Script.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

ScriptRunner::ScriptRunner(int frameWidth, int frameHeight, FrameSink& sink)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), sink_(sink) {}

// The clock goes in first, so that the game already starts up on it.
void ScriptRunner::start() {
  engine::setClock(&clock_);
  applicationSurfaceCreated(frameWidth_, frameHeight_);
}

// The director is reset while the clock is still in place; then the engine lets go of `clock_`,
// which dies with the runner.
void ScriptRunner::finish() {
  engine::Director::shared().reset();
  engine::setClock(nullptr);
}

// The clock moves before the tick, so the game sees the new time, and the sink hears of the frame
// once it is over.
void ScriptRunner::frame() {
  clock_.advance(kFrameSeconds);
  engine::Director::shared().tick(static_cast<float>(kFrameSeconds));
  sink_.frameDone();
}

void ScriptRunner::frames(double seconds) {
  // Rounded, not cut: 0.0167 s gives one frame, while less than half a frame gives none.
  const long count = std::lround(seconds / kFrameSeconds);
  for (long i = 0; i < count; ++i) frame();
}

// Script coordinates are window points; the platform speaks view pixels.
void ScriptRunner::touch(engine::TouchPhase phase, int id, double x, double y) {
  engine::Director& director = engine::Director::shared();
  // The conversion is asked for at each touch, because a `surface` command can change the view.
  const engine::Vec2 pixels = director.view().pointsToPixels().apply(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
  director.handleTouch(phase, id, pixels);
}

// The last move of `glide` already reaches the end point, so the up follows there with no further
// frame.
void ScriptRunner::drag(const ScriptCommand& command) {
  touch(engine::TouchPhase::Began, 0, command.numbers[0], command.numbers[1]);
  glide(command);
  touch(engine::TouchPhase::Ended, 0, command.numbers[2], command.numbers[3]);
}

// Each move comes after its frame: over 0.05 s from x 0 to 60 the finger passes 20, 40 and 60. At
// least one step is taken, so a duration of 0 still reaches the end. It moves finger 0, so a
// `glide` on its own needs a `down` with that id before it.
void ScriptRunner::glide(const ScriptCommand& command) {
  const double x1 = command.numbers[0], y1 = command.numbers[1];
  const double x2 = command.numbers[2], y2 = command.numbers[3];
  const long steps = std::max(1L, std::lround(command.numbers[4] / kFrameSeconds));
  for (long i = 1; i <= steps; ++i) {
    frame();
    const double t = static_cast<double>(i) / static_cast<double>(steps);
    touch(engine::TouchPhase::Moved, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
}

bool ScriptRunner::writeShot(const std::string& path) {
  engine::Image picture;
  std::vector<uint8_t> png;
  if (!sink_.capture(picture) || !engine::encodePngWithoutAlpha(picture, png)) {
    engine::log("cannot encode the shot \"%s\"", path.c_str());
    return false;
  }
  return engine::FileUtils::shared().writeFile(path, png);
}

bool ScriptRunner::writeDump(const std::string& path) {
  const std::string json = dumpSceneAndState(clock_.now());
  return engine::FileUtils::shared().writeFile(path, std::vector<uint8_t>(json.begin(), json.end()));
}

// The numbers are indexed without a check, relying on the counts `parseScript` enforces. False
// comes back only from a shot or a dump.
bool ScriptRunner::execute(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  const auto& n = command.numbers;
  switch (command.kind) {
    case Kind::Units: return true;
    case Kind::Wait: frames(n[0]); return true;
    case Kind::Down: touch(engine::TouchPhase::Began, command.touchId, n[0], n[1]); return true;
    case Kind::Move: touch(engine::TouchPhase::Moved, command.touchId, n[0], n[1]); return true;
    case Kind::Up: touch(engine::TouchPhase::Ended, command.touchId, n[0], n[1]); return true;
    case Kind::Cancel: touch(engine::TouchPhase::Cancelled, command.touchId, n[0], n[1]); return true;
    case Kind::Tap:
      touch(engine::TouchPhase::Began, 0, n[0], n[1]);
      // Without this frame the game would not tick between the press and the release.
      frame();
      touch(engine::TouchPhase::Ended, 0, n[0], n[1]);
      return true;
    case Kind::Drag: drag(command); return true;
    case Kind::Glide: glide(command); return true;
    case Kind::Back: applicationBackKey(); return true;
    case Kind::Background: applicationPause(); return true;
    case Kind::Foreground: applicationResume(); return true;
    case Kind::Surface:
      applicationSurfaceCreated(static_cast<int>(n[0]), static_cast<int>(n[1]));
      return true;
    case Kind::Shot: return writeShot(command.file);
    case Kind::Dump: return writeDump(command.file);
  }
  return true;
}

// In the background the game does not move, so drawing the frame now shows what the last frame
// showed, and a shot taken before any frame was drawn still gets its picture.
bool OffscreenFrameSink::capture(engine::Image& out) {
  engine::Director& director = engine::Director::shared();
  if (!director.drawWindowFrame()) {
    engine::log("the shot cannot be drawn: the game has no renderer");
    return false;
  }
  out = director.windowPixels();
  return true;
}

// Returns 2 when the script cannot be read or parsed, 1 when a shot or a dump failed, and 0
// otherwise.
int playScript(const ScriptOptions& options, FrameSink& sink) {
  std::ifstream in(options.scriptPath);
  if (!in) {
    std::fprintf(stderr, "pelliwig: cannot read the script \"%s\"\n", options.scriptPath.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();

  ScriptRunner runner(options.frameWidth, options.frameHeight, sink);
  runner.start();
  // The script is parsed only after `start`, because reference coordinates need the window size of
  // the running game.
  const engine::Size window = engine::Director::shared().winSize();
  const ScriptParseResult script = parseScript(text.str(), window.width, window.height);
  if (!script.ok()) {
    std::fprintf(stderr, "%s:%s\n", options.scriptPath.c_str(), script.error.c_str());
    runner.finish();
    return 2;
  }
  int status = 0;
  for (const ScriptCommand& command : script.commands) {
    // A failed file does not end the run: later commands still play, and the status stays 1.
    if (!runner.execute(command)) {
      std::fprintf(stderr, "%s:line %d: cannot write \"%s\"\n", options.scriptPath.c_str(), command.line,
                   command.file.c_str());
      status = 1;
    }
  }
  runner.finish();
  return status;
}
