#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gles/HeadlessGlContext.h"

// Natives of com.vantorel.pelliwig.test.GlSurface: the current GL context and surface that the
// app's GL view gives its renderer thread, here a pbuffer on Mesa.

namespace {

std::unique_ptr<engine::HeadlessGlContext>& surface() {
  static std::unique_ptr<engine::HeadlessGlContext> current;
  return current;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_vantorel_pelliwig_test_GlSurface_create(JNIEnv*, jclass, jint width, jint height) {
  std::string why;
  surface().reset();
  surface() = engine::HeadlessGlContext::create(why, width, height);
  if (!surface()) std::fprintf(stderr, "no GL surface: %s\n", why.c_str());
  return surface() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_test_GlSurface_destroy(JNIEnv*, jclass) { surface().reset(); }

// The share of the default framebuffer's pixels that are not black.
JNIEXPORT jdouble JNICALL Java_com_vantorel_pelliwig_test_GlSurface_litShare(JNIEnv*, jclass, jint width,
                                                                             jint height) {
  if (!surface() || width <= 0 || height <= 0) return 0;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  size_t lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 24;
  return static_cast<double>(lit) / (static_cast<double>(pixels.size()) / 4);
}

}  // extern "C"
