#pragma once

#include <memory>
#include <string>

namespace engine {

// A Java method found by class, name and signature. The handles belong to the side that found
// it and mean nothing to anyone else.
struct JavaMethod {
  std::string className;  // slash-separated, e.g. "java/lang/String"
  std::string name;
  std::string signature;  // JNI form, e.g. "(Ljava/lang/String;)V"
  bool isStatic = false;
  bool found = false;
  const void* side = nullptr;  // the side that found it
  void* classHandle = nullptr;
  void* methodHandle = nullptr;
};

// A reference to a Java object, kept alive on the Java side while any copy of it exists.
class JavaObject {
 public:
  JavaObject() = default;
  // `side` is the side that made the object; only that side can use the handle.
  JavaObject(std::shared_ptr<void> handle, const void* side) : handle_(std::move(handle)), side_(side) {}
  void* handle() const { return handle_.get(); }
  const void* side() const { return side_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  std::shared_ptr<void> handle_;
  const void* side_ = nullptr;
};

// What the bridge talks to: a real Java VM, or a stand-in on the desktop and in tests.
// The bridge checks every call before it gets here: methods are found, of the right kind and
// signature, and objects are not null.
class JavaSide {
 public:
  virtual ~JavaSide() = default;
  // `method` arrives with className, name, signature and isStatic set; on success the side
  // fills its handles and returns true.
  virtual bool findMethod(JavaMethod& method) = 0;
  virtual JavaObject callStaticObjectMethod(const JavaMethod& method) = 0;
  virtual void callVoidMethod(const JavaObject& object, const JavaMethod& method) = 0;
  virtual void callStaticVoidMethod(const JavaMethod& method, const std::string& argument) = 0;
};

}  // namespace engine
