#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

// Never destroyed: singletons that drain the pool while the process exits must still find it.
std::vector<Ref*>& pending() {
  static auto* objects = new std::vector<Ref*>();
  return *objects;
}

}  // namespace

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
  assert(referenceCount_ > 0);
  if (--referenceCount_ == 0) {
    delete this;
  }
}

Ref* Ref::autorelease() {
  AutoreleasePool::shared().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::shared() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Ref* object) { pending().push_back(object); }

void AutoreleasePool::drain() {
  std::vector<Ref*> draining;
  draining.swap(pending());
  for (Ref* object : draining) {
    object->release();
  }
}

std::size_t AutoreleasePool::size() const { return pending().size(); }

}  // namespace engine
