/*
 * Records each text, then passes it to the activity class through the JavaBridge, looking the
 * method up anew on every call so that a changed class takes effect at once.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JniJavaSide.h"

// The build names the app's activity class.
#ifndef PELLIWIG_ACTIVITY_CLASS
#define PELLIWIG_ACTIVITY_CLASS ""
#endif

namespace engine {
namespace {

std::string& activityClass() {
  static std::string path = PELLIWIG_ACTIVITY_CLASS;
  return path;
}

std::vector<std::string>& record() {
  static std::vector<std::string> urls;
  return urls;
}

}  // namespace

void openURL(const std::string& url) {
  // Makes room first: with 100 entries held, the oldest goes before the new one is added.
  if (record().size() >= kMaxOpenedUrlRecords) record().erase(record().begin());
  record().push_back(url);
  // This asks for a VM, not a Java side; a side installed without a VM gets no call.
  if (!javaVM()) {
    log("open URL: %s", url.c_str());
    return;
  }
  JavaMethod method;
  if (JavaBridge::getStaticMethodInfo(method, activityClass(), "openURL", "(Ljava/lang/String;)V")) {
    JavaBridge::callStaticVoidMethod(method, url);
  }
}

void setOpenUrlClass(const std::string& classPath) { activityClass() = classPath; }

const std::string& openUrlClass() { return activityClass(); }

const std::vector<std::string>& openedUrls() { return record(); }

void clearOpenedUrls() { record().clear(); }

}  // namespace engine
