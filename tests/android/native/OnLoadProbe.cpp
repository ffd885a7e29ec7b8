/*
 * Asks the dynamic linker about a shared library by path: which JNI version its JNI_OnLoad
 * returns, and whether it exports a given symbol. Both functions work only on a library that is
 * already resident.
 */
#include <dlfcn.h>
#include <jni.h>

#include <string>

// Natives of com.vantorel.pelliwig.test.JniProbe: look into a library the VM already loaded.

namespace {

std::string text(JNIEnv* env, jstring value) {
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string copy = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(value, chars);
  return copy;
}

// RTLD_NOLOAD loads nothing and gives null for a library not yet in the process; a handle it does
// return adds a reference, which the caller must drop with dlclose.
void* alreadyLoaded(JNIEnv* env, jstring path) { return dlopen(text(env, path).c_str(), RTLD_NOW | RTLD_NOLOAD); }

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_com_vantorel_pelliwig_test_JniProbe_onLoadVersion(JNIEnv* env, jclass,
                                                                                       jstring path) {
  void* library = alreadyLoaded(env, path);
  if (!library) return -1;
  using OnLoad = jint (*)(JavaVM*, void*);
  auto onLoad = reinterpret_cast<OnLoad>(dlsym(library, "JNI_OnLoad"));
  // −1 above means the library is not loaded, −2 that it has no JNI_OnLoad or the VM could not be
  // obtained.
  jint version = -2;
  JavaVM* vm = nullptr;
  if (onLoad && env->GetJavaVM(&vm) == JNI_OK) version = onLoad(vm, nullptr);
  dlclose(library);
  return version;
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_vantorel_pelliwig_test_JniProbe_exports(JNIEnv* env, jclass,
                                                                                     jstring path,
                                                                                     jstring symbol) {
  void* library = alreadyLoaded(env, path);
  if (!library) return JNI_FALSE;
  const bool found = dlsym(library, text(env, symbol).c_str()) != nullptr;
  dlclose(library);
  return found ? JNI_TRUE : JNI_FALSE;
}
