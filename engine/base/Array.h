#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An ordered list of reference-counted objects; it keeps each one alive while it holds it.
class Array : public Ref {
 public:
  static Array* create();
  ~Array() override;

  void addObject(Ref* object);
  void removeObject(Ref* object);
  void removeAllObjects();
  Ref* objectAtIndex(size_t index) const;
  size_t count() const { return objects_.size(); }
  bool containsObject(const Ref* object) const;
  const std::vector<Ref*>& objects() const { return objects_; }

 protected:
  Array() = default;

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
