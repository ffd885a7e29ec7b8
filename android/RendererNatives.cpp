#include <jni.h>

#include "app/AppEntry.h"

// The native methods of com.vantorel.pelliwig.PelliwigRenderer. The renderer calls them on its
// GL thread, which is the engine's main thread.

namespace {

constexpr jint kKeycodeBack = 4;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                             jint height) {
  applicationSurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeRender(JNIEnv*, jobject) {
  applicationFrame(kFrameSeconds);
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeOnPause(JNIEnv*, jobject) {
  applicationPause();
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_PelliwigRenderer_nativeOnResume(JNIEnv*, jobject) {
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
