/*
 * Builds an OpenGL ES 2 context through EGL with no window behind it. The first request opens a
 * display that later ones share; on it create() picks a configuration, makes the context and,
 * where one is needed, a pbuffer, then makes them current. A step that fails ends in null with the
 * reason in `why`. The finished object owns its context and surface and destroys both, while the
 * display stays open.
 */
#include "engine/render/gles/HeadlessGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Matches whole words of a space-separated list, since strstr alone would also accept the start of
// a longer name: looking for EGL_A in "EGL_AB EGL_A" passes over the first hit, where B follows,
// and takes the second. A null list has no extensions.
bool hasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
    if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
  }
  return false;
}

// EGL keeps only the result of this thread's latest call, so this must run right after the
// failure, before another EGL call replaces the code.
std::string eglError() {
  char text[32];
  std::snprintf(text, sizeof text, "EGL error 0x%x", static_cast<unsigned>(eglGetError()));
  return text;
}

// The display, initialised once per process and never terminated.
EGLDisplay sharedDisplay(bool& surfaceless, std::string& why) {
  static EGLDisplay display = EGL_NO_DISPLAY;
  static bool isSurfaceless = false;
  static std::string failure;
  static bool tried = false;
  // A failure is remembered as well: later calls return no display and the same reason, without a
  // new attempt.
  if (!tried) {
    tried = true;
    // Asking without a display gives the client extensions; an EGL that cannot answer returns
    // null, which hasExtension() accepts.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
      auto getPlatformDisplay =
          reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
      if (getPlatformDisplay != nullptr) {
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        isSurfaceless = display != EGL_NO_DISPLAY;
      }
    }
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      failure = "no EGL display can be initialised (" + eglError() + ")";
      display = EGL_NO_DISPLAY;
    }
  }
  surfaceless = isSurfaceless;
  why = failure;
  return display;
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create(std::string& why, int surfaceWidth, int surfaceHeight) {
  bool surfaceless = false;
  EGLDisplay display = sharedDisplay(surfaceless, why);
  // Must be worked out before the next line puts in 16x16, or a surfaceless request without a size
  // would get a pbuffer too. On the default display a pbuffer is made in either case, 16x16 when a
  // dimension is missing: 0x600 becomes 16x16.
  const bool withSurface = !surfaceless || (surfaceWidth > 0 && surfaceHeight > 0);
  if (surfaceWidth <= 0 || surfaceHeight <= 0) surfaceWidth = surfaceHeight = 16;
  if (display == EGL_NO_DISPLAY) return nullptr;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    why = "EGL cannot bind the OpenGL ES API";
    return nullptr;
  }
  // The surface type is named even when it is 0, because EGL's default for a missing entry is to
  // demand window support.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_SURFACE_TYPE,    withSurface ? EGL_PBUFFER_BIT : 0,
                                     EGL_RED_SIZE,        8,
                                     EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,       8,
                                     EGL_ALPHA_SIZE,      8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // Finding no match is not an error for EGL: the call succeeds with a count of 0, so both are
  // checked.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &found) || found < 1) {
    why = "no EGL configuration with 8-bit RGBA for OpenGL ES 2";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    why = "EGL cannot make an OpenGL ES 2 context (" + eglError() + ")";
    return nullptr;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  if (withSurface) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, surfaceWidth, EGL_HEIGHT, surfaceHeight, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    if (surface == EGL_NO_SURFACE) {
      // The reason is put together before the context is destroyed, as that call would replace the
      // error code.
      why = "EGL cannot make a " + std::to_string(surfaceWidth) + "x" + std::to_string(surfaceHeight) +
            " pbuffer (" + eglError() + ")";
      eglDestroyContext(display, context);
      return nullptr;
    }
  }
  // From here the object owns the handles, so a failed makeCurrent() below cleans up through the
  // destructor.
  std::unique_ptr<HeadlessGlContext> made(new HeadlessGlContext());
  made->display_ = display;
  made->context_ = context;
  made->surface_ = surface;
  if (!made->makeCurrent()) {
    why = "EGL cannot make the context current (" + eglError() + ")";
    return nullptr;
  }
  return made;
}

HeadlessGlContext::~HeadlessGlContext() {
  if (display_ == nullptr) return;
  // Let go of the context only if it is the current one here; another context current on this
  // thread stays so.
  if (eglGetCurrentContext() == static_cast<EGLContext>(context_)) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  if (surface_ != nullptr) eglDestroySurface(display_, static_cast<EGLSurface>(surface_));
  if (context_ != nullptr) eglDestroyContext(display_, static_cast<EGLContext>(context_));
}

bool HeadlessGlContext::makeCurrent() {
  auto surface = static_cast<EGLSurface>(surface_ != nullptr ? surface_ : EGL_NO_SURFACE);
  return eglMakeCurrent(display_, surface, surface, static_cast<EGLContext>(context_)) == EGL_TRUE;
}

}  // namespace engine
