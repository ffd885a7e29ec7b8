#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL ES 2 context without a window, made current on the calling thread: Mesa's
// surfaceless platform when there is one, else a small pbuffer on the default display. For
// headless runs and tests. The EGL display stays initialised until the process ends (it is
// shared by every context made here, and terminating it would leave its memory to leak checks).
class HeadlessGlContext {
 public:
  // Null, with the reason in `why`, when EGL or an ES 2 context is not available. With a size,
  // the context draws into a pbuffer of that many pixels as its default framebuffer (the
  // stand-in of a window's surface); without, it has no default framebuffer.
  static std::unique_ptr<HeadlessGlContext> create(std::string& why, int surfaceWidth = 0, int surfaceHeight = 0);
  ~HeadlessGlContext();
  HeadlessGlContext(const HeadlessGlContext&) = delete;
  HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

  // Makes this context current on the calling thread again.
  bool makeCurrent();

 private:
  HeadlessGlContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace engine
