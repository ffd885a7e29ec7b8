/*
 * Shows the game in an SDL window, driven either by live input or by a script player. A live run
 * repeats event handling, one director tick and one drawn frame, and records input as it goes; a
 * scripted run calls frameDone for each frame and drops real input. Whether glContext_ is set
 * decides how a frame reaches the window: by a buffer swap, or by copying the director's pixels to
 * the window surface. open has to succeed before either kind of run.
 */
#include "desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "app/AppEntry.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/gles/GlesRenderer.h"

namespace {

enum Phase { kBegan, kMoved, kEnded };
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // a stall never turns into a jump of game time

const char* phaseName(int phase) { return phase == kBegan ? "down" : phase == kMoved ? "move" : "up"; }

void forwardTouch(int phase, int id, float x, float y) {
  if (phase == kBegan) applicationTouchBegan(id, x, y);
  if (phase == kMoved) applicationTouchMoved(id, x, y);
  if (phase == kEnded) applicationTouchEnded(id, x, y);
}

bool modifierHeld() { return (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0; }

}  // namespace

DesktopWindow::~DesktopWindow() {
  if (glContext_) {
    // The renderer goes before its context, so the director is not left holding one whose context
    // is gone.
    engine::Director::shared().setRenderer(nullptr);
    SDL_GL_DeleteContext(glContext_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(int width, int height, bool gles) {
  // Frames drawn on the CPU need a plain window surface, no GL renderer behind it.
  if (!gles) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::log("cannot start the window system: %s", SDL_GetError());
    return false;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (gles ? SDL_WINDOW_OPENGL : 0);
  window_ = SDL_CreateWindow("Pelliwig", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    engine::log("cannot open the window: %s", SDL_GetError());
    return false;
  }
  if (gles && !openGlesContext()) {
    // The window was made for GL; a CPU frame needs a window without it.
    SDL_DestroyWindow(window_);
    // Cleared because the second attempt can fail before it makes a window, and the destructor
    // would then destroy this one twice.
    window_ = nullptr;
    return open(width, height, false);
  }
  return true;
}

// Each failure leaves glContext_ null, since present, capture and the destructor take a non-null
// context to mean that GL drawing is in place.
bool DesktopWindow::openGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  glContext_ = SDL_GL_CreateContext(window_);
  if (!glContext_) {
    engine::log("window: no OpenGL ES 2 context (%s); drawing on the CPU", SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  std::unique_ptr<engine::GlesRenderer> renderer =
      engine::GlesRenderer::create(engine::GlesRenderer::Screen::DefaultFramebuffer);
  if (!renderer) {
    engine::log("window: the GLES renderer could not start; drawing on the CPU");
    SDL_GL_DeleteContext(glContext_);
    glContext_ = nullptr;
    return false;
  }
  engine::Director::shared().setRenderer(std::move(renderer));
  return true;
}

double DesktopWindow::gameTime() const { return engine::clock().now(); }

void DesktopWindow::present() {
  engine::Director& director = engine::Director::shared();
  director.renderFrame();
  if (glContext_) {
    SDL_GL_SwapWindow(window_);
    return;
  }
  // Asked for again on each frame, because a resize invalidates the surface SDL gave out before.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const engine::Image& image = director.windowPixels();
  if (!surface || image.empty()) return;
  // Wraps the director's pixels without copying them; at 4 bytes a pixel, a row of 400 takes 1600.
  // SDL wants a non-const pointer, but the blit only reads from this surface.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!frame) return;
  SDL_BlitSurface(frame, nullptr, surface, nullptr);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(window_);
}

bool DesktopWindow::capture(engine::Image& out) {
  if (glContext_) {
    // The frame is read before the swap: afterwards the back buffer holds nothing defined.
    engine::Director& director = engine::Director::shared();
    director.renderFrame();
    out = director.windowPixels();
    SDL_GL_SwapWindow(window_);
    return !out.empty();
  }
  present();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out = engine::Image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row, because SDL may pad its rows, making pitch larger than four bytes times the
  // width.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// Sends the mouse as finger 0 and, when wanted, its mirror image as finger 1. The game gets window
// coordinates, the recorder converted ones. The modifier keys are read only here, so pressing or
// releasing one takes effect at the next mouse event of a drag.
void DesktopWindow::sendTouch(int phase, float x, float y) {
  engine::Director& director = engine::Director::shared();
  forwardTouch(phase, 0, x, y);
  recorder_.touch(gameTime(), phaseName(phase), director.convertToGL(engine::Vec2(x, y)), 0);
  const engine::Size frame = director.view().frameSize();
  const bool wantMirror = phase != kEnded && modifierHeld();
  if (wantMirror || mirrored_) {
    // In a 400 by 600 frame, a mouse at (100, 150) puts the second finger at (300, 450).
    const float mx = frame.width - x;
    const float my = frame.height - y;
    // The second finger can start or stop in the middle of a drag, so its phase may differ from
    // the mouse's: a modifier pressed during a move sends a down, and one released during a move
    // sends an up.
    int mirrorPhase = phase;
    if (wantMirror && !mirrored_) mirrorPhase = kBegan;
    if (!wantMirror && mirrored_) mirrorPhase = kEnded;
    forwardTouch(mirrorPhase, 1, mx, my);
    recorder_.touch(gameTime(), phaseName(mirrorPhase), director.convertToGL(engine::Vec2(mx, my)), 1);
    mirrored_ = mirrorPhase != kEnded;
  }
}

void DesktopWindow::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        sendTouch(kBegan, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) sendTouch(kMoved, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here, so the game gets no up without a down.
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        sendTouch(kEnded, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE) {
        applicationBackKey();
        recorder_.command(gameTime(), "back");
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        engine::Director::shared().view().setFrameSize(
            engine::Size(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)));
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        applicationPause();
        recorder_.command(gameTime(), "background");
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        applicationResume();
        recorder_.command(gameTime(), "foreground");
      }
      break;
    default: break;
  }
}

bool DesktopWindow::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  return !quit_;
}

void DesktopWindow::frameDone() {
  // Scripted input only: events are drained so the window stays responsive, not forwarded.
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
  }
  present();
  const double now = SDL_GetTicks() / 1000.0;
  if (nextFrameAt_ > now) SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000));
  // Counting from the planned time keeps the pace even, and counting from now when that is later
  // avoids a burst of frames after a stall. With a frame planned for 1.000 s, arriving at 0.990
  // waits about 10 ms and plans 1.017; arriving at 1.200 waits for nothing and plans 1.217.
  nextFrameAt_ = std::max(now, nextFrameAt_) + kFrameSeconds;
}

int DesktopWindow::runInteractive(const std::string& recordPath) {
  if (!recordPath.empty() && !recorder_.open(recordPath)) {
    engine::log("cannot record to \"%s\"", recordPath.c_str());
  }
  engine::RealClock clock;
  engine::setClock(&clock);
  double last = clock.now();
  while (pumpEvents()) {
    const double now = clock.now();
    // After a stall of 2.5 s the game moves on by 0.1 s; the rest is dropped, because last is then
    // set to now.
    const double dt = std::min(now - last, kLongestFrame);
    last = now;
    engine::Director::shared().tick(static_cast<float>(dt));
    present();
    // Sleeps for what is left of the frame: 5 ms of work leaves about 11 ms. The floor of 0 is
    // needed because a negative double has no defined conversion to Uint32.
    SDL_Delay(static_cast<Uint32>(std::max(0.0, kFrameSeconds - (clock.now() - now)) * 1000));
  }
  engine::Director::shared().reset();
  // The clock is a local, so the engine must let go of it before this returns.
  engine::setClock(nullptr);
  return 0;
}
