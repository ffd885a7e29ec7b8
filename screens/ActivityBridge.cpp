/*
 * Calls openWebview on the app's Java activity through JNI, after fetching the instance from the
 * activity's static getInstance.
 */
#include "screens/ActivityBridge.h"

#include <string>

#include "engine/platform/JavaBridge.h"

namespace {

// The activity class is a build setting; its instance comes from a static getInstance().
const std::string& activityClass() {
  static const std::string path = PELLIWIG_ACTIVITY_CLASS;
  return path;
}

}  // namespace

void openActivityWebView() {
  engine::JavaMethod getInstance;
  engine::JavaObject activity;
  // The signature is built from the class path, which therefore needs slashes: a/b/C gives
  // ()La/b/C; as a method without arguments that returns that class.
  if (engine::JavaBridge::getStaticMethodInfo(getInstance, activityClass(), "getInstance",
                                              "()L" + activityClass() + ";")) {
    activity = engine::JavaBridge::callStaticObjectMethod(getInstance);
  }
  engine::JavaMethod openWebview;
  if (engine::JavaBridge::getMethodInfo(openWebview, activityClass(), "openWebview", "()V")) {
    engine::JavaBridge::callVoidMethod(activity, openWebview);
  }
}
