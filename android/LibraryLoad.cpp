#include <jni.h>

#include "android/PlatformServices.h"
#include "engine/platform/JniJavaSide.h"

// The VM calls this when the activity loads the library. Later calls into Java attach to the
// VM stored here.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  engine::setJavaVM(vm);
  installPlatformServices();
  return JNI_VERSION_1_4;
}
