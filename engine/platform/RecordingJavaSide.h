#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaSide.h"

namespace engine {

// A stand-in for the Java side where there is no VM: every method exists unless refused, every
// call is recorded as "class.method", and static object calls return a placeholder object.
class RecordingJavaSide : public JavaSide {
 public:
  // Lookups of this method (any signature) fail from now on.
  void refuse(const std::string& className, const std::string& methodName);
  // When true, static object calls return a null object, as an app without an activity would.
  void setReturnsNullObjects(bool returnsNull) { returnsNull_ = returnsNull; }

  // Every call, in order, as "class.method".
  const std::vector<std::string>& calls() const { return calls_; }
  // The String arguments of the static void calls, in order.
  const std::vector<std::string>& stringArguments() const { return stringArguments_; }
  void clear();

  bool findMethod(JavaMethod& method) override;
  JavaObject callStaticObjectMethod(const JavaMethod& method) override;
  void callVoidMethod(const JavaObject& object, const JavaMethod& method) override;
  void callStaticVoidMethod(const JavaMethod& method, const std::string& argument) override;

 private:
  void record(const JavaMethod& method);

  std::set<std::pair<std::string, std::string>> refused_;
  bool returnsNull_ = false;
  std::vector<std::string> calls_;
  std::vector<std::string> stringArguments_;
};

}  // namespace engine
