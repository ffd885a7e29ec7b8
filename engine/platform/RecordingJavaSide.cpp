/*
 * Answers the bridge without a VM by logging calls in memory; refusals affect lookups only, so a
 * method found earlier can still be called.
 */
#include "engine/platform/RecordingJavaSide.h"

namespace engine {

void RecordingJavaSide::refuse(const std::string& className, const std::string& methodName) {
  refused_.insert({className, methodName});
}

void RecordingJavaSide::clear() {
  // Refusals and the null-object setting survive a clear.
  calls_.clear();
  stringArguments_.clear();
}

bool RecordingJavaSide::findMethod(JavaMethod& method) {
  return refused_.count({method.className, method.name}) == 0;
}

JavaObject RecordingJavaSide::callStaticObjectMethod(const JavaMethod& method) {
  record(method);
  if (returnsNull_) return {};
  // The string merely makes the handle non-null; passing this lets the object through the bridge's
  // side check.
  return JavaObject(std::make_shared<std::string>(method.className), this);
}

void RecordingJavaSide::callVoidMethod(const JavaObject&, const JavaMethod& method) { record(method); }

void RecordingJavaSide::callStaticVoidMethod(const JavaMethod& method, const std::string& argument) {
  record(method);
  stringArguments_.push_back(argument);
}

void RecordingJavaSide::record(const JavaMethod& method) {
  calls_.push_back(method.className + "." + method.name);
}

}  // namespace engine
