/*
 * Owns its elements through reference counts: adding retains, while removal, clearing and
 * destruction release. create() returns an autoreleased array, so a caller that keeps it must
 * retain it.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() {
  auto* array = new Array();
  array->autorelease();
  return array;
}

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
  if (!object) return;
  object->retain();
  objects_.push_back(object);
}

// Drops the first match only; an object added twice was retained twice and keeps its second entry.
void Array::removeObject(Ref* object) {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return;
  objects_.erase(found);
  object->release();
}

void Array::removeAllObjects() {
  std::vector<Ref*> removed;
  // Emptying the list first means that a destructor run by release() finds this array empty, not
  // half released.
  removed.swap(objects_);
  for (Ref* object : removed) object->release();
}

Ref* Array::objectAtIndex(size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }

bool Array::containsObject(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
