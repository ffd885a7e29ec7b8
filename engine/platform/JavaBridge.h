#pragma once

#include <string>

#include "engine/platform/JavaSide.h"

namespace engine {

// Calls into the app's Java side. Without a Java side (the desktop) every lookup fails quietly
// and every call is skipped, so callers need no platform checks: a failed lookup leaves the
// method not found, and calls with a method that was not found do nothing.
// For the main thread; the Java side attaches other threads to the VM when they call.
class JavaBridge {
 public:
  static bool getStaticMethodInfo(JavaMethod& method, const std::string& className,
                                  const std::string& methodName, const std::string& signature);
  static bool getMethodInfo(JavaMethod& method, const std::string& className,
                            const std::string& methodName, const std::string& signature);

  // A static method returning an object, taking nothing: "()L...;" or "()[...".
  static JavaObject callStaticObjectMethod(const JavaMethod& method);
  // An instance method taking and returning nothing: "()V". Skipped for a null object.
  static void callVoidMethod(const JavaObject& object, const JavaMethod& method);
  // A static method taking one String and returning nothing: "(Ljava/lang/String;)V".
  static void callStaticVoidMethod(const JavaMethod& method, const std::string& argument);

  // Installs the Java side (not owned); nullptr removes it.
  static void setSide(JavaSide* side);
  static JavaSide* side();
};

}  // namespace engine
