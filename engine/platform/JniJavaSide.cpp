/*
 * Carries out the bridge's lookups and calls on a real VM. setJavaVM() stores the VM, then builds
 * and installs one JniJavaSide; after that each lookup or call gets the environment of its own
 * thread, does the JNI work and clears what Java threw, because most JNI functions must not run
 * with an exception pending. Classes are cached as global references, so the class handles in a
 * JavaMethod last as long as the side. Returned objects hold their own global reference, released
 * through the stored VM and not through the side.
 */
#include "engine/platform/JniJavaSide.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

namespace engine {
namespace {

// Detaches a thread that javaEnvironment() attached, when the thread ends.
struct ThreadAttachment {
  // Stays null unless javaEnvironment() did the attaching, so threads that Java or other code
  // attached are not detached here.
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment attachment;

std::atomic<JavaVM*> storedVM{nullptr};
// Never deleted at exit: that would reach into a VM that is shutting down.
JniJavaSide* installedSide = nullptr;

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// JNI takes names as modified UTF-8 and some VMs abort on malformed text, so only plain
// identifier characters (and what signatures are made of) get through.
bool isPlainName(const std::string& text, const std::string& alsoAllowed) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isNameChar(c) && alsoAllowed.find(c) == std::string::npos) return false;
  }
  return true;
}

// The length of the UTF-8 sequence a byte starts; 0 when it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
  // and 0xF5 upward would go past U+10FFFF.
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// Decodes the code point at text[at]; `used` is the number of bytes taken (1 for a malformed byte,
// which decodes as U+FFFD).
uint32_t decodeAt(const std::string& text, std::size_t at, std::size_t& used) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = sequenceLength(lead);
  // Stays 1 on every failure, so decoding resumes at the very next byte: E2 82 41 gives U+FFFD
  // twice, then "A".
  used = 1;
  if (length == 1) return lead;
  if (length == 0 || at + length > text.size()) return 0xFFFD;
  // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0x0F,
  // leaving 2; the loop then makes 0x82 and finally 0x20AC, the euro sign.
  uint32_t value = lead & (0xFFu >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (next & 0x3F);
  }
  static const uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, such as E0 80 80, which decodes to 0 where three bytes must give at
  // least 0x800, as well as surrogates and values past the Unicode range.
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  used = length;
  return value;
}

// UTF-8 to UTF-16, since JNI's own UTF-8 entry point wants modified UTF-8.
std::vector<jchar> utf16(const std::string& text) {
  std::vector<jchar> out;
  // Enough for any input, as no byte yields more than one UTF-16 unit: a four-byte sequence
  // becomes two.
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t used = 1;
    uint32_t code = decodeAt(text, at, used);
    at += used;
    // Code points past 0xFFFF need a surrogate pair: U+1F600 leaves 0xF600, which splits into
    // 0xD83D and 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
      out.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<jchar>(code));
    }
  }
  return out;
}

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// After a call: prints and clears what the Java method threw, with one log line.
bool reportThrown(JNIEnv* env, const JavaMethod& method) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  log("java: %s.%s threw an exception", method.className.c_str(), method.name.c_str());
  return true;
}

// Deleter for JavaObject handles. It runs on whichever thread drops the last copy, which may
// attach that thread; once no VM is stored, the reference is left alone.
void deleteGlobalReference(void* reference) {
  JavaVM* vm = javaVM();
  if (!vm) return;
  if (JNIEnv* env = javaEnvironment(vm)) env->DeleteGlobalRef(static_cast<jobject>(reference));
}

}  // namespace

JNIEnv* javaEnvironment(JavaVM* vm) {
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    log("java: the VM does not offer JNI 1.4 to this thread");
    return nullptr;
  }
#if defined(__ANDROID__)
  // Android's jni.h declares this parameter as JNIEnv**, the desktop one as void**.
  const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
  const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
  if (attached != JNI_OK) {
    log("java: could not attach this thread to the VM");
    return nullptr;
  }
  attachment.vm = vm;
  return env;
}

JniJavaSide::JniJavaSide(JavaVM* vm) : vm_(vm) {
  if (JNIEnv* env = javaEnvironment(vm_)) rememberAppLoader(env);
}

JniJavaSide::~JniJavaSide() {
  JNIEnv* env = javaEnvironment(vm_);
  if (!env) return;
  for (auto& entry : classes_) env->DeleteGlobalRef(entry.second);
  if (appLoader_) env->DeleteGlobalRef(appLoader_);
}

// On a thread attached from native code, FindClass usually sees only system classes, so the
// constructing thread's context loader is kept for later lookups. Any failure leaves appLoader_
// null, and findClass() then has only FindClass to rely on.
void JniJavaSide::rememberAppLoader(JNIEnv* env) {
  jclass threadClass = env->FindClass("java/lang/Thread");
  if (clearException(env) || !threadClass) return;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  if (clearException(env) || !loaderClass) {
    env->DeleteLocalRef(threadClass);
    return;
  }
  jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
  // Each lookup may throw, and the next may not start with that exception pending; a failed one
  // leaves its ID null for the check below.
  jmethodID contextLoader =
      clearException(env) ? nullptr
                          : env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
  jmethodID loadClass =
      clearException(env) ? nullptr
                          : env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jobject thread = nullptr;
  jobject loader = nullptr;
  if (!clearException(env) && currentThread && contextLoader && loadClass) {
    thread = env->CallStaticObjectMethod(threadClass, currentThread);
    if (clearException(env)) thread = nullptr;
    loader = thread ? env->CallObjectMethod(thread, contextLoader) : nullptr;
    if (clearException(env)) loader = nullptr;
  }
  if (loader) {
    // The local reference is good only for this thread and native call, so the stored loader has
    // to be a global one.
    appLoader_ = env->NewGlobalRef(loader);
    loadClass_ = loadClass;
    env->DeleteLocalRef(loader);
  }
  if (thread) env->DeleteLocalRef(thread);
  env->DeleteLocalRef(loaderClass);
  env->DeleteLocalRef(threadClass);
}

jclass JniJavaSide::loadWithAppLoader(JNIEnv* env, const std::string& className) {
  if (!appLoader_ || !loadClass_) return nullptr;
  std::string dotted = className;
  // ClassLoader.loadClass() expects dots: "java/lang/String" becomes "java.lang.String".
  for (char& c : dotted) c = c == '/' ? '.' : c;
  jstring name = env->NewStringUTF(dotted.c_str());
  if (!name) {
    clearException(env);
    return nullptr;
  }
  auto found = static_cast<jclass>(env->CallObjectMethod(appLoader_, loadClass_, name));
  env->DeleteLocalRef(name);
  if (clearException(env)) return nullptr;
  return found;
}

jclass JniJavaSide::findClass(JNIEnv* env, const std::string& className) {
  // Held through the whole lookup, so that two threads missing the same class cannot both create a
  // global reference and lose one of them.
  std::lock_guard<std::mutex> lock(mutex_);
  auto cached = classes_.find(className);
  if (cached != classes_.end()) return cached->second;
  jclass local = env->FindClass(className.c_str());
  if (!local) {
    // A failed FindClass leaves an exception pending, which has to go before the loader is called.
    clearException(env);
    local = loadWithAppLoader(env, className);
  }
  if (!local) {
    log("java: class %s not found", className.c_str());
    return nullptr;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  // A failed global reference is not cached, so a later lookup tries again.
  if (global) classes_[className] = global;
  return global;
}

bool JniJavaSide::findMethod(JavaMethod& method) {
  // The extra characters admit package separators, "<init>" for constructors, and signatures such
  // as "([I)V".
  if (!isPlainName(method.className, "/") || !isPlainName(method.name, "<>") ||
      !isPlainName(method.signature, "/;[()")) {
    log("java: not a valid JNI name: %s.%s %s", method.className.c_str(), method.name.c_str(),
        method.signature.c_str());
    return false;
  }
  JNIEnv* env = javaEnvironment(vm_);
  if (!env) return false;
  jclass type = findClass(env, method.className);
  if (!type) return false;
  jmethodID id = method.isStatic ? env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str())
                                 : env->GetMethodID(type, method.name.c_str(), method.signature.c_str());
  if (clearException(env) || !id) {
    log("java: no %smethod %s.%s %s", method.isStatic ? "static " : "", method.className.c_str(),
        method.name.c_str(), method.signature.c_str());
    return false;
  }
  // Borrowed from classes_, which owns the global reference; users of the method must not delete
  // it.
  method.classHandle = type;
  method.methodHandle = id;
  return true;
}

JavaObject JniJavaSide::callStaticObjectMethod(const JavaMethod& method) {
  JNIEnv* env = javaEnvironment(vm_);
  if (!env) return {};
  jobject local = env->CallStaticObjectMethod(static_cast<jclass>(method.classHandle),
                                              static_cast<jmethodID>(method.methodHandle));
  if (reportThrown(env, method) || !local) {
    if (local) env->DeleteLocalRef(local);
    return {};
  }
  jobject global = env->NewGlobalRef(local);
  // Deleted by hand because a native thread that does not return to Java would otherwise pile up
  // local references.
  env->DeleteLocalRef(local);
  if (!global) return {};
  return JavaObject(std::shared_ptr<void>(global, deleteGlobalReference), this);
}

void JniJavaSide::callVoidMethod(const JavaObject& object, const JavaMethod& method) {
  JNIEnv* env = javaEnvironment(vm_);
  if (!env) return;
  env->CallVoidMethod(static_cast<jobject>(object.handle()), static_cast<jmethodID>(method.methodHandle));
  reportThrown(env, method);
}

void JniJavaSide::callStaticVoidMethod(const JavaMethod& method, const std::string& argument) {
  JNIEnv* env = javaEnvironment(vm_);
  if (!env) return;
  const std::vector<jchar> units = utf16(argument);
  jstring text = env->NewString(units.data(), static_cast<jsize>(units.size()));
  if (!text) {
    clearException(env);
    log("java: could not make a Java string for %s.%s", method.className.c_str(), method.name.c_str());
    return;
  }
  env->CallStaticVoidMethod(static_cast<jclass>(method.classHandle), static_cast<jmethodID>(method.methodHandle),
                            text);
  // Allowed while an exception is still pending, unlike most JNI calls, so it can come before
  // reportThrown().
  env->DeleteLocalRef(text);
  reportThrown(env, method);
}

void setJavaVM(JavaVM* vm) {
  // Setting the same VM again changes nothing, which keeps methods already looked up usable.
  if (vm == storedVM.load()) return;
  // Takes the side out of the bridge before it is deleted, but leaves a side that someone else
  // installed in place.
  if (installedSide && JavaBridge::side() == installedSide) JavaBridge::setSide(nullptr);
  delete installedSide;
  installedSide = nullptr;
  storedVM = vm;
  if (!vm) return;
  installedSide = new JniJavaSide(vm);
  JavaBridge::setSide(installedSide);
}

JavaVM* javaVM() { return storedVM.load(); }

}  // namespace engine
