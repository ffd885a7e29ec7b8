/*
 * Checks lookups and calls before handing them to the installed JavaSide. A successful lookup
 * fills a JavaMethod with the names, the side's handles and the side itself; a later call compares
 * that record with the current side, the kind of method and the signature, and is dropped when
 * they disagree. Methods found before the side was replaced therefore have to be looked up again.
 * The side pointer is one static shared by these functions without locking.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

JavaSide*& currentSide() {
  static JavaSide* side = nullptr;
  return side;
}

bool lookUp(JavaMethod& method, const std::string& className, const std::string& methodName,
            const std::string& signature, bool isStatic) {
  // Starting from a blank record drops the handles of an earlier lookup, so a reused JavaMethod
  // cannot be called after this one fails.
  method = JavaMethod{};
  method.className = className;
  method.name = methodName;
  method.signature = signature;
  method.isStatic = isStatic;
  JavaSide* side = currentSide();
  if (!side || className.empty() || methodName.empty() || signature.empty()) return false;
  method.found = side->findMethod(method);
  if (!method.found) {
    method.classHandle = nullptr;
    method.methodHandle = nullptr;
    return false;
  }
  method.side = side;
  return true;
}

// A method may be called only when it was found with the kind and signature the call passes
// through JNI; anything else would hand the VM arguments it does not expect.
bool callable(const JavaMethod& method, bool isStatic, bool (*signatureFits)(const std::string&),
              const char* callName) {
  // Returns without a log line, since this is the ordinary path where there is no Java side or the
  // lookup already failed.
  if (!method.found || !currentSide()) return false;
  // The recorded side may be destroyed by now, so it is only compared, not dereferenced.
  if (method.side != currentSide()) {
    log("java: %s.%s was found on a Java side that is gone; call skipped", method.className.c_str(),
        method.name.c_str());
    return false;
  }
  if (method.isStatic != isStatic || !signatureFits(method.signature)) {
    log("java: %s cannot call %s.%s %s", callName, method.className.c_str(), method.name.c_str(),
        method.signature.c_str());
    return false;
  }
  return true;
}

// "()[I" and "()Ljava/lang/String;" pass; "()V" and "()I" are too short, and "(I)[I" fails because
// it takes an argument.
bool returnsObjectTakingNothing(const std::string& signature) {
  return signature.size() > 3 && signature.compare(0, 2, "()") == 0 &&
         (signature[2] == 'L' || signature[2] == '[');
}

bool returnsNothingTakingNothing(const std::string& signature) { return signature == "()V"; }

bool takesOneString(const std::string& signature) { return signature == "(Ljava/lang/String;)V"; }

}  // namespace

bool JavaBridge::getStaticMethodInfo(JavaMethod& method, const std::string& className,
                                     const std::string& methodName, const std::string& signature) {
  return lookUp(method, className, methodName, signature, true);
}

bool JavaBridge::getMethodInfo(JavaMethod& method, const std::string& className,
                               const std::string& methodName, const std::string& signature) {
  return lookUp(method, className, methodName, signature, false);
}

JavaObject JavaBridge::callStaticObjectMethod(const JavaMethod& method) {
  if (!callable(method, true, returnsObjectTakingNothing, "callStaticObjectMethod")) return {};
  return currentSide()->callStaticObjectMethod(method);
}

void JavaBridge::callVoidMethod(const JavaObject& object, const JavaMethod& method) {
  if (!callable(method, false, returnsNothingTakingNothing, "callVoidMethod")) return;
  if (!object) {
    log("java: %s.%s skipped: no object to call it on", method.className.c_str(), method.name.c_str());
    return;
  }
  // An object's handle has meaning only to the side that made it, even when the method was found
  // on the current side.
  if (object.side() != currentSide()) {
    log("java: %s.%s skipped: the object belongs to a Java side that is gone", method.className.c_str(),
        method.name.c_str());
    return;
  }
  currentSide()->callVoidMethod(object, method);
}

void JavaBridge::callStaticVoidMethod(const JavaMethod& method, const std::string& argument) {
  if (!callable(method, true, takesOneString, "callStaticVoidMethod")) return;
  currentSide()->callStaticVoidMethod(method, argument);
}

void JavaBridge::setSide(JavaSide* side) { currentSide() = side; }

JavaSide* JavaBridge::side() { return currentSide(); }

}  // namespace engine
