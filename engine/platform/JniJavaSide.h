#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/JavaSide.h"

namespace engine {

// The Java side of a real VM, reached through JNI. A thread that calls without being attached
// to the VM is attached on its first call and detached when it ends. Classes are looked up
// with the VM's own class lookup, then with the class loader that was current when this side
// was made (the app's loader, since it is made while the app loads the library).
class JniJavaSide : public JavaSide {
 public:
  explicit JniJavaSide(JavaVM* vm);
  ~JniJavaSide() override;
  JniJavaSide(const JniJavaSide&) = delete;
  JniJavaSide& operator=(const JniJavaSide&) = delete;

  bool findMethod(JavaMethod& method) override;
  JavaObject callStaticObjectMethod(const JavaMethod& method) override;
  void callVoidMethod(const JavaObject& object, const JavaMethod& method) override;
  void callStaticVoidMethod(const JavaMethod& method, const std::string& argument) override;

 private:
  jclass findClass(JNIEnv* env, const std::string& className);
  jclass loadWithAppLoader(JNIEnv* env, const std::string& className);
  void rememberAppLoader(JNIEnv* env);

  JavaVM* vm_;
  jobject appLoader_ = nullptr;
  jmethodID loadClass_ = nullptr;
  std::mutex mutex_;
  std::map<std::string, jclass> classes_;
};

// The calling thread's JNI environment, attaching the thread when needed; null when it cannot
// be attached.
JNIEnv* javaEnvironment(JavaVM* vm);

// Stores the VM that loaded the library and installs a JniJavaSide in the JavaBridge; nullptr
// takes it out again. Called from JNI_OnLoad.
void setJavaVM(JavaVM* vm);
// The VM stored by setJavaVM(); null on the desktop.
JavaVM* javaVM();

}  // namespace engine
