// pelliwig: the game on the desktop, in a window or headless on a script.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AppEntry.h"
#include "common/PromoService.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/desktop/FontconfigFonts.h"
#include "engine/desktop/SdlAudioOutput.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/gles/GlesRenderer.h"
#include "engine/render/gles/HeadlessGlContext.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaSide.h"
#include "headless/Monkey.h"
#include "headless/ScriptPlayer.h"

namespace {

namespace fs = std::filesystem;

// Used when --size was not given, which the command line shows as a width and height of 0.
constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 600;

// The generated placeholder pack sits beside the build's front-end folders.
std::string defaultAssetsDir() {
  std::error_code error;
  // With the program at B/desktop/pelliwig this leads to B/assets. Where the link cannot be read
  // or that folder is missing, the result is "assets" relative to the working directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path pack = exe.parent_path().parent_path() / "assets";
    if (fs::is_directory(pack, error)) return pack.string();
  }
  return "assets";
}

// Tries $XDG_DATA_HOME, then $HOME, then the temporary directory. A variable set to an empty text
// counts as unset; otherwise the path would start at the file system's root.
std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pelliwig";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pelliwig";
  return (fs::temp_directory_path() / "pelliwig").string();
}

void configureFiles(const CommandLine& line) {
  engine::FileUtils& files = engine::FileUtils::shared();
  files.setAssetRoot(line.assetsDir.empty() ? defaultAssetsDir() : line.assetsDir);
  files.setWritablePath(line.dataDir.empty() ? defaultDataDir() : line.dataDir);
}

// Headless GLES draws offscreen in a context without a window; without one the CPU draws.
std::unique_ptr<engine::HeadlessGlContext> useHeadlessGles() {
  std::string why;
  // The context comes first because the renderer draws in it. If the renderer fails, the context
  // is released on return and the caller gets null.
  std::unique_ptr<engine::HeadlessGlContext> context = engine::HeadlessGlContext::create(why);
  std::unique_ptr<engine::GlesRenderer> renderer;
  if (context) renderer = engine::GlesRenderer::create(engine::GlesRenderer::Screen::Offscreen);
  if (!renderer) {
    engine::log("headless: GLES is not available (%s); drawing on the CPU",
                context ? "the renderer could not start" : why.c_str());
    return nullptr;
  }
  engine::Director::shared().setRenderer(std::move(renderer));
  return context;
}

int runHeadless(const CommandLine& line) {
  // Held for the whole run, since the renderer given to the director needs it; null means that the
  // CPU draws.
  std::unique_ptr<engine::HeadlessGlContext> context;
  if (line.renderer == CommandLine::Renderer::Gles) context = useHeadlessGles();
  OffscreenFrameSink sink;
  const int status =
      playScript(ScriptOptions{line.scriptPath, line.width ? line.width : 320, line.height ? line.height : 480}, sink);
  // The renderer goes while its context is still current.
  engine::Director::shared().setRenderer(nullptr);
  return status;
}

// Plays either the script or the mouse and keyboard; the record path is used only in the second
// case. Gives 1 when the window cannot be opened, otherwise the status of the run.
int runInWindow(const CommandLine& line) {
  const int width = line.width ? line.width : kWindowWidth;
  const int height = line.height ? line.height : kWindowHeight;
  DesktopWindow window;
  if (!window.open(width, height, line.renderer == CommandLine::Renderer::Gles)) return 1;
  engine::AudioEngine::shared().setOutput(std::make_unique<engine::SdlAudioOutput>());
  int status = 0;
  if (!line.scriptPath.empty()) {
    status = playScript(ScriptOptions{line.scriptPath, width, height}, window);
  } else {
    applicationSurfaceCreated(width, height);
    status = window.runInteractive(line.recordPath);
  }
  // The audio output and the renderer are dropped while the window still exists; it is destroyed
  // when this function returns.
  engine::AudioEngine::shared().setOutput(nullptr);
  engine::Director::shared().setRenderer(nullptr);
  return status;
}

}  // namespace

// Ends with 0 after printing the help, 2 for wrong arguments, and otherwise with the status of the
// run. Seed, fonts, file paths and promo address are set before the branches below, so each kind
// of run starts with them in place.
int main(int argc, char** argv) {
  const CommandLine line = parseCommandLine(argc, argv);
  if (line.help) {
    std::fputs(commandLineHelp().c_str(), stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "pelliwig: %s\nRun with --help for the options.\n", line.error.c_str());
    return 2;
  }
  if (line.seeded) engine::seedRandom(line.seed);
  engine::FontLibrary::shared().setSystemFonts(std::make_unique<engine::FontconfigFonts>());
  configureFiles(line);
  if (line.promoHostSet) setPromoServiceHost(line.promoHost);
  // There is no Java activity on the desktop: a stand-in records what the game asks of it.
  engine::RecordingJavaSide javaSide;
  // The bridge gets a pointer to a local of main, so each path below clears it before returning.
  engine::JavaBridge::setSide(&javaSide);
  // The monkey takes precedence over --headless and --script, and is given neither the size nor
  // the renderer.
  if (line.monkey) {
    MonkeyOptions options;
    options.seed = line.monkeySeed;
    options.events = line.monkeyEvents;
    // Set only when the user named a file; otherwise seed 7 gives the name monkey-7.script.
    options.keepScript = !line.monkeyScript.empty();
    options.scriptPath =
        line.monkeyScript.empty() ? "monkey-" + std::to_string(line.monkeySeed) + ".script" : line.monkeyScript;
    const int status = runMonkey(options);
    engine::JavaBridge::setSide(nullptr);
    return status;
  }
  if (line.headless) {
    const int status = runHeadless(line);
    engine::JavaBridge::setSide(nullptr);
    return status;
  }
  const int status = runInWindow(line);
  engine::JavaBridge::setSide(nullptr);
  // runInWindow has already destroyed its window and dropped the audio output, so SDL can be shut
  // down as a whole.
  SDL_Quit();
  return status;
}
