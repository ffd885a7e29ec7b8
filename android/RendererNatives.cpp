#include <jni.h>

#include <memory>

#include "app/AppEntry.h"
#include "engine/base/Clock.h"
#include "engine/base/FrameTimer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/gles/GlesRenderer.h"

// The native methods of com.vantorel.pelliwig.PelliwigRenderer. The renderer calls them on its
// GL thread, which is the engine's main thread.

namespace {

constexpr jint kKeycodeBack = 4;

engine::FrameTimer& frameTimer() {
  static engine::FrameTimer timer(engine::clock());
  return timer;
}

// The first surface: the game draws through GLES into the surface's default framebuffer, on the
// context the GL view made current on this thread. Without one it draws on the CPU, unseen.
void chooseRenderer() {
  engine::Director& director = engine::Director::shared();
  if (director.hasView() || director.renderer()) return;
  std::unique_ptr<engine::GlesRenderer> gles =
      engine::GlesRenderer::create(engine::GlesRenderer::Screen::DefaultFramebuffer);
  if (!gles) {
    engine::log("android: no usable GL context; the game draws on the CPU and the surface stays black");
    return;
  }
  director.setRenderer(std::move(gles));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                             jint height) {
  chooseRenderer();
  applicationSurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeRender(JNIEnv*, jobject) {
  applicationFrame(frameTimer().nextDelta());
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeOnPause(JNIEnv*, jobject) {
  applicationPause();
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeOnResume(JNIEnv*, jobject) {
  frameTimer().restart();
  applicationResume();
}

// True when the game used the key; the activity handles every other key itself.
JNIEXPORT jboolean JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeKeyDown(JNIEnv*, jobject,
                                                                                    jint keyCode) {
  if (keyCode != kKeycodeBack) return JNI_FALSE;
  return applicationBackKey() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeTouchesBegin(JNIEnv*, jobject, jint id,
                                                                                     jfloat x, jfloat y) {
  applicationTouchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeTouchesMove(JNIEnv*, jobject, jint id,
                                                                                    jfloat x, jfloat y) {
  applicationTouchMoved(id, x, y);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeTouchesEnd(JNIEnv*, jobject, jint id,
                                                                                   jfloat x, jfloat y) {
  applicationTouchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeTouchesCancel(JNIEnv*, jobject, jint id,
                                                                                      jfloat x, jfloat y) {
  applicationTouchCancelled(id, x, y);
}

}  // extern "C"
