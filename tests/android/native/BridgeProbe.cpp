/*
 * Exposes the engine's Java bridge to Java test code as JNI functions: method lookup, a call chain
 * from a static getter to an instance method, and opening URLs from the calling thread or a new
 * one. JNI_OnLoad must run first, since it installs the log sink and hands the VM to the engine.
 * Results go back as return values or through two counts, the log lines seen and the URLs
 * recorded.
 */
#include <jni.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JniJavaSide.h"
#include "engine/platform/OpenUrl.h"

// Natives of com.vantorel.pelliwig.test.BridgeTest: the engine's Java bridge in a real VM.

namespace {

const char* const kActivity = "com/vantorel/pelliwig/Pelliwig";
// Atomic because the sink may run on whichever thread logs, the one started by
// openUrlFromNewThread among them.
std::atomic<int> logLineCount{0};

std::string text(JNIEnv* env, jstring value) {
  // The VM's buffer must be released, so the text is copied out first; a null buffer becomes an
  // empty string.
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string copy = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(value, chars);
  return copy;
}

// Takes the bytes unchanged. GetStringUTFChars would instead give modified UTF-8, which writes a
// character above U+FFFF as two three-byte surrogates.
std::string bytes(JNIEnv* env, jbyteArray value) {
  std::string copy(static_cast<std::size_t>(env->GetArrayLength(value)), '\0');
  env->GetByteArrayRegion(value, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(&copy[0]));
  return copy;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // The sink goes in before the VM is handed over, so anything logged from then on is counted.
  engine::setLogSink([](const std::string& line) {
    ++logLineCount;
    std::fprintf(stderr, "native log: %s\n", line.c_str());
  });
  engine::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT jboolean JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_lookUpStatic(JNIEnv* env, jclass, jstring type,
                                                                                 jstring name, jstring signature) {
  engine::JavaMethod method;
  return engine::JavaBridge::getStaticMethodInfo(method, text(env, type), text(env, name), text(env, signature));
}

JNIEXPORT jboolean JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_lookUpInstance(JNIEnv* env, jclass,
                                                                                   jstring type, jstring name,
                                                                                   jstring signature) {
  engine::JavaMethod method;
  return engine::JavaBridge::getMethodInfo(method, text(env, type), text(env, name), text(env, signature));
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_backKey(JNIEnv*, jclass) {
  engine::JavaMethod getInstance;
  engine::JavaObject activity;
  if (engine::JavaBridge::getStaticMethodInfo(getInstance, kActivity, "getInstance",
                                              "()Lcom/vantorel/pelliwig/Pelliwig;")) {
    activity = engine::JavaBridge::callStaticObjectMethod(getInstance);
  }
  engine::JavaMethod openWebview;
  if (activity && engine::JavaBridge::getMethodInfo(openWebview, kActivity, "openWebview", "()V")) {
    engine::JavaBridge::callVoidMethod(activity, openWebview);
  }
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_openUrl(JNIEnv* env, jclass, jbyteArray utf8) {
  engine::openURL(bytes(env, utf8));
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_openUrlFromNewThread(JNIEnv* env, jclass,
                                                                                     jbyteArray utf8) {
  const std::string url = bytes(env, utf8);
  // A std::thread starts out unattached to the VM, with no JNIEnv of its own. The join keeps url
  // alive for the by-reference capture and makes the call finish before Java goes on.
  std::thread caller([&url] { engine::openURL(url); });
  caller.join();
}

JNIEXPORT jint JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_openUrlRecordSize(JNIEnv*, jclass) {
  return static_cast<jint>(engine::openedUrls().size());
}

JNIEXPORT void JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_setOpenUrlClass(JNIEnv* env, jclass,
                                                                                jstring type) {
  engine::setOpenUrlClass(text(env, type));
}

JNIEXPORT jint JNICALL Java_com_vantorel_pelliwig_test_BridgeTest_logLines(JNIEnv*, jclass) { return logLineCount; }

}  // extern "C"
